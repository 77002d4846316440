// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// A cell's words broken onto lines as an item view breaks them when it
// wraps words: between words, each line as wide as the cell's room for text.
namespace wrappedtext {

// Whether the text takes no more lines than given at the width, no line
// wider than it.
bool fits(const QString &text, const QFont &font, qreal width, int lines);

// The least whole width at which the text takes no more lines than given.
int leastWidth(const QString &text, const QFont &font, int lines);

} // namespace wrappedtext

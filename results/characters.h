// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace results {

// Characters as the player sees them: a letter with its combining marks, or
// a character outside the Basic Multilingual Plane, counts as one, so that
// text cut to a number of characters never ends inside one.
qsizetype characterCount(const QString &text);
QString firstCharacters(const QString &text, qsizetype count);

} // namespace results

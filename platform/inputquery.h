// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Asks for one line of text in a modal dialog with "OK" and "Cancel". On OK
// the value becomes the confirmed text and the result is true; otherwise the
// value is left as it was.
bool InputQuery(const QString &caption, const QString &prompt, QString &value, QWidget *parent = nullptr);

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What of a panel, as it shows now, a player would find cut: a label's or a
// button's words, a combo box's choice, a table's header, figure or text
// (on one line, or on the lines a table that wraps its words lets a text
// take), a table or a page that scrolls sideways or a page that scrolls at
// all, a picture smaller than it can be read at or without its whole title,
// a score sheet's row out of view. Empty when nothing is.
QString cutIn(QWidget *panel);

// The same once the panel has settled: nothing, once the panel has been
// whole through some rounds of the event loop in a row (in which a fitting
// or a layout that is due comes), or what is cut at the end of the wait.
QString cutOnceSettled(QWidget *panel);

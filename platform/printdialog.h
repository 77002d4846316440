// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPrinter;
class QWidget;

// Lets the player choose the printer and its settings; false when cancelled.
// The choice stays with the printer object. There is no page range, no
// selection and no printing to a file. Throws std::runtime_error when the
// system has no printer to offer.
bool showPrintDialog(QPrinter &printer, QWidget *parent);

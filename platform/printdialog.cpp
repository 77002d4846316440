// SPDX-License-Identifier: GPL-3.0-or-later

#include "printdialog.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include <stdexcept>

// Makes sure the system knows a printer before opening the dialog, which works directly on the
// caller's printer object and has page size as its one enabled option.
bool showPrintDialog(QPrinter &printer, QWidget *parent)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw std::runtime_error("Tulostinta ei ole asennettu");
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts: the best-results list, and the score sheet of a result that
// has just entered it.

#include "tformyatzy.h"

#include "platform/busycursor.h"
#include "platform/printdialog.h"
#include "resultslist.h"
#include "print/printjob.h"

#include <QDate>
#include <QPrinter>
#include <QToolButton>

void TFormYatzy::usePrintDialog(PrintDialog dialog)
{
    printDialog_ = std::move(dialog);
}

// The list is printed for its button and its shortcut; any other sender asks
// for the top result, which prints only while its button is shown.
void TFormYatzy::ButtonPrintClick(QObject *sender)
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const bool chosen = printDialog_ ? printDialog_(*printer_) : showPrintDialog(*printer_, this);
    if (!chosen)
        return;

    const BusyCursor busy;
    const bool list = sender == ButtonPrint || sender == MiTulostaLista;
    if (!list && ButtonPrint2->isHidden())
        return;
    try {
        printPrintout(list);
    } catch (const std::exception &) {
        // The job has been aborted, so nothing of it is printed; the player
        // sees that nothing came out.
    }
}

void TFormYatzy::printPrintout(bool list)
{
    const print::Page page = print::pageOf(*printer_);
    const QString title = Application::instance()->title();
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    std::vector<print::Line> lines;
    QString heading;
    QString jobName;
    if (list) {
        heading = title + QStringLiteral(": parhaat tulokset ") + date;
        jobName = title + QStringLiteral(" parhaat tulokset");
        for (int place = 1; place <= results::BestResults::Places; ++place) {
            const results::ListRow &row = bestResults_.row(place);
            lines.push_back(print::listLine(page, place, row.name, row.result));
        }
    } else {
        heading = title + QStringLiteral(": ") + lastName_ + QLatin1Char(' ') + date;
        jobName = title + QStringLiteral(" huipputulos");
        for (int row = 0; row < game::RowCount; ++row)
            lines.push_back(print::sheetLine(page, std::string(game::sheetRow(row).label), game_.sheet().score(row)));
    }
    print::printJob(*printer_, jobName, StringGridParhaat->font(), print::layOut(page, heading.toStdString(), lines));
}

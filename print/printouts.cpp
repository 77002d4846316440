// SPDX-License-Identifier: GPL-3.0-or-later

#include "printouts.h"

#include "game/scoresheet.h"
#include "results/bestresults.h"

namespace print {

namespace {

// Builds the two printouts: each function gathers its lines, puts title and date into a heading
// and lets layOut() place them all. The job name carries the title but not the date.
QString dateText(const QDate &date)
{
    // The pattern is fixed, so the system's locale does not change the order of day, month and
    // year.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

LaidOut listPrintout(const Page &page, const QString &title, const QDate &date, const results::BestResults &list)
{
    std::vector<Line> lines;
    // Places count from 1, and the same number is printed and used to look up the row.
    for (int place = 1; place <= results::BestResults::Places; ++place) {
        const results::ListRow &row = list.row(place);
        lines.push_back(listLine(page, place, row.name, row.result));
    }
    const QString heading = title + QStringLiteral(": parhaat tulokset ") + dateText(date);
    return {title + QStringLiteral(" parhaat tulokset"), layOut(page, heading.toStdString(), lines)};
}

LaidOut sheetPrintout(const Page &page, const QString &title, const QDate &date, const QString &name, const game::ScoreSheet &sheet)
{
    std::vector<Line> lines;
    // Rows count from 0, unlike the places of the list.
    for (int row = 0; row < game::RowCount; ++row)
        lines.push_back(sheetLine(page, std::string(game::sheetRow(row).label), sheet.score(row)));
    const QString heading = title + QStringLiteral(": ") + name + QLatin1Char(' ') + dateText(date);
    return {title + QStringLiteral(" huipputulos"), layOut(page, heading.toStdString(), lines)};
}

} // namespace print

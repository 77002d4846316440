// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultslist.h"

namespace {

// Column 0 is the fixed column of place numbers, so the data starts at column 1.
constexpr int NameColumn = 1;
constexpr int ResultColumn = 2;
constexpr int Places = results::BestResults::Places;
// With no lower result the last row is marked, the list scrolled to its end.
constexpr int TopRowAtTheEnd = 92;

} // namespace

// Row 0 is the header, hence one row more than there are places: place n sits in row n, and the
// last in row 100.
ResultsList::ResultsList(QWidget *parent) : StringGrid(3, Places + 1, parent)
{
    setObjectName(QStringLiteral("StringGridParhaat"));
    setAccessibleName(QStringLiteral("Parhaat tulokset"));
    setFixedColumns(1);
    setFixedRows(1);
    for (int place = 1; place <= Places; ++place)
        setCell(0, place, QString::number(place));
    setCell(NameColumn, 0, QStringLiteral("Nimi"));
    setCell(ResultColumn, 0, QStringLiteral("Tulos"));
}

void ResultsList::showResults(const results::BestResults &list)
{
    for (int place = 1; place <= Places; ++place) {
        const results::ListRow &row = list.row(place);
        setCell(NameColumn, place, QString::fromStdString(row.name));
        setCell(ResultColumn, place, QString::fromStdString(row.result));
    }
}

void ResultsList::markPlace(std::optional<int> place)
{
    // Without a place this falls back to row 100.
    const int row = place.value_or(Places);
    setCurrentCell(ResultColumn, row);
    // The selection spans columns 0 to 2, marking the whole row rather than the current cell
    // alone.
    setSelection({0, row, ResultColumn, row});
    setTopRow(place ? results::topRowFor(*place) : TopRowAtTheEnd);
}

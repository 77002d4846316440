// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamecolumns.h"

#include "game/sheetrows.h"

namespace history {

namespace {

QString label(const game::SheetRow &row)
{
    return QString::fromUtf8(row.label.data(), static_cast<qsizetype>(row.label.size()));
}

QString columnOf(const game::SheetRow &row)
{
    return QString::fromLatin1(row.column.data(), static_cast<qsizetype>(row.column.size()));
}

std::vector<GameColumn> columnsInOrder()
{
    std::vector<GameColumn> columns{
        {Column::Id, QStringLiteral("INTEGER PRIMARY KEY"), 1, QStringLiteral("Nro")},
        {Column::EndedAt, QStringLiteral("TEXT NOT NULL"), 1, QStringLiteral("Päättyi (UTC)")},
        {Column::Total, QStringLiteral("INTEGER NOT NULL"), 1, QStringLiteral("Loppusumma")},
        {Column::Assisted, QStringLiteral("INTEGER NOT NULL CHECK (assisted IN (0, 1))"), 1, QStringLiteral("Avustettu")},
        {Column::GivenAway, QStringLiteral("REAL"), 1, QStringLiteral("Annettu pois")},
        // The decisions that the points given away were spread over, for the
        // mean per decision; a game stored before has none until it is
        // analysed again.
        {Column::Decisions, QStringLiteral("INTEGER"), 2, QStringLiteral("Päätöksiä")},
        // Worked out with the points given away, and for a game stored
        // before, when it is analysed again.
        {Column::Luck, QStringLiteral("REAL"), 6, QStringLiteral("Tuuri")},
        // Where the points given away went, category by category: in the
        // first hold, the second, and the recording. Kept as text until
        // version 9, and declared so in the files made before it: SQLite
        // keeps a blob as it is in a column of either type.
        {Column::GivenByCategory, QStringLiteral("BLOB"), 7, QStringLiteral("Annettu pois luokittain")},
    };
    for (const game::SheetRow &row : game::sheetRows) {
        if (row.category)
            columns.push_back({columnOf(row), QStringLiteral("INTEGER NOT NULL"), 1, label(row)});
    }
    columns.push_back({Column::Bonus, QStringLiteral("INTEGER NOT NULL"), 1, QStringLiteral("Bonus")});
    columns.push_back({Column::Record, QStringLiteral("TEXT NOT NULL"), 1, QStringLiteral("Pelin kulku")});
    return columns;
}

} // namespace

const std::vector<GameColumn> &gameColumns()
{
    static const std::vector<GameColumn> columns = columnsInOrder();
    return columns;
}

QStringList columnNames()
{
    QStringList names;
    for (const GameColumn &column : gameColumns())
        names << column.name;
    return names;
}

QStringList storedColumnNames()
{
    QStringList names = columnNames();
    names.removeOne(Column::Id);
    return names;
}

QStringList categoryColumnNames()
{
    QStringList names;
    for (const game::SheetRow &row : game::sheetRows) {
        if (row.category)
            names << columnOf(row);
    }
    return names;
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamecolumns.h"

#include "game/sheetrows.h"

namespace history {

namespace {

std::vector<GameColumn> columnsInOrder()
{
    std::vector<GameColumn> columns{
        {Column::Id, QStringLiteral("INTEGER PRIMARY KEY"), 1},
        {Column::EndedAt, QStringLiteral("TEXT NOT NULL"), 1},
        {Column::Total, QStringLiteral("INTEGER NOT NULL"), 1},
        {Column::Assisted, QStringLiteral("INTEGER NOT NULL CHECK (assisted IN (0, 1))"), 1},
        {Column::GivenAway, QStringLiteral("REAL"), 1},
        // The decisions that the points given away were spread over, for the
        // mean per decision; a game stored before has none until it is
        // analysed again.
        {Column::Decisions, QStringLiteral("INTEGER"), 2},
    };
    for (const QString &category : categoryColumnNames())
        columns.push_back({category, QStringLiteral("INTEGER NOT NULL"), 1});
    columns.push_back({Column::Bonus, QStringLiteral("INTEGER NOT NULL"), 1});
    columns.push_back({Column::Record, QStringLiteral("TEXT NOT NULL"), 1});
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
            names << QString::fromLatin1(row.column.data(), static_cast<qsizetype>(row.column.size()));
    }
    return names;
}

} // namespace history

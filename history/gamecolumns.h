// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace history {

// The names of the games table's columns that the code asks for by name;
// each category's column is named in the sheet's table of rows.
namespace Column {
inline const QString Id = QStringLiteral("id");
inline const QString EndedAt = QStringLiteral("ended_at"); // ISO 8601, UTC
inline const QString Total = QStringLiteral("total");
inline const QString Assisted = QStringLiteral("assisted"); // 0 or 1
inline const QString GivenAway = QStringLiteral("given_away");
inline const QString Decisions = QStringLiteral("decisions");
inline const QString Luck = QStringLiteral("luck"); // what the dice gave against the start's expected total
inline const QString GivenByCategory = QStringLiteral("given_by_category"); // as storedcosts writes it
inline const QString Bonus = QStringLiteral("bonus");
inline const QString Record = QStringLiteral("record"); // the game's moves as text
} // namespace Column

// One column of the games table.
struct GameColumn {
    QString name;
    QString declaration; // its type and constraints
    int since;           // the schema version that added it
    QString heading;     // in the CSV export, in Finnish
};

// Every column of the games table, in the order of the CSV export: the
// schema, the storing, the reading and the export all take them from here.
const std::vector<GameColumn> &gameColumns();

// The names of the columns, with or without the id that the database gives.
QStringList columnNames();
QStringList storedColumnNames();

// The category columns' names, in the sheet's order.
QStringList categoryColumnNames();

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sheetrows.h"

#include <QtGlobal>

#include <array>
#include <optional>

class QSqlQuery;
class QString;

namespace history {

// One stored game's figures, as the statistics read them. The file may have
// been written by anything, so a row is taken only when it is a game that
// the rules allow: each category's points possible by its rule, the bonus
// given exactly when the upper sum reaches it, the total their sum, and an
// analysis, when there is one, within what a game can give away.
struct GameFigures {
    qint64 id = 0;
    int total = 0;
    bool assisted = false;
    int bonus = 0;
    std::array<int, game::CategoryCount> scores{}; // in the sheet's order
    // The points given away and the decisions they were spread over, once
    // the game has been analysed.
    std::optional<double> givenAway;
    std::optional<int> decisions;

    // Every game's figures in the order played, for fromRow().
    static QString query();
    // The figures of the query's current row; none when the row does not
    // hold a game the rules allow.
    static std::optional<GameFigures> fromRow(const QSqlQuery &row);
};

} // namespace history

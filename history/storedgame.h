// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "game/gamerecord.h"
#include "game/solver.h"

#include <QDateTime>

#include <array>
#include <optional>

namespace history {

// A finished game as the history keeps it.
struct StoredGame {
    qint64 id = 0; // given by the history when stored
    QDateTime endedAt; // UTC
    int total = 0;
    bool assisted = false; // live advice was on
    // The points given away by the analysis, and the decisions it counted;
    // none until the game has been analysed.
    std::optional<double> givenAway;
    std::optional<int> decisions;
    std::array<int, game::Solver::CategoryCount> scores{}; // in the sheet's order
    int bonus = 0;
    game::GameRecord record;

    // The game as it stands at its end.
    static StoredGame of(const game::Game &game, bool assisted, const QDateTime &endedAt);
};

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "game/gamerecord.h"
#include "solver.h"

namespace optimal {

// Where a game stands as the solver sees it: the categories filled, the upper
// points, and within a turn the throws made and what they showed.
struct Position {
    Solver::Filled filled = 0;
    int upper = 0;
    int recordedPoints = 0; // the categories' points, the bonus left out
    int throwsMade = 0;
    game::Faces faces;

    // The position after a record's moves, from the start of its game.
    static Position after(const game::GameRecord &record);
    void apply(const game::Move &move);
};

} // namespace optimal

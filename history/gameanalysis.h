// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/analysis.h"

#include <vector>

namespace history {

// What the history keeps of a game's analysis: the points its decisions
// gave away, how many decisions there were, what the dice gave, and where
// the points went by category.
struct GameAnalysis {
    double givenAway = 0.0;
    int decisions = 0;
    double luck = 0.0;
    optimal::CostsByCategory givenByCategory{};

    static GameAnalysis of(const optimal::Solver &solver, const std::vector<optimal::Decision> &decisions);
};

} // namespace history

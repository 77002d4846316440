// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameanalysis.h"

namespace history {

// Takes every figure from the same decisions, so that they agree; only the luck needs the solver
// too.
GameAnalysis GameAnalysis::of(const optimal::Solver &solver, const std::vector<optimal::Decision> &decisions)
{
    return {optimal::givenAway(decisions), static_cast<int>(decisions.size()), optimal::luck(solver, decisions), optimal::costsByCategory(decisions)};
}

} // namespace history

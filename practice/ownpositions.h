// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerecord.h"
#include "practiceposition.h"

#include <cstddef>
#include <vector>

namespace practice {

// The positions of the player's own games where a decision gave away points
// (at least what counts as answered well), the costliest first, at most the
// number given. Each holds the choice made and what it cost; a position met
// in more than one game comes once, with its costliest choice. A record that
// the rules do not allow gives none.
std::vector<PracticePosition> ownPositions(const optimal::Solver &solver, const std::vector<game::GameRecord> &games, std::size_t most);

} // namespace practice

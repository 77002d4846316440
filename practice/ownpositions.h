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

// The same in two steps, so that each game is analysed once however often
// the positions are found: one game's costly positions, in the order played
// (none for a record the rules do not allow); and of the positions of the
// games, the latest game's first, the costliest, each once, at most `most`.
std::vector<PracticePosition> costlyPositions(const optimal::Solver &solver, const game::GameRecord &game);
std::vector<PracticePosition> costliestOf(std::vector<PracticePosition> positions, std::size_t most);

} // namespace practice

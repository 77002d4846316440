// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "gamerecord.h"

namespace game {

// Plays a recorded game again: each throw with the dice held as they were
// and the faces that came up, each recording in its row. The game that comes
// out has the same sheet and the same record. A record that the rules do not
// allow (a throw or recording refused, other faces or points, a move after
// the game's end) throws std::invalid_argument.
Game replay(const GameRecord &record);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"

#include <variant>
#include <vector>

namespace game {

// A throw as it was made: which dice were held before it, and the faces of
// all five dice after it.
struct RecordedThrow {
    PerDie<bool> held;
    Faces faces;

    bool operator==(const RecordedThrow &) const = default;
};

// A turn's throw recorded in a category: the sheet's row and the points it
// scored there.
struct RecordedScore {
    int row = 0;
    int points = 0;

    bool operator==(const RecordedScore &) const = default;
};

using Move = std::variant<RecordedThrow, RecordedScore>;

// Every throw and every recording of one game, in the order played.
using GameRecord = std::vector<Move>;

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"

#include <array>

namespace game {

// How many of the five dice show each face. A face outside 1 to 6 is counted
// under no face.
class FaceCounts {
public:
    explicit FaceCounts(const Faces &faces);
    int of(int face) const { return counts_.at(static_cast<std::size_t>(face)); }

private:
    std::array<int, HighestFace + 1> counts_{};
};

} // namespace game

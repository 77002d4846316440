// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/solver.h"

#include <array>

namespace history {

// The games table's columns of the categories' points, in the sheet's order.
inline constexpr std::array<const char *, game::Solver::CategoryCount> CategoryColumns = {
    "ones", "twos", "threes", "fours", "fives", "sixes", "pair", "two_pairs",
    "three_of_a_kind", "four_of_a_kind", "small_straight", "large_straight", "full_house", "chance", "yatzy",
};

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practiceposition.h"
#include "solver/solver.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// The fixed test (Tasokoe): the same fifty positions for every player and
// every version of the program, so that its scores tell a player's skill
// over the years. They were chosen once, from a fixed seed, among the
// positions of the typical player's games where the choice matters, a third
// each after the first, the second and the third throw, and are kept with
// the program as data, each with its best answer. The score of a test
// taken is the mean of the points given away per decision.
namespace fixedtest {

inline constexpr int PositionCount = 50;
inline constexpr std::uint32_t Seed = 20261217;

// The test's text, worked out from the seed: how the kept test was made. A
// line a position: its record, a tab and its best answer; lines starting
// with '#' say what the file is.
std::string make(const optimal::Solver &solver);

// The positions in the text, in order; a line that holds no position the
// rules allow, with an answer, is left out.
std::vector<PracticePosition> parse(std::string_view text);

// The positions kept with the program.
const std::vector<PracticePosition> &positions();

} // namespace fixedtest

} // namespace practice

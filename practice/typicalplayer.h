// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practiceposition.h"
#include "solver/solver.h"

#include <cstdint>
#include <random>
#include <vector>

namespace practice {

// A player as players typically are: the best choice three times in four,
// and otherwise one of the next five best, each as often. Its games give
// positions to practise where the history has too few, and gave the fixed
// test its positions. Its dice and its choices follow from the seed alone.
class TypicalPlayer {
public:
    // A choice matters where the second best gives away at least this.
    static constexpr double MattersFrom = 0.3;

    explicit TypicalPlayer(std::uint32_t seed);

    // Plays one game; the positions in it where the choice mattered, in the
    // order played, each with its best answer.
    std::vector<PracticePosition> playGame(const optimal::Solver &solver);

    // A number from 0 to count - 1.
    int below(int count);

private:
    std::size_t choose(std::size_t options);

    std::mt19937 generator_;
};

} // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "game/scoresheet.h"
#include "keepspace.h"
#include "solver.h"

#include <array>
#include <cstdint>
#include <vector>

namespace optimal {

// What the chances of a target follow of the rules: each throw's score in
// each category, which categories are upper ones, and what a state between
// turns can still make.
class TargetRules {
public:
    using Filled = Solver::Filled;
    static constexpr Filled AllFilled = (1u << game::CategoryCount) - 1;
    static constexpr int UpperCap = game::ScoreSheet::BonusThreshold;

    TargetRules();

    static bool isOpen(Filled filled, int category) { return (filled & (1u << category)) == 0; }
    static Filled with(Filled filled, int category) { return static_cast<Filled>(filled | (1u << category)); }

    bool isUpper(int category) const { return upper_[static_cast<std::size_t>(category)]; }
    // The score of a throw, by its index less the first throw's.
    int score(int thrown, int category) const { return scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)]; }
    int mostScored() const { return mostScored_; }
    // The scores of the category that may leave different upper points, each
    // once: every score of an upper category, one score of a lower one.
    const std::vector<int> &upperMoves(int category) const { return upperMoves_[static_cast<std::size_t>(category)]; }

    // The upper points once the score is recorded in the category.
    int upperAfter(int upper, int category, int score) const;
    int upperMostToCome(Filled filled) const { return upperOpenMost_[filled]; }
    // Once the open upper categories can no longer reach the bonus, the
    // upper points make no difference: every such state is the one with none.
    int upperThatMatters(Filled filled, int upper) const;
    // The most the points still to come can be from the state.
    int mostToCome(Filled filled, int upperPoints) const;
    // Changes whenever a score, the bonus or the categories change.
    std::uint64_t version() const;

private:
    std::array<int, game::CategoryCount> most_{};
    std::array<bool, game::CategoryCount> upper_{};
    std::vector<std::array<int, game::CategoryCount>> scores_;
    std::array<std::vector<int>, game::CategoryCount> upperMoves_;
    int mostScored_ = 0;
    // By the categories filled, the most of those open, and of the upper ones.
    std::vector<std::uint16_t> openMost_;
    std::vector<std::uint16_t> upperOpenMost_;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis.h"
#include "game/gamerecord.h"
#include "targetchances.h"

#include <optional>
#include <vector>

namespace optimal {

// A decision of a game against a target: the chance of reaching it after
// the choice made, and after the likeliest choice, each with the play
// toward the target from there.
struct TargetDecision {
    double chosen = 0.0;
    double best = 0.0;

    // The chance that the decision gave away.
    double cost() const { return best - chosen; }
};

// The chance of a target along a recorded game: at its start, and after each
// decision in the order of the game's analysis (a hold before every throw
// but the turn's first, a recording at each turn's end). Each is there once
// the state of its turn is known: a state known, every later one is.
struct TargetAnalysis {
    std::optional<double> start;
    std::vector<std::optional<TargetDecision>> decisions;
};

TargetAnalysis analyseTarget(const TargetChances &chances, const game::GameRecord &record, int target);

// A chance given away below this is rounding of the tenth of a per cent
// shown, not a choice worse than the likeliest.
inline constexpr double LeastChanceCost = 0.0005;
// The decisions known that gave away the most of the chance, costliest
// first, leaving out those that gave away less than the least: their
// indexes, at most as many as the analysis marks.
std::vector<std::size_t> costliest(const TargetAnalysis &analysis);

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "game/gamerecord.h"
#include "game/sheetrows.h"
#include "position.h"
#include "solver.h"

#include <array>
#include <vector>

namespace optimal {

// One decision of a game as the player made it, against the best one: a
// hold before a throw (holding all five dice is a throw of none), or a
// recording. The totals are the expected final totals (YHTEENSÄ, bonus
// included) with each choice.
struct Decision {
    enum class Kind { Hold, Record };
    Kind kind = Kind::Record;
    int throwsMade = 0; // the throws of the turn before the decision
    game::Faces faces;        // what those throws showed
    game::PerDie<bool> held;  // a hold: the dice held
    int row = -1;       // a recording: the sheet's row
    double chosenTotal = 0.0;
    double bestTotal = 0.0;
    Solver::Choice best;      // what the best choice was
    Solver::Risk chosenRisk; // how the final total spreads after the choice made

    // The points that the decision gave away on average.
    double cost() const { return bestTotal - chosenTotal; }
};

// Every decision of a recorded game, in order. Throws std::invalid_argument
// for a record that the rules do not allow.
std::vector<Decision> analyse(const Solver &solver, const game::GameRecord &record);

// One decision after the position's throw: holding these dice before the
// next throw, or recording the throw in the row. A recording in a row that
// cannot take it throws std::invalid_argument.
Decision holdDecision(const Solver &solver, const Position &at, const game::PerDie<bool> &held);
Decision recordingDecision(const Solver &solver, const Position &at, int row);

// The points that the decisions gave away in all.
double givenAway(const std::vector<Decision> &decisions);

// Where a turn's points went: what its hold after the first throw, its hold
// after the second and its recording gave away.
struct TurnCosts {
    double firstHold = 0.0;
    double secondHold = 0.0;
    double recording = 0.0;

    double sum() const { return firstHold + secondHold + recording; }
};
// A game's costs by the category each turn was recorded in, in the sheet's
// order.
using CostsByCategory = std::array<TurnCosts, game::CategoryCount>;
CostsByCategory costsByCategory(const std::vector<Decision> &decisions);

// What the dice gave: over every throw, the expected final total after it
// (with the best play from there) less the one before it. A game's total is
// the start's expected total, plus its luck, less the points given away.
double luck(const Solver &solver, const std::vector<Decision> &decisions);

// A cost or a difference below this is rounding, not a choice worse than the
// best.
inline constexpr double LeastCost = 0.005;
// Whether a decision that gave this much away was as good as the best.
constexpr bool asGoodAsTheBest(double cost)
{
    return cost < LeastCost;
}
// How many of a game's costliest decisions the analysis marks.
inline constexpr std::size_t MarkedCount = 3;

// The decisions that gave away the most, costliest first, leaving out those
// that gave away nothing: their indexes, at most MarkedCount.
std::vector<std::size_t> costliest(const std::vector<Decision> &decisions);

} // namespace optimal

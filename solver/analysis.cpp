// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis.h"

#include "advice.h"
#include "position.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace optimal {

Decision holdDecision(const Solver &solver, const Position &at, const game::PerDie<bool> &held)
{
    const std::vector<Option> ranked = options(solver, at);
    // The position must have a throw behind it: before the first throw the options are empty and
    // there is no front.
    const Option &best = ranked.front();
    const Option chosen = holdOption(solver, at, ranked, held);
    return {Decision::Kind::Hold, at.throwsMade, at.faces, held, -1, chosen.total, best.total, best.choice, chosen.choice.risk};
}

Decision recordingDecision(const Solver &solver, const Position &at, int row)
{
    const std::vector<Option> ranked = options(solver, at);
    // With no throw made the list is empty, so the loop ends in the exception below before the
    // front is ever read.
    for (const Option &option : ranked) {
        if (!option.choice.keep && option.choice.row == row)
            return {Decision::Kind::Record, at.throwsMade, at.faces, {}, row, option.total, ranked.front().total, ranked.front().choice, option.choice.risk};
    }
    throw std::invalid_argument("A recording in a filled row.");
}

std::vector<Decision> analyse(const Solver &solver, const game::GameRecord &record)
{
    std::vector<Decision> decisions;
    Position at;
    for (const game::Move &move : record) {
        if (const auto *thrown = std::get_if<game::RecordedThrow>(&move)) {
            // A turn's first throw follows no choice of the player, so it adds no decision.
            if (at.throwsMade > 0)
                decisions.push_back(holdDecision(solver, at, thrown->held));
        } else {
            decisions.push_back(recordingDecision(solver, at, std::get<game::RecordedScore>(move).row));
        }
        // The move is applied only after it has been judged, so that each decision is weighed from
        // the position in which the player made it.
        at.apply(move);
    }
    return decisions;
}

double givenAway(const std::vector<Decision> &decisions)
{
    double sum = 0.0;
    for (const Decision &decision : decisions)
        sum += decision.cost();
    return sum;
}

// A turn's holds wait for its recording to say which category they were for.
CostsByCategory costsByCategory(const std::vector<Decision> &decisions)
{
    CostsByCategory costs{};
    TurnCosts turn;
    for (const Decision &decision : decisions) {
        // Holds are only gathered here. They reach a category when the turn's recording follows,
        // so holds at the end with no recording after them are not counted.
        if (decision.kind == Decision::Kind::Hold) {
            (decision.throwsMade == 1 ? turn.firstHold : turn.secondHold) += decision.cost();
            continue;
        }
        turn.recording = decision.cost();
        // The row must belong to a category, as the result is dereferenced without a test.
        TurnCosts &category = costs.at(static_cast<std::size_t>(*game::categoryOf(decision.row)));
        category.firstHold += turn.firstHold;
        category.secondHold += turn.secondHold;
        category.recording += turn.recording;
        // Cleared so that the next turn does not carry these holds into its own category.
        turn = {};
    }
    return costs;
}

// Each throw stands between two decisions, or between the game's start and
// its first decision: before it the total expected with the decision taken,
// after it the total expected with the best choice the throw allows.
double luck(const Solver &solver, const std::vector<Decision> &decisions)
{
    double sum = 0.0;
    double before = solver.startValue();
    // With a start of 200, a first decision of best 210 and chosen 205, and a second of best 203,
    // the luck is 10 - 2 = 8. The 5 points between 210 and 205 are the player's cost and stay out
    // of the sum.
    for (const Decision &decision : decisions) {
        sum += decision.bestTotal - before;
        before = decision.chosenTotal;
    }
    return sum;
}

std::vector<std::size_t> costliest(const std::vector<Decision> &decisions)
{
    std::vector<std::size_t> order(decisions.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so equal costs keep the order of the game. Costs of 0.2, 0, 1.5, 0.2 and
    // 0.3 give the indexes 2, 4, 0: index 1 falls below the least cost, and index 3 loses the tie
    // to index 0 when the list is cut to three.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return decisions[a].cost() > decisions[b].cost(); });
    std::erase_if(order, [&](std::size_t index) { return decisions[index].cost() < LeastCost; });
    if (order.size() > MarkedCount)
        order.resize(MarkedCount);
    return order;
}

} // namespace optimal

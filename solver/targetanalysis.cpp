// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetanalysis.h"

#include "advice.h"
#include "position.h"

#include <algorithm>
#include <stdexcept>

namespace optimal {

namespace {

using Choices = std::vector<TargetChances::Choice>;

Choices choicesAt(const TargetChances &chances, const Position &at, int target)
{
    // The need is what the target still lacks: with a target of 250 and 180 recorded, the choices
    // are weighed for 70. They come back likeliest first, so front() is the best one.
    return chances.choices(at.filled, at.upper, target - at.recordedPoints, at.throwsMade, at.faces);
}

// Holding all five dice throws none: the same dice are decided on again
// after the next throw, where the likeliest choice is taken.
double holdChance(const TargetChances &chances, const Position &at, const game::PerDie<bool> &held, const Choices &choices, int target)
{
    // A keep among the choices throws at least one die again, so holding all five would not be
    // found below.
    if (holdsAll(held)) {
        Position next = at;
        ++next.throwsMade;
        return choicesAt(chances, next, target).front().chance;
    }
    const KeepSpace::Counts keep = heldFaces(at.faces, held);
    // Recordings carry an empty keep and so never match the one sought.
    const auto chosen = std::ranges::find(choices, std::optional(keep), &TargetChances::Choice::keep);
    if (chosen == choices.end())
        throw std::invalid_argument("A hold after the turn's last throw.");
    return chosen->chance;
}

double recordChance(int row, const Choices &choices)
{
    const auto chosen = std::ranges::find_if(choices, [row](const TargetChances::Choice &choice) { return !choice.keep && choice.row == row; });
    if (chosen == choices.end())
        throw std::invalid_argument("A recording in a filled row.");
    return chosen->chance;
}

} // namespace

// Replays the record move by move, judging each decision in the position before its move is
// applied.
TargetAnalysis analyseTarget(const TargetChances &chances, const game::GameRecord &record, int target)
{
    Position at;
    TargetAnalysis analysis;
    if (chances.known(at.filled, at.upper))
        analysis.start = chances.atTurnStart(at.filled, at.upper, target);
    for (const game::Move &move : record) {
        const auto *thrown = std::get_if<game::RecordedThrow>(&move);
        if (!thrown || at.throwsMade > 0) {
            std::optional<TargetDecision> decision;
            // Asking for the choices of a state not worked out would throw.
            if (chances.known(at.filled, at.upper)) {
                const Choices choices = choicesAt(chances, at, target);
                const double chosen = thrown ? holdChance(chances, at, thrown->held, choices, target)
                                             : recordChance(std::get<game::RecordedScore>(move).row, choices);
                decision = TargetDecision{chosen, choices.front().chance};
            }
            // An unknown decision is pushed empty, so that indexes still count every decision: a
            // throw, a hold with a second throw and a recording add two entries.
            analysis.decisions.push_back(decision);
        }
        at.apply(move);
    }
    return analysis;
}

std::vector<std::size_t> costliest(const TargetAnalysis &analysis)
{
    std::vector<std::size_t> costly;
    for (std::size_t index = 0; index < analysis.decisions.size(); ++index) {
        // The empty check comes first, as cost() needs a decision.
        if (analysis.decisions[index] && analysis.decisions[index]->cost() >= LeastChanceCost)
            costly.push_back(index);
    }
    const auto costOf = [&](std::size_t index) { return analysis.decisions[index]->cost(); };
    // Stable, so equal costs stay in game order: costs of 0.02, 0.0003 and 0.05 give indexes 2, 0.
    std::ranges::stable_sort(costly, std::greater<>(), costOf);
    // The minimum keeps a short list from being padded with zeros, which would read as index 0.
    costly.resize(std::min(costly.size(), MarkedCount));
    return costly;
}

} // namespace optimal

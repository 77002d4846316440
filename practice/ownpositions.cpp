// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownpositions.h"

#include "game/recordtext.h"
#include "repetition.h"
#include "solver/analysis.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <variant>

namespace practice {

namespace {

// The moves before a decision are the position; the move after it is the
// choice: a throw with the dice held, or a recording.
void addCostly(const optimal::Solver &solver, const game::GameRecord &record, std::vector<PracticePosition> &positions)
{
    // The analysis has no entry for a turn's first throw, so its decisions are counted apart from
    // the moves. In a turn of three throws and a recording, moves 1, 2 and 3 take decisions 0, 1
    // and 2.
    const std::vector<optimal::Decision> decisions = optimal::analyse(solver, record);
    std::size_t decision = 0;
    int throwsMade = 0;
    for (std::size_t move = 0; move < record.size(); ++move) {
        const auto *thrown = std::get_if<game::RecordedThrow>(&record[move]);
        // The count goes up for throws only, as the right side is not evaluated for a recording.
        if (thrown && throwsMade++ == 0)
            continue;
        // at() throws if the two counts fall out of step, and costlyPositions() catches it.
        const double cost = decisions.at(decision++).cost();
        const Answer played = thrown ? Answer::hold(thrown->held) : Answer::record(std::get<game::RecordedScore>(record[move]).row);
        if (!thrown)
            throwsMade = 0;
        if (cost < Repetition::WellAnswered)
            continue;
        // The copy stops before the move itself, so it ends with the throw decided after, as
        // gameAt() requires.
        const game::GameRecord before(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(move));
        positions.push_back({game::recordText(before), Source::OwnGame, played, cost, std::nullopt});
    }
}

} // namespace

std::vector<PracticePosition> ownPositions(const optimal::Solver &solver, const std::vector<game::GameRecord> &games, std::size_t most)
{
    std::vector<PracticePosition> positions;
    for (const game::GameRecord &record : games) {
        std::vector<PracticePosition> costly = costlyPositions(solver, record);
        positions.insert(positions.end(), costly.begin(), costly.end());
    }
    return costliestOf(std::move(positions), most);
}

std::vector<PracticePosition> costlyPositions(const optimal::Solver &solver, const game::GameRecord &game)
{
    std::vector<PracticePosition> positions;
    try {
        addCostly(solver, game, positions);
    } catch (const std::exception &) {
        // Positions added before the exception are dropped too: a record counts whole or not at
        // all.
        return {};
    }
    return positions;
}

std::vector<PracticePosition> costliestOf(std::vector<PracticePosition> positions, std::size_t most)
{
    // The sort is stable, so among equal costs the order given decides, and the latest game's
    // position comes first.
    std::stable_sort(positions.begin(), positions.end(), [](const PracticePosition &a, const PracticePosition &b) { return a.costInGame > b.costInGame; });
    std::set<std::string> seen;
    // Only the first of each record stays, which after the sort is the costliest: of costs 3.0 and
    // 1.5, the 3.0. This comes before the cut, so that repeats do not use up places.
    std::erase_if(positions, [&seen](const PracticePosition &position) { return !seen.insert(position.record).second; });
    if (positions.size() > most)
        positions.resize(most);
    return positions;
}

} // namespace practice

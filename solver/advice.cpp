// SPDX-License-Identifier: GPL-3.0-or-later

#include "advice.h"

#include <stdexcept>

namespace optimal {

KeepSpace::Counts heldFaces(const game::Faces &faces, const game::PerDie<bool> &held)
{
    KeepSpace::Counts counts{};
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (held[die])
            ++counts.at(static_cast<std::size_t>(faces[die]));
    }
    return counts;
}

bool holdsAll(const game::PerDie<bool> &held)
{
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!held[die])
            return false;
    }
    return true;
}

double bestTotal(const Solver &solver, const Position &at)
{
    // Before the turn's first throw there are no faces to choose by, so the value of the sheet at
    // the start of a turn is used.
    if (at.throwsMade == 0)
        return at.recordedPoints + solver.valueOf(at.filled, at.upper);
    return at.recordedPoints + solver.choices(at.filled, at.upper, at.throwsMade, at.faces).front().value;
}

std::vector<Option> options(const Solver &solver, const Position &at)
{
    std::vector<Option> options;
    if (at.throwsMade == 0)
        return options;
    // A choice's value covers only the points still to come; adding the recorded points keeps the
    // ranking, as the sum is the same for each choice.
    for (const Solver::Choice &choice : solver.choices(at.filled, at.upper, at.throwsMade, at.faces))
        options.push_back({choice, at.recordedPoints + choice.value});
    return options;
}

Option holdOption(const Solver &solver, const Position &at, const std::vector<Option> &ranked, const game::PerDie<bool> &held)
{
    if (holdsAll(held)) {
        // The copy keeps the faces and only counts one more throw. The caller's position stays as
        // it was.
        Position next = at;
        ++next.throwsMade;
        return options(solver, next).front();
    }
    const KeepSpace::Counts keep = heldFaces(at.faces, held);
    for (const Option &option : ranked) {
        // A recording has no keep and so never equals the counts, not even when no die is held.
        if (option.choice.keep == keep)
            return option;
    }
    throw std::invalid_argument("A hold after the turn's last throw.");
}

game::PerDie<bool> diceToHold(const game::Faces &faces, const KeepSpace::Counts &keep, const game::PerDie<bool> &heldNow)
{
    KeepSpace::Counts left = keep;
    game::PerDie<bool> hold;
    // Each pass looks only at dice whose present state matches its argument and uses up the counts
    // still wanted. With faces 4 4 2 4 1, a keep of two 4s and die 4 held, the first pass takes
    // die 4 and the second die 1; die 2 stays free because no 4 is left to take.
    auto take = [&](bool heldBefore) {
        for (int die = 1; die <= game::DiceCount; ++die) {
            auto &wanted = left.at(static_cast<std::size_t>(faces[die]));
            if (heldNow[die] == heldBefore && !hold[die] && wanted > 0) {
                hold[die] = true;
                --wanted;
            }
        }
    };
    take(true);
    take(false);
    return hold;
}

void holdKeep(game::Game &game, const KeepSpace::Counts &keep)
{
    const game::PerDie<bool> wanted = diceToHold(game.faces(), keep, game.heldDice());
    for (int die = 1; die <= game::DiceCount; ++die) {
        // The two are equal when a wanted die is free or an unwanted die is held, which are the
        // dice to toggle; the others are already right.
        if (wanted[die] == game.isFree(die))
            game.toggle(die);
    }
}

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "game/game.h"
#include "keepspace.h"
#include "position.h"
#include "solver.h"

#include <vector>

namespace optimal {

// What the solver advises where a game stands. Every total is an expected
// final total (YHTEENSÄ, bonus included): the points recorded so far and
// those still to come.

// With the best play from the position on.
double bestTotal(const Solver &solver, const Position &at);

// One choice after a throw, with the total it leads to.
struct Option {
    Solver::Choice choice;
    double total = 0.0;
};
// Every choice after the position's throw, the best first; none before the
// turn's first throw.
std::vector<Option> options(const Solver &solver, const Position &at);

// Holding these dice and throwing the others, among the position's options
// as ranked. Holding all five throws none: the same dice are decided on
// again after the next throw, so it is the best option then.
Option holdOption(const Solver &solver, const Position &at, const std::vector<Option> &ranked, const game::PerDie<bool> &held);

// The faces of the dice held.
KeepSpace::Counts heldFaces(const game::Faces &faces, const game::PerDie<bool> &held);
bool holdsAll(const game::PerDie<bool> &held);

// The dice that hold a keep's faces, those held now first, then from the
// left.
game::PerDie<bool> diceToHold(const game::Faces &faces, const KeepSpace::Counts &keep, const game::PerDie<bool> &heldNow);
// Holds those dice in the game and frees the others.
void holdKeep(game::Game &game, const KeepSpace::Counts &keep);

} // namespace optimal

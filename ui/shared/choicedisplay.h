// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "solver/keepspace.h"
#include "solver/solver.h"

#include <QString>

// How the advisor puts a choice and its figures in words, in Finnish.
namespace choicedisplay {

// A total or a cost, to two decimals with a decimal comma.
QString points(double value);
// A difference to the best choice: 0,00 or below, with its sign.
QString difference(double value);

// "pidä 5 5 5", "heitä kaikki uudelleen".
QString keepText(const optimal::KeepSpace::Counts &keep);
// "kirjaa Kuutoset (18)".
QString recordText(int row, int points);
QString choiceText(const optimal::Solver::Choice &choice);

} // namespace choicedisplay

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "solver/keepspace.h"
#include "solver/optimalplayer.h"
#include "solver/solver.h"

#include <QString>

class QTableWidget;

#include <optional>

// How the advisor puts a choice and its figures in words, in Finnish.
namespace choicedisplay {

// A total or a cost, to two decimals with a decimal comma.
QString points(double value);
// A figure with its sign, to one decimal: "+12,3", "−8,1", "±0,0".
QString signedPoints(double value);
// The standard deviation of a final total, to one decimal: "38,5".
QString spread(double standardDeviation);
// Chances this close are as likely, and one this close to certainty (or to
// never) is certain (or never): what lies between is the rounding of the
// sums they are worked out by.
inline constexpr double ChanceRounding = 1e-12;
// A chance as a percentage, to one decimal: "89,8 %"; one that is not
// certain never reads as certain, nor one that is not impossible as never:
// "yli 99,9 %", "alle 0,1 %".
QString chance(double probability);
// A difference of chances in percentage points, to one decimal: "1,2 %-yks."
QString chancePoints(double difference);
// The same figure alone, for a sentence that names the unit: "1,2".
QString chancePointsFigure(double difference);
// How many of the optimal player's games a total beats, in whole percents,
// rounded down: "62 %", or "alle 1 %" for a share above none that rounds
// down to none.
QString shareBeaten(const optimal::TotalDistribution &totals, int total);
// "parempi kuin 62 % optimaalisen pelaajan peleistä"
QString standingAmongOptimal(const optimal::TotalDistribution &totals, int total);
// What a choice gives away against the best one: 0,00 or more.
QString cost(double value);

// "pidä 5 5 5", "heitä kaikki uudelleen".
QString keepText(const optimal::KeepSpace::Counts &keep);
// "kirjaa Kuutoset (18)", or "kirjaa Kuutoset" where the points stand
// beside it.
QString recordText(int row, std::optional<int> points);
enum class Points { Shown, Apart };
QString choiceText(const optimal::Solver::Choice &choice, Points points = Points::Shown);
// The same as done: "pidit 5 5 5", "heitit kaikki uudelleen", "kirjasit
// Yatzyn (50)".
QString keptText(const optimal::KeepSpace::Counts &keep);
QString recordedText(int row, int points);

// Says in the headers' tooltips what the columns of a choice's spread and
// bonus chance tell.
void explainRiskColumns(QTableWidget &table, int spreadColumn, int bonusColumn);

} // namespace choicedisplay

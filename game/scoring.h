// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"

namespace game {

// The scoring rules of the fifteen categories. Each takes the five faces of
// a throw and gives the score that the category would record.

int scoreFace(const Faces &faces, int face); // ones to sixes
int scorePair(const Faces &faces);
int scoreTwoPairs(const Faces &faces);
int scoreThreeOfAKind(const Faces &faces);
int scoreFourOfAKind(const Faces &faces);
int scoreSmallStraight(const Faces &faces);
int scoreLargeStraight(const Faces &faces);
int scoreFullHouse(const Faces &faces);
int scoreChance(const Faces &faces);
int scoreYatzy(const Faces &faces);

} // namespace game

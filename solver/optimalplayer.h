// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/facesource.h"
#include "game/game.h"
#include "solver.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace optimal {

// The median of the optimal player's final totals under these rules: about
// half its games end below it and half at it or above, as a large sample of
// them puts it; a typical good game makes it.
inline constexpr int MedianTotal = 249;

// Plays a whole game with the best choice at every decision.
game::Game playBest(const Solver &solver, game::FaceSource &faces);

// The final totals of the optimal player's games: for each total from 0 to
// the highest, the share of games that ended with it. Worked out by playing
// games, so each figure has the error of a sample of that many games.
struct TotalDistribution {
    std::vector<double> shares; // by total
    long games = 0;
    double bonusRate = 0.0;
    double yatzyRate = 0.0;
    std::vector<double> categoryMeans; // the mean points, by category in the sheet's order

    double mean() const;
    double standardDeviation() const;
    // The total that at least half the games reach or stay below.
    int median() const;
    // The share of games that ended below the total: how many of them a
    // game with that total beats, 0 to 1.
    double shareBelow(int total) const;
};

// Plays the games on the threads given, each thread with its own dice from
// the seed; each thread calls warmedUp, when given, once its first game has
// taken the memory its games need. A stop asked for meanwhile ends the games
// within one each and throws Solver::Stopped.
TotalDistribution simulateBest(const Solver &solver, long games, std::uint32_t seed, unsigned threads, std::stop_token stop = {},
                               const std::function<void()> &warmedUp = {});

} // namespace optimal

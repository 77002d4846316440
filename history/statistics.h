// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sheetrows.h"
#include "gamekind.h"
#include "solver/analysis.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <array>
#include <optional>
#include <vector>

namespace history {

// What the history says about the player: the figures over the stored games
// of a kind, and the series behind the pictures, one value a game in the
// order played. A row that is not a game the rules allow is left out of all
// of them, and counted.
struct Statistics {
    static constexpr int BinWidth = 10;       // points per bar of the histogram
    static constexpr int AverageOf = 20;      // games in the moving average and in "lately"

    int games = 0;
    int assistedGames = 0;
    double mean = 0.0;
    double median = 0.0;
    int best = 0;
    double standardDeviation = 0.0; // of a sample; 0 for one game
    double bonusRate = 0.0;         // share of games, 0 to 1
    double yatzyRate = 0.0;
    std::array<double, game::CategoryCount> categoryMeans{};
    // The points given away per decision, over the analysed games, and over
    // those among the last AverageOf games; none without an analysed game.
    std::optional<double> givenAwayPerDecision;
    std::optional<double> givenAwayPerDecisionLately;
    // What the dice gave a game on average, over the analysed games: near
    // zero in the long run, whatever the player's skill.
    std::optional<double> luckPerGame;
    // Where the points went: given away per game on average, by the
    // category each turn was recorded in, in its first hold, its second and
    // its recording; over the analysed games whose breakdown is known.
    optimal::CostsByCategory givenAwayByCategory{};
    int gamesBrokenDown = 0;

    std::vector<int> histogram;          // games by total, BinWidth points a bar from 0
    std::vector<double> totals;          // each game's total
    std::vector<double> totalsAverage;   // their moving average
    std::vector<double> givenAway;       // per decision, each analysed game's
    std::vector<double> givenAwayAverage;
    std::vector<double> luck;            // each analysed game's
    std::vector<double> luckAverage;
    // The numbers of the games (their ids, as the list of past games shows
    // them) behind each series.
    std::vector<qint64> totalsGames;
    std::vector<qint64> givenAwayGames;
    std::vector<qint64> luckGames;

    // The rows left out, of any kind, by their ids.
    std::vector<qint64> leftOut;
    // Why the games could not all be read; no error when they were.
    QSqlError error;

    // Reads every game of the kind from the history's database, but the
    // rows whose records the analysis found no whole game in, which are
    // left out as the rows that are no game are.
    static Statistics of(const QSqlDatabase &database, GameKind kind = GameKind::All, const std::vector<qint64> &noGames = {});
};

// The mean of each value and the ones before it, at most `window` in all.
std::vector<double> movingAverage(const std::vector<double> &values, int window);

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "optimalplayer.h"

#include "advice.h"
#include "game/randomfaces.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "position.h"

#include <cmath>
#include <thread>

namespace optimal {

namespace {

// The games of one thread, counted by total.
struct Tally {
    // One slot for each total from 0 to the highest, so that a game's total is itself the index.
    std::vector<long> totals = std::vector<long>(static_cast<std::size_t>(game::ScoreSheet::highestTotal()) + 1, 0);
    long bonuses = 0;
    long yatzies = 0;
    std::vector<long> categoryPoints = std::vector<long>(game::CategoryCount, 0);
};

// Plays up to the given number of games into the caller's tally. The stop is looked at only
// between games, so a game once begun is finished and counted.
void play(const Solver &solver, long games, std::uint32_t seed, Tally &tally, const std::stop_token &stop, const std::function<void()> &warmedUp)
{
    game::RandomFaces faces(seed);
    for (long played = 0; played < games && !stop.stop_requested(); ++played) {
        const game::Game game = playBest(solver, faces);
        // Called after the first game and not before it, on the thread that played it; a thread
        // with no games to play doesn't call it.
        if (played == 0 && warmedUp)
            warmedUp();
        ++tally.totals.at(static_cast<std::size_t>(game.total()));
        tally.bonuses += game.sheet().bonusReached() ? 1 : 0;
        tally.yatzies += game.sheet().score(game::Row::Yatzy) != "0" ? 1 : 0;
        for (int category = 0; category < game::CategoryCount; ++category)
            tally.categoryPoints[static_cast<std::size_t>(category)] += game.sheet().value(game::rowOf(category));
    }
}

} // namespace

// The position follows the game move by move, so that each decision asks
// the table at once.
game::Game playBest(const Solver &solver, game::FaceSource &faces)
{
    game::Game game;
    Position at;
    // Takes over only the record's last move, so it must run after each throw and each recording,
    // or the position falls behind the game.
    const auto follow = [&game, &at] { at.apply(game.record().back()); };
    while (!game.isOver()) {
        // Looked up once a turn, before the first throw, and used again for each choice of that
        // turn.
        const Solver::TurnWorth turn = solver.turnWorth(at.filled, at.upper);
        game.throwDice(faces);
        follow();
        for (;;) {
            const Solver::Choice best = solver.bestChoice(turn, at.throwsMade, at.faces);
            // A choice without a keep means to record now, which ends the turn; otherwise the keep
            // is held and the rest thrown.
            if (!best.keep) {
                game.recordIn(best.row);
                follow();
                break;
            }
            holdKeep(game, *best.keep);
            game.throwDice(faces);
            follow();
        }
    }
    return game;
}

double TotalDistribution::mean() const
{
    double sum = 0.0;
    for (std::size_t total = 0; total < shares.size(); ++total)
        sum += static_cast<double>(total) * shares[total];
    return sum;
}

double TotalDistribution::standardDeviation() const
{
    const double centre = mean();
    double sum = 0.0;
    for (std::size_t total = 0; total < shares.size(); ++total)
        sum += (static_cast<double>(total) - centre) * (static_cast<double>(total) - centre) * shares[total];
    return std::sqrt(sum);
}

// Adds up shares from the lowest total until they reach half: shares of 0.2, 0.3 and 0.5 give 0.2,
// then 0.5, so the median is 1.
int TotalDistribution::median() const
{
    double below = 0.0;
    for (std::size_t total = 0; total < shares.size(); ++total) {
        below += shares[total];
        if (below >= 0.5)
            return static_cast<int>(total);
    }
    // Reached when the shares add up to less than half; with no shares at all this gives -1.
    return static_cast<int>(shares.size()) - 1;
}

double TotalDistribution::shareBelow(int total) const
{
    double below = 0.0;
    for (int lower = 0; lower < total && lower < static_cast<int>(shares.size()); ++lower)
        below += shares[static_cast<std::size_t>(lower)];
    return below;
}

TotalDistribution simulateBest(const Solver &solver, long games, std::uint32_t seed, unsigned threads, std::stop_token stop,
                               const std::function<void()> &warmedUp)
{
    threads = std::max(1u, threads);
    std::vector<Tally> tallies(threads);
    {
        // The block's end joins the workers, so the tallies are complete before they are read
        // below. The workers watch the caller's stop token, not the one each jthread has of its
        // own, so the stop request made by its destructor doesn't cut their games short.
        std::vector<std::jthread> workers;
        for (unsigned thread = 0; thread < threads; ++thread) {
            // The first threads take one game more each when the division leaves a remainder: 10
            // games on 4 threads go 3, 3, 2, 2.
            const long share = games / threads + (static_cast<long>(thread) < games % threads ? 1 : 0);
            // Each worker writes only to its own tally, so no lock is needed; warmedUp is shared
            // and may be called by several at once.
            workers.emplace_back([&solver, share, seed, thread, &tallies, &stop, &warmedUp] { play(solver, share, seed + thread, tallies[thread], stop, warmedUp); });
        }
    }
    // After a stop the tallies may hold fewer games than asked for, and the shares would not add
    // up to 1.
    if (stop.stop_requested())
        throw Solver::Stopped();
    TotalDistribution distribution;
    distribution.games = games;
    distribution.shares.assign(tallies.front().totals.size(), 0.0);
    distribution.categoryMeans.assign(game::CategoryCount, 0.0);
    for (const Tally &tally : tallies) {
        // Divided by the games of all threads, not of this one, so that the threads' parts simply
        // add up; games must be above 0.
        for (std::size_t total = 0; total < tally.totals.size(); ++total)
            distribution.shares[total] += static_cast<double>(tally.totals[total]) / static_cast<double>(games);
        distribution.bonusRate += static_cast<double>(tally.bonuses) / static_cast<double>(games);
        distribution.yatzyRate += static_cast<double>(tally.yatzies) / static_cast<double>(games);
        for (std::size_t category = 0; category < tally.categoryPoints.size(); ++category)
            distribution.categoryMeans[category] += static_cast<double>(tally.categoryPoints[category]) / static_cast<double>(games);
    }
    return distribution;
}

} // namespace optimal

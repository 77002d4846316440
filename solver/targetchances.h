// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "game/game.h"
#include "keepspace.h"
#include "keptchances.h"
#include "solver.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace optimal {

// The chance of reaching a target: that the points still to come (the bonus
// at the end included, whether reached already or still to come) reach at
// least a need, when every decision aims at that need rather than at the
// highest expected total.
//
// For a state between turns (the categories filled, the upper points capped
// at the bonus threshold) it works out one vector of chances, one for every
// need from 0 to the most the state can still make: a need at or below 0 is
// met for sure, one above that most never. Within a turn every step works on
// the whole vector, and each need makes its own choice, so one vector serves
// every target and every score so far.
//
// The states are worked out as they are asked for, each once: from a state,
// every state it can still reach, those with the most categories filled
// first, each layer side by side on the threads given. One thread at a time
// works states out; any other may meanwhile ask about the states known.
class TargetChances {
public:
    using Filled = Solver::Filled;
    // The work done of all the work a call has to do, in the same units.
    using Progress = std::function<void(double done, double all)>;

    explicit TargetChances(unsigned threads = 1);
    ~TargetChances();
    TargetChances(const TargetChances &) = delete;
    TargetChances &operator=(const TargetChances &) = delete;

    // Works out the state and every state it can reach not known yet,
    // telling how much of that work is done now and then. A stop asked for
    // meanwhile ends the work within a state, with the states not finished
    // still unknown: then it returns false.
    bool reach(Filled filled, int upperPoints, const std::stop_token &stop = {}, const Progress &progress = {});
    // Whether the state has been worked out, and so every state it reaches.
    bool known(Filled filled, int upperPoints) const;

    // At the start of a turn, from a known state.
    double atTurnStart(Filled filled, int upperPoints, int need) const;

    // One choice after a throw, and its chance of the need: hold some of the
    // dice and throw the others again, or record the throw in a row.
    struct Choice {
        std::optional<KeepSpace::Counts> keep; // the faces held; none when recording
        int row = -1;                          // the sheet's row recorded in
        double chance = 0.0;
    };
    // Every choice after throw 1, 2 or 3 of the turn with these faces, from
    // a known state, the likeliest first. A keep throws at least one die
    // again; after the third throw only recording is left.
    std::vector<Choice> choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces) const;

    // The most the points still to come can be from the state.
    int mostToCome(Filled filled, int upperPoints) const;
    // The room the chances known take.
    std::size_t bytes() const { return bytes_; }

private:
    struct State {
        KeptChances chances;
        std::atomic<bool> known = false;
        bool planned = false; // by the thread that works states out
    };
    using States = std::array<State, game::ScoreSheet::BonusThreshold + 1>; // by the upper points

    // The upper points once the score is recorded in the category.
    int upperAfter(int upper, int category, int score) const;
    int upperMostToCome(Filled filled) const;
    int upperThatMatters(Filled filled, int upper) const;
    const State *stateAt(Filled filled, int upper) const;
    State &planned(Filled filled, int upper);
    double chanceAt(Filled filled, int upper, int need) const;

    // A row of chances, a need each, for every keep: the throws, the keeps
    // of five dice, are the last rows.
    struct KeepRows {
        int length = 0;
        std::vector<double> values;
        double *row(int keep) { return values.data() + static_cast<std::ptrdiff_t>(keep) * length; }
        const double *row(int keep) const { return values.data() + static_cast<std::ptrdiff_t>(keep) * length; }
    };
    // The turn from a state, for the needs from the first: for each keep,
    // the chances of keeping it with one and with two throws to come; and
    // the rows it works in, kept from one turn to the next.
    struct Turn {
        int firstNeed = 0;
        KeepRows keepsBeforeThird;  // the third throw to come
        KeepRows keepsBeforeSecond; // the second and third to come
        std::vector<double> start;
        KeepRows best;
        std::vector<double> nextValues;
        // The chances of the state a record leaves, by category and upper points after, as doubles
        std::array<std::array<const double *, game::ScoreSheet::BonusThreshold + 1>, game::CategoryCount> next{};
    };
    void workOut(Filled filled, int upper, Turn &turn) const;
    void workOutNeeds(Filled filled, int upper, int from, int to, Turn &turn) const;
    void gatherNext(Filled filled, int upper, Turn &turn) const;
    void record(Filled filled, int upper, int thrown, const Turn &turn, double *best) const;
    void fillKeeps(KeepRows &keeps, const KeepRows &throws) const;
    void bestWithin(KeepRows &best, const KeepRows &keeps, const KeepRows &throws) const;

    const KeepSpace &space_;
    unsigned threads_;
    std::array<int, game::CategoryCount> most_{};   // the most each category scores
    std::array<bool, game::CategoryCount> upper_{}; // whether it is an upper category
    std::vector<std::array<int, game::CategoryCount>> scores_; // by throw, less the first throw's index
    // By category, the scores that may leave different upper points, each
    // once: every score of an upper category, one score of a lower one.
    std::array<std::vector<int>, game::CategoryCount> upperMoves_;
    // By the categories filled: published once made, for the threads that ask.
    std::vector<std::atomic<States *>> states_;
    std::size_t bytes_ = 0;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"
#include "game/game.h"
#include "keepspace.h"
#include "solver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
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
// every target and every score so far. The states are worked out as they
// are asked for, each once: from a position with few categories open, that
// is the few states it can still reach, those with as many categories open
// side by side on the threads given.
class TargetChances {
public:
    using Filled = Solver::Filled;

    explicit TargetChances(unsigned threads = 1);

    // At the start of a turn.
    double atTurnStart(Filled filled, int upperPoints, int need);

    // One choice after a throw, and its chance of the need: hold some of the
    // dice and throw the others again, or record the throw in a row.
    struct Choice {
        std::optional<KeepSpace::Counts> keep; // the faces held; none when recording
        int row = -1;                          // the sheet's row recorded in
        double chance = 0.0;
    };
    // Every choice after throw 1, 2 or 3 of the turn with these faces, the
    // likeliest first. A keep throws at least one die again; after the
    // third throw only recording is left.
    std::vector<Choice> choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces);

    // The most the points still to come can be from the state.
    int mostToCome(Filled filled, int upperPoints) const;

private:
    // The upper points once the score is recorded in the category.
    int upperAfter(int upper, int category, int score) const;
    // A state's chances, by need from 0.
    using Chances = std::vector<double>;
    // Works out every state the one given can reach that is not known yet,
    // the most filled first.
    void reach(Filled filled, int upper);
    const Chances &chancesAt(Filled filled, int upper) const;
    double chanceAt(Filled filled, int upper, int need) const;
    // A row of chances, a need each, for every keep: the throws, the keeps
    // of five dice, are the last rows.
    struct KeepRows {
        int length = 0;
        std::vector<double> values;
        double *row(int keep) { return values.data() + static_cast<std::ptrdiff_t>(keep) * length; }
        const double *row(int keep) const { return values.data() + static_cast<std::ptrdiff_t>(keep) * length; }
    };
    // The turn from a state: for each keep, the chances of keeping it with
    // one and with two throws to come; and the rows it works in, kept from
    // one turn to the next.
    struct Turn {
        KeepRows keepsBeforeThird;  // the third throw to come
        KeepRows keepsBeforeSecond; // the second and third to come
        Chances start;
        KeepRows best;
        KeepRows first;
    };
    void workOut(Filled filled, int upper, Turn &turn) const;
    void record(Filled filled, int upper, int thrown, double *best, int length) const;
    void fillKeeps(KeepRows &keeps) const;
    void bestWithin(KeepRows &keeps) const;

    const KeepSpace &space_;
    unsigned threads_;
    std::array<int, game::CategoryCount> most_{}; // the most each category scores
    std::array<bool, game::CategoryCount> upper_{}; // whether it is an upper category
    std::vector<std::array<int, game::CategoryCount>> scores_; // by throw, less the first throw's index
    std::unordered_map<std::uint32_t, Chances> states_;
};

} // namespace optimal

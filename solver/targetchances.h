// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chancebands.h"
#include "game/dice.h"
#include "game/game.h"
#include "keepspace.h"
#include "solver.h"
#include "targetrules.h"
#include "targetstates.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QFile;

namespace optimal {

// The state from which the states of a table of a target's chances are
// reached: the game's start unless another is given.
struct TargetFrom {
    Solver::Filled filled = 0;
    int upperPoints = 0;
};

// The chance of reaching a target: that the points still to come (the bonus
// at the end included, whether reached already or still to come) reach at
// least a need, when every decision aims at that need rather than at the
// highest expected total.
//
// For a state between turns (the categories filled, the upper points capped
// at the bonus threshold) it works out one band of chances, one for every
// need from 0 to the most the state can still make: a need at or below 0 is
// met for sure, one above that most never. Within a turn every step works on
// the needs a tile at a time, and each need makes its own choice, so one
// band serves every target and every score so far.
//
// The states are worked out as they are asked for, each once: from a state,
// every state it can still reach, those with the most categories filled
// first, each layer side by side on the threads given. One thread at a time
// works states out; any other may meanwhile ask about the states known.
//
// Exact keeps doubles, worked out in doubles. Compact, for the whole game's
// table, works out the turns in floats and keeps each chance in 16 bits:
// within 2e-5 of the exact chance, a chance met for sure or never met kept
// as such, and one that is neither never read as either.
class TargetChances {
public:
    using Filled = Solver::Filled;
    using Form = ChanceBands::Form;
    // The work done of all the work a call has to do, in the same units.
    using Progress = std::function<void(double done, double all)>;
    // How far a compact chance may be from the exact one: the floats' sums
    // and the 16 bits each state keeps, through every turn to come.
    static constexpr double CompactBound = 2e-5;

    // The states are those a game reaches from its start, or from another
    // state given.
    using From = TargetFrom;
    explicit TargetChances(unsigned threads = 1, Form form = Form::Exact, From from = {});
    ~TargetChances();
    TargetChances(const TargetChances &) = delete;
    TargetChances &operator=(const TargetChances &) = delete;

    // Works out the state and every state it can reach not known yet,
    // telling how much of that work is done now and then. A stop asked for
    // meanwhile ends the work within a state, with the states not finished
    // still unknown: then it returns false. A shortage of memory thrown on
    // any of its threads is thrown here, the states finished known.
    bool reach(Filled filled, int upperPoints, const std::stop_token &stop = {}, const Progress &progress = {});
    // Whether the state has been worked out, and so every state it reaches.
    bool known(Filled filled, int upperPoints) const;
    const From &from() const { return from_; }
    // Whether every state of the game is known.
    bool complete() const;
    // The share of the whole game's work known, 0 to 1.
    double shareKnown() const;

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
    // a known state, the likeliest first, worked out in doubles from the
    // states the turn leads to. A keep throws at least one die again; after
    // the third throw only recording is left.
    std::vector<Choice> choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces) const;

    // The most the points still to come can be from the state.
    int mostToCome(Filled filled, int upperPoints) const { return rules_.mostToCome(filled, upperPoints); }
    // The room the chances known take.
    std::size_t bytes() const;

    // The file keeps the layers known whole, from the fullest down, of a
    // compact table: read only into a table that knows nothing yet, and
    // only when it is whole and made under these rules; false otherwise,
    // with nothing taken from it.
    bool writeFile(const QString &path) const;
    bool readFile(const QString &path);
    // The layers known whole from the fullest down, as the file would keep them.
    std::uint32_t statesKnownWhole() const;

    template <typename Number>
    struct Turn;

private:
    const ChanceBand *bandAt(Filled filled, int upper) const;
    double chanceAt(Filled filled, int upper, int need) const;
    std::uint32_t placeOf(Filled filled, int upper) const;
    double workOf(Filled filled, int upper) const;
    using Layers = std::array<std::vector<std::uint32_t>, TargetStates::Layers>;
    void planEveryState(const std::function<void(std::uint32_t)> &plan);
    void planReached(std::uint32_t first, const std::stop_token &stop, const std::function<void(std::uint32_t)> &plan);
    void workOutLayer(const std::vector<std::uint32_t> &layer, const std::stop_token &stop, const std::function<double(double)> &done,
                      const std::function<void(double)> &tell);
    template <typename Number>
    void workOutState(std::uint32_t place, Turn<Number> &turn, ChanceBands::Room &room);
    // The states the turn's records lead to, for as many needs.
    template <typename Number>
    void gatherNext(Filled filled, int upper, int needs, Turn<Number> &turn) const;
    void markKnown(std::uint32_t place);

    const KeepSpace &space_;
    From from_;
    TargetRules rules_;
    TargetStates states_;
    unsigned threads_;
    ChanceBands bands_;
    std::vector<ChanceBands::Room> rooms_; // one for each thread
    // By place: published once made, for the threads that ask.
    std::vector<ChanceBand> band_;
    std::unique_ptr<std::atomic<bool>[]> known_;
    std::vector<bool> planned_; // by the thread that works states out
    std::atomic<double> workKnown_ = 0.0;
    double workAll_ = 0.0;
    std::atomic<std::uint32_t> statesKnown_ = 0;
    std::unique_ptr<QFile> mapped_; // the file the bands read from it are in
};

} // namespace optimal

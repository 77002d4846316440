// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keepspace.h"
#include "targetchances.h"

#include <type_traits>
#include <vector>

namespace optimal {

// A turn from a state between turns, worked out a tile of needs at a time,
// so that the rows of every keep stay in the processor's nearest caches: for
// each keep, the chances of keeping it with one and with two throws to come;
// the best keep within each; and at the start of the turn the mean of the
// throws by their chances. The rows are kept from one state to the next.
template <typename Number>
struct TargetChances::Turn {
    static constexpr int Tile = 32;

    // The chances of the states that recording each throw leaves, by throw
    // and then open category, each at its need 0 less the throw's score
    // there: a score meets the needs before it, and the rest of the need is
    // the next state's. Each row has needs enough for the whole tiles.
    int open = 0;
    std::vector<const Number *> recordRows;
    std::vector<Number> nextValues;

    // The keeps' rows are kept only in doubles, for the choices; the whole
    // table's turns in floats need only their start.
    static constexpr bool KeepsKept = std::is_same_v<Number, double>;
    std::vector<Number> keepsBeforeThird;  // the third throw to come
    std::vector<Number> keepsBeforeSecond; // the second and third to come
    // The rows the turn is worked out in, a strip of needs at a time.
    std::vector<Number> best;
    // The state's chances at the start of the turn, by need, for whole tiles.
    std::vector<double> start;

    static Number *row(std::vector<Number> &rows, int keep) { return rows.data() + static_cast<std::ptrdiff_t>(keep) * Tile; }
    static int wholeTiles(int needs) { return (needs + Tile - 1) / Tile * Tile; }
};

// The turn's tile of needs from the first given.
void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<float> &turn, int from);
void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<double> &turn, int from);

} // namespace optimal

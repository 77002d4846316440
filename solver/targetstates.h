// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "targetrules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace optimal {

// Every state between turns that a game can reach from a state, its start
// unless another is given (to keep a test's table small), the
// upper points as far as they matter, each at a place of its own: the layers
// of as many categories filled one after another, the fullest first, so that
// every layer's states follow those they lead to; within a layer by the
// categories filled, then by the upper points.
class TargetStates {
public:
    using Filled = TargetRules::Filled;
    static constexpr int Layers = game::CategoryCount + 1;

    explicit TargetStates(const TargetRules &rules, Filled fromFilled = 0, int fromUpper = 0);

    std::uint32_t count() const { return count_; }
    // The place of the state; none for one no game reaches.
    std::optional<std::uint32_t> placeOf(Filled filled, int upperThatMatters) const;
    // The places of the layer with as many categories filled: [first, end).
    std::uint32_t layerStart(int filledCount) const { return layerStart_[static_cast<std::size_t>(filledCount)]; }
    std::uint32_t layerEnd(int filledCount) const;
    // The categories filled and the upper points at a place.
    std::pair<Filled, int> stateAt(std::uint32_t place) const
    {
        const std::uint32_t state = stateAt_[place];
        return {static_cast<Filled>(state >> 8), static_cast<int>(state & 0xff)};
    }
    // Whether as many places from the first are layers whole.
    bool endsALayer(std::uint32_t places) const;

private:
    using UpperPoints = std::uint64_t; // a bit for each of 0 to the threshold
    std::vector<UpperPoints> reached_;  // by the categories filled
    std::vector<std::uint32_t> first_;  // the place of each one's first
    std::vector<std::uint32_t> stateAt_; // by place: the categories filled, then the upper points in 8 bits
    std::array<std::uint32_t, Layers> layerStart_{};
    std::uint32_t count_ = 0;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results/bestresults.h"

#include <cstdint>
#include <optional>

namespace play {

// What the player aims at with a game: to beat the best result in the
// list, to take a place in it, or to reach a total of their own.
struct Aim {
    enum class Kind { BeatBest, Place, Total };
    static constexpr int DefaultTotal = 250;

    Kind kind = Kind::BeatBest;
    int place = 1;              // for a place in the list, 1 to the list's places
    int total = DefaultTotal;   // for a total of their own

    bool operator==(const Aim &) const = default;
};

// The least final total that meets the aim, from the list as it stands: to
// take a place, one point more than the result at it; to beat the best,
// place 1. An aim of the list never aims below the optimal player's median.
int targetTotal(const Aim &aim, const results::BestResults &list);
// Whether the aim, one of the list's, aims at the optimal player's median:
// where one point past the result at its place falls below the median, or
// the place holds no number, a typical good game would meet the aim anyway.
bool aimsAtMedian(const Aim &aim, const results::BestResults &list);
// The result the aim's place holds now; none when it holds no number, which
// the list counts as 0.
std::optional<std::int32_t> resultAt(const Aim &aim, const results::BestResults &list);

} // namespace play

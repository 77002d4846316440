// SPDX-License-Identifier: GPL-3.0-or-later

#include "aim.h"

#include "game/cellnumber.h"
#include "game/scoresheet.h"
#include "solver/optimalplayer.h"

#include <algorithm>

namespace play {

namespace {

int placeOf(const Aim &aim)
{
    return aim.kind == Aim::Kind::BeatBest ? 1 : std::clamp(aim.place, 1, results::BestResults::Places);
}

// One point more than the result at the aim's place.
std::int64_t pastResultAt(const Aim &aim, const results::BestResults &list)
{
    return std::int64_t{resultAt(aim, list).value_or(0)} + 1;
}

} // namespace

std::optional<std::int32_t> resultAt(const Aim &aim, const results::BestResults &list)
{
    return game::cellNumber(list.row(placeOf(aim)).result);
}

bool aimsAtMedian(const Aim &aim, const results::BestResults &list)
{
    return aim.kind != Aim::Kind::Total && pastResultAt(aim, list) < optimal::MedianTotal;
}

// Every total from nothing up meets a target at or below nothing; none meets
// one beyond the most a game can make, and a larger one is no different.
int targetTotal(const Aim &aim, const results::BestResults &list)
{
    const std::int64_t target = aim.kind == Aim::Kind::Total ? aim.total : std::max<std::int64_t>(pastResultAt(aim, list), optimal::MedianTotal);
    return static_cast<int>(std::clamp<std::int64_t>(target, 0, game::ScoreSheet::highestTotal() + 1));
}

} // namespace play

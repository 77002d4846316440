// SPDX-License-Identifier: GPL-3.0-or-later

#include "bestresults.h"

#include "game/cellnumber.h"

#include <algorithm>
#include <limits>

namespace results {

const ListRow &BestResults::row(int place) const
{
    // Places count from 1, so place 1 is index 0; at() throws std::out_of_range for a place
    // outside 1 to 100.
    return rows_.at(static_cast<std::size_t>(place - 1));
}

void BestResults::setRow(int place, ListRow row)
{
    rows_.at(static_cast<std::size_t>(place - 1)) = std::move(row);
}

std::optional<int> BestResults::placeFor(std::int32_t total) const
{
    for (int place = 1; place <= Places; ++place) {
        // Only a strictly lower result gives way, so a tie goes below the earlier entry: with
        // results 50, 40, 40, 30, a total of 40 takes place 4.
        if (game::cellNumber(row(place).result).value_or(0) < total)
            return place;
    }
    return std::nullopt;
}

void BestResults::insert(int place, ListRow row)
{
    const auto at = rows_.begin() + (place - 1);
    // Moving from the end keeps a row from being overwritten before it has moved. For place 100
    // the range is empty and the last row is simply replaced.
    std::move_backward(at, rows_.end() - 1, rows_.end());
    *at = std::move(row);
}

void BestResults::enter(const Entry &entry)
{
    if (const auto place = placeFor(entry.total))
        insert(*place, {entry.name, std::to_string(entry.total)});
}

std::int32_t BestResults::differenceToBest(std::int32_t total) const
{
    const auto best = game::cellNumber(row(1).result);
    if (!best)
        return 0;
    const std::int64_t difference = static_cast<std::int64_t>(total) - *best;
    if (difference < std::numeric_limits<std::int32_t>::min() || difference > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(difference);
}

int topRowFor(int place)
{
    // Place 8 gives row 3; places 1 to 6 give row 1.
    return std::max(1, place - 5);
}

} // namespace results

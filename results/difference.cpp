/*
 * Reads the best result from its text and subtracts it from the total in 64 bits, so that the
 * range can be checked before the value is narrowed.
 */
#include "difference.h"

#include "game/cellnumber.h"

#include <limits>

namespace results {

std::int32_t differenceToBest(std::int32_t total, std::string_view bestResult)
{
    const auto best = game::cellNumber(bestResult);
    if (!best)
        return 0;
    const std::int64_t difference = static_cast<std::int64_t>(total) - *best;
    if (difference < std::numeric_limits<std::int32_t>::min() || difference > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(difference);
}

} // namespace results

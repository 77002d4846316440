// SPDX-License-Identifier: GPL-3.0-or-later

#include "randomfaces.h"

#include <chrono>

namespace game {

RandomFaces::RandomFaces(std::uint32_t seed) : generator_(seed) {}

int RandomFaces::nextFace()
{
    // The distribution gives 0 to 5, so the faces are 1 to 6.
    return zeroToFive_(generator_) + 1;
}

std::uint32_t millisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    // One reading of the clock serves both terms, so midnight cannot fall between them. 01:00 UTC
    // gives 3600000.
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

} // namespace game

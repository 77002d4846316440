// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "facesource.h"

#include <cstdint>
#include <random>

namespace game {

// Faces from a uniform pseudo-random generator, seeded once.
class RandomFaces final : public FaceSource {
public:
    explicit RandomFaces(std::uint32_t seed);
    int nextFace() override;

private:
    std::mt19937 generator_;
    std::uniform_int_distribution<int> zeroToFive_{0, 5};
};

// The seed the game starts with: milliseconds since midnight, UTC.
std::uint32_t millisecondsSinceMidnightUtc();

} // namespace game

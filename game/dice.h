// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace game {

inline constexpr int DiceCount = 5;
inline constexpr int LowestFace = 1;
inline constexpr int HighestFace = 6;

inline bool isFace(int face) { return face >= LowestFace && face <= HighestFace; }

// One value per die, indexed by the die's number 1 to 5 as the player sees
// them from left to right. A number outside 1 to 5 throws std::out_of_range.
template <typename T>
class PerDie {
public:
    T &operator[](int die) { return values_.at(slot(die)); }
    const T &operator[](int die) const { return values_.at(slot(die)); }
    void fill(const T &value) { values_.fill(value); }
    bool operator==(const PerDie &) const = default;

private:
    static std::size_t slot(int die) { return static_cast<std::size_t>(die - 1); }
    std::array<T, DiceCount> values_{};
};

using Faces = PerDie<int>;

} // namespace game

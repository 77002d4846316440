// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace optimal {

// A state's chances, a need each, kept in six bytes a chance: a share of
// the whole to 1/(2^48 - 1), some 4e-15 (met and never met kept exactly),
// well below the ten decimals shown and near the rounding of the sums that
// made it. A double's eight bytes would not let the whole game's table fit
// in the memory a player can spare.
class KeptChances {
public:
    KeptChances() = default;
    KeptChances(const double *chances, int length);

    int length() const { return length_; }
    double at(int need) const;
    // The first of them, into room for as many doubles.
    void copyTo(double *chances, int count) const;
    std::size_t bytes() const { return static_cast<std::size_t>(length_) * BytesEach; }

private:
    static constexpr int BytesEach = 6;
    static constexpr int Slack = 2; // after the last, to read it as eight bytes
    std::unique_ptr<std::uint8_t[]> bytes_;
    int length_ = 0;
};

} // namespace optimal

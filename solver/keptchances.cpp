// SPDX-License-Identifier: GPL-3.0-or-later

#include "keptchances.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstring>

namespace optimal {

namespace {

constexpr int Bits = 48;
constexpr double Whole = static_cast<double>((std::uint64_t{1} << Bits) - 1);

} // namespace

KeptChances::KeptChances(const double *chances, int length)
    : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(length) * BytesEach + Slack)), length_(length)
{
    for (int need = 0; need < length; ++need) {
        // A sum's rounding may reach past certainty either way; past 1 the
        // whole would not fit its six bytes and read back as never met.
        const double chance = std::clamp(chances[need], 0.0, 1.0);
        const auto kept = static_cast<std::uint64_t>(std::llround(chance * Whole));
        std::uint8_t *at = bytes_.get() + static_cast<std::ptrdiff_t>(need) * BytesEach;
        for (int byte = 0; byte < BytesEach; ++byte)
            at[byte] = static_cast<std::uint8_t>(kept >> (8 * byte));
    }
}

// The lowest byte first; where the processor keeps words so, eight bytes
// read at once and the two after the chance's six dropped.
double KeptChances::at(int need) const
{
    const std::uint8_t *at = bytes_.get() + static_cast<std::ptrdiff_t>(need) * BytesEach;
    std::uint64_t kept = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&kept, at, sizeof kept);
        kept &= (std::uint64_t{1} << Bits) - 1;
    } else {
        for (int byte = 0; byte < BytesEach; ++byte)
            kept |= static_cast<std::uint64_t>(at[byte]) << (8 * byte);
    }
    return static_cast<double>(kept) / Whole;
}

void KeptChances::copyTo(double *chances, int count) const
{
    for (int need = 0; need < count; ++need)
        chances[need] = at(need);
}

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace optimal {

// A 64-bit checksum of bytes in the manner of FNV-1a, eight bytes a step so
// that the solver's 25 MB read in a few milliseconds: each step is a
// one-to-one map of the sum so far, so any one damaged word changes it.
// Enough to tell a damaged file, and small enough to write here rather than
// bring in a library for it.
class Checksum {
public:
    void add(const void *bytes, std::size_t size)
    {
        const auto *byte = static_cast<const unsigned char *>(bytes);
        std::size_t index = 0;
        for (; index + sizeof(std::uint64_t) <= size; index += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, byte + index, sizeof word);
            mix(word);
        }
        for (; index < size; ++index)
            mix(byte[index]);
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t word)
    {
        value_ ^= word;
        value_ *= 0x100000001b3ULL;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

} // namespace optimal

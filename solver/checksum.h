// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace optimal {

// A 64-bit FNV-1a checksum of bytes: enough to tell a damaged file, and
// small enough to write here rather than bring in a library for it.
class Checksum {
public:
    void add(const void *bytes, std::size_t size)
    {
        const auto *byte = static_cast<const unsigned char *>(bytes);
        for (std::size_t index = 0; index < size; ++index) {
            value_ ^= byte[index];
            value_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checksum.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace optimal {

// The advisor's files, its tables and the optimal player's totals: parts
// written one after another in this machine's byte order, then a checksum
// of them all. A file that is cut short, damaged or longer reads as nothing.

// Takes the file's next bytes: true when all of them were there.
using ReadBytes = std::function<bool(void *into, std::size_t bytes)>;
using WriteBytes = std::function<void(const void *from, std::size_t bytes)>;

class CheckedWriter {
public:
    explicit CheckedWriter(WriteBytes file) : file_(std::move(file)) {}

    template <typename T>
    void write(const T *data, std::size_t count)
    {
        file_(data, count * sizeof(T));
        checksum_.add(data, count * sizeof(T));
    }
    // The checksum of all written, last.
    void finish()
    {
        const std::uint64_t sum = checksum_.value();
        file_(&sum, sizeof sum);
    }

private:
    WriteBytes file_;
    Checksum checksum_;
};

class CheckedReader {
public:
    explicit CheckedReader(ReadBytes file) : file_(std::move(file)) {}

    template <typename T>
    bool read(T *data, std::size_t count)
    {
        if (!file_(data, count * sizeof(T)))
            return false;
        checksum_.add(data, count * sizeof(T));
        return true;
    }
    // Whether the checksum of all read comes next, and then the end.
    bool endsWithChecksum()
    {
        const std::uint64_t expected = checksum_.value();
        std::uint64_t sum = 0;
        char beyond = 0;
        return file_(&sum, sizeof sum) && sum == expected && !file_(&beyond, 1);
    }

private:
    ReadBytes file_;
    Checksum checksum_;
};

} // namespace optimal

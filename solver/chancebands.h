// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace optimal {

// A state's chances, a need each, fall as the need grows: from a run of
// needs met for sure, through a band, to needs never met. Only the band is
// kept; in the compact form, the runs next to it that are too near
// certainty or never to tell in 16 bits are counted too, so that they read
// as neither.
struct ChanceBand {
    const void *values = nullptr;
    std::uint16_t sure = 0;   // the first needs, met for sure
    std::uint16_t almost = 0; // then nearly sure
    std::uint16_t length = 0; // then the band kept
    std::uint16_t tiny = 0;   // then nearly never; after them never

    int bandStart() const { return sure + almost; }
    int end() const { return bandStart() + length + tiny; }
};

// The bands of every state, kept in large blocks of memory rather than one
// allocation each, in one of two forms. Exact: doubles, as worked out.
// Compact: shares of the whole in 16 bits, to 1/131070 or some 8e-6, far
// below the tenth of a percent the game shows, so that the whole game's
// table takes a few hundred megabytes rather than gigabytes. There every
// need given is one that can be met, since the compact chances come from
// floats, which make the chances of the highest needs none; and only a
// chance certain to the last bit is kept as certain.
class ChanceBands {
public:
    enum class Form { Exact, Compact };
    using Share = std::uint16_t;
    static constexpr double Whole = 65535.0;
    // What a chance too near never to tell reads as, and one too near
    // certainty less: within half a share of it either way.
    static constexpr double Tiny = 0.25 / Whole;

    explicit ChanceBands(Form form) : form_(form) {}

    Form form() const { return form_; }
    std::size_t bytesEach() const { return form_ == Form::Exact ? sizeof(double) : sizeof(Share); }

    // Room taken a block at a time by one thread, which keeps its bands in it.
    class Room {
    public:
        explicit Room(ChanceBands &bands) : bands_(bands) {}
        void *take(std::size_t bytes);

    private:
        ChanceBands &bands_;
        std::byte *free_ = nullptr;
        std::size_t left_ = 0;
    };

    // The band of the chances of the needs from 0 to count - 1, clamped
    // to certainty and to never, kept in the room; after them never.
    template <typename Number>
    ChanceBand keep(const Number *chances, int count, Room &room) const;
    double at(const ChanceBand &band, int need) const;
    // The first count needs' chances.
    template <typename Number>
    void copyTo(const ChanceBand &band, Number *into, int count) const;

    std::size_t bytes() const;

private:
    std::byte *newBlock(std::size_t bytes);

    Form form_;
    mutable std::mutex mutex_; // guards the blocks, which the threads share
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t bytes_ = 0;
};

} // namespace optimal

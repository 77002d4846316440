// SPDX-License-Identifier: GPL-3.0-or-later

#include "chancebands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace optimal {

namespace {

// A megabyte a block: a few hundred for the whole game's table.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;

// The clamp keeps the rounded product within 0 to 65535, so the cast to 16 bits cannot wrap. A
// chance of 0.5 gives 32767.5, which rounds away from zero to 32768.
ChanceBands::Share shareOf(double chance)
{
    return static_cast<ChanceBands::Share>(std::lround(std::clamp(chance, 0.0, 1.0) * ChanceBands::Whole));
}

} // namespace

std::byte *ChanceBands::newBlock(std::size_t bytes)
{
    // Allocated before the lock is taken, so that threads wait for each other only while the block
    // is recorded. The bytes start uninitialised.
    auto block = std::make_unique_for_overwrite<std::byte[]>(bytes);
    std::byte *start = block.get();
    const std::lock_guard lock(mutex_);
    // Growing the vector moves only the owning pointers, so addresses already handed out stay
    // valid as long as the ChanceBands lives.
    blocks_.push_back(std::move(block));
    bytes_ += bytes;
    return start;
}

void *ChanceBands::Room::take(std::size_t bytes)
{
    // Rounded up to a multiple of a double's alignment, so that the next piece starts aligned too:
    // with 8-byte alignment, five shares of 10 bytes take 16.
    bytes = (bytes + alignof(double) - 1) / alignof(double) * alignof(double);
    if (bytes > left_) {
        // What was left of the old block is given up. A request larger than BlockBytes gets a
        // block of its own size.
        left_ = std::max(bytes, BlockBytes);
        free_ = bands_.newBlock(left_);
    }
    void *taken = free_;
    free_ += bytes;
    left_ -= bytes;
    return taken;
}

std::size_t ChanceBands::bytes() const
{
    const std::lock_guard lock(mutex_);
    return bytes_;
}

// Expects chances that do not rise with the need, and a count that fits in 16 bits. For example,
// 1, 0.999999, 0.5, 0.000001, 0 in the compact form gives sure 1, almost 1, length 1 and tiny 2;
// the exact form gives sure 1 and length 3, dropping the last 0.
template <typename Number>
ChanceBand ChanceBands::keep(const Number *chances, int count, Room &room) const
{
    const bool compact = form_ == Form::Compact;
    const auto chance = [&](int need) { return std::clamp(static_cast<double>(chances[need]), 0.0, 1.0); };
    int sure = 0;
    while (sure < count && chance(sure) >= 1.0)
        ++sure;
    int end = count;
    while (!compact && end > sure && chance(end - 1) <= 0.0)
        --end;
    int almost = sure;
    int tiny = end;
    if (compact) {
        while (almost < end && shareOf(chance(almost)) == Share(Whole))
            ++almost;
        while (tiny > almost && shareOf(chance(tiny - 1)) == 0)
            --tiny;
    }
    ChanceBand band;
    band.sure = static_cast<std::uint16_t>(sure);
    band.almost = static_cast<std::uint16_t>(almost - sure);
    band.length = static_cast<std::uint16_t>(tiny - almost);
    band.tiny = static_cast<std::uint16_t>(end - tiny);
    // With no band the values stay null; the readers look at them only within the length.
    if (band.length == 0)
        return band;
    void *values = room.take(static_cast<std::size_t>(band.length) * bytesEach());
    for (int need = almost; need < tiny; ++need) {
        if (compact)
            static_cast<Share *>(values)[need - almost] = std::clamp<Share>(shareOf(chance(need)), 1, Share(Whole) - 1);
        else
            static_cast<double *>(values)[need - almost] = chance(need);
    }
    band.values = values;
    return band;
}

double ChanceBands::at(const ChanceBand &band, int need) const
{
    if (need < band.sure)
        return 1.0;
    if (need < band.bandStart())
        return 1.0 - Tiny;
    // With sure 3, almost 2, length 4 and tiny 1, need 6 reads value 1, need 9 reads Tiny and need
    // 10 reads 0.
    const int within = need - band.bandStart();
    if (within < band.length)
        return form_ == Form::Exact ? static_cast<const double *>(band.values)[within] : static_cast<const Share *>(band.values)[within] / Whole;
    return need < band.end() ? Tiny : 0.0;
}

template <typename Number>
void ChanceBands::copyTo(const ChanceBand &band, Number *into, int count) const
{
    // Fills from the current need up to the run's end, cut at count; an empty run leaves the need
    // where it was. The runs must therefore be written in rising order.
    const auto runTo = [&](int end, Number value, int &from) {
        const int to = std::min(end, count);
        if (from < to)
            std::fill(into + from, into + to, value);
        from = std::max(from, to);
    };
    int need = 0;
    runTo(band.sure, Number(1), need);
    runTo(band.bandStart(), Number(1.0 - Tiny), need);
    const int bandEnd = std::min(band.bandStart() + band.length, count);
    const int start = band.bandStart();
    if (form_ == Form::Exact) {
        const auto *values = static_cast<const double *>(band.values);
        for (; need < bandEnd; ++need)
            into[need] = static_cast<Number>(values[need - start]);
    } else {
        const auto *values = static_cast<const Share *>(band.values);
        for (; need < bandEnd; ++need)
            into[need] = static_cast<Number>(values[need - start] / Whole);
    }
    runTo(band.end(), Number(Tiny), need);
    runTo(count, Number(0), need);
}

// The template bodies are in this source, so other sources can link only to the number types
// instantiated here.
template ChanceBand ChanceBands::keep(const float *, int, Room &) const;
template ChanceBand ChanceBands::keep(const double *, int, Room &) const;
template void ChanceBands::copyTo(const ChanceBand &, float *, int) const;
template void ChanceBands::copyTo(const ChanceBand &, double *, int) const;

} // namespace optimal

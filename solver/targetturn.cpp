// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetturn.h"

#include "processorpath.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>


namespace optimal {

namespace {

template <typename Number>
using Turn = TargetChances::Turn<Number>;

// The tile goes through the whole turn a strip of needs at a time, so that
// every keep's row of the strip, the whole turn's work on it, stays in the
// processor's nearest cache.

// The compiler does not make its best vector instructions of these loops by
// itself, so they are written for its vector type, as wide as the
// registers of the processor's path (processorpath.h). A strip is 64 bytes
// of needs, two vectors on AVX2 and four on the baseline, so that each
// walk's step over the keep graph does as much work on either. Each need
// goes through the same steps on every path, so the paths give the same
// chances to the last bit.
template <typename Number, std::size_t Bytes>
struct VectorOf {
    using Type [[gnu::vector_size(Bytes)]] = Number;
};

template <typename Number, std::size_t Bytes>
using Vector = typename VectorOf<Number, Bytes>::Type;

template <typename Number, std::size_t Bytes>
constexpr int VectorLength = static_cast<int>(Bytes / sizeof(Number));

constexpr std::size_t StripBytes = 64;

template <std::size_t Bytes>
constexpr int Parts = static_cast<int>(StripBytes / Bytes);

template <typename Number, std::size_t Bytes>
constexpr int Strip = Parts<Bytes> * VectorLength<Number, Bytes>;

template <typename Number, std::size_t Bytes>
constexpr int StripsInTile = Turn<Number>::Tile / Strip<Number, Bytes>;

// The keep graph as flat lists of the places of keeps' rows among a strip's
// rows, made once, for the walks over it. Going up, the keeps of a size
// depend only on those of one die less, so each size's keeps go in runs of
// those with as many keeps of one die less: each run's steps are alike, and
// the processor foresees its branches.
template <typename Number, std::size_t Bytes>
struct KeepGraph {
    using Place = std::uint16_t;

    // Each keep of the run and then its keeps of one die less.
    struct Run {
        int smallerKeeps = 0;
        std::vector<Place> keeps;
    };

    explicit KeepGraph(const KeepSpace &space)
        : keeps(space.keepCount()), firstThrow(space.firstThrow())
    {
        for (int keep = 0; keep < firstThrow; ++keep) {
            std::array<Place, game::HighestFace> more{};
            for (int face = game::LowestFace; face <= game::HighestFace; ++face)
                more[static_cast<std::size_t>(face - 1)] = placeOf(space.withFace(keep, face));
            bigger.push_back(more);
        }
        for (int size = 0; size <= game::DiceCount; ++size) {
            for (int smallerKeeps = 0; smallerKeeps <= game::DiceCount; ++smallerKeeps)
                addRun(space, size, smallerKeeps);
        }
        for (int thrown = firstThrow; thrown < keeps; ++thrown)
            chanceOfThrow.push_back(space.chanceOfThrow(thrown));
    }

    // Every keep space is the same, so the first one asked for stands for all.
    static const KeepGraph &of(const KeepSpace &space)
    {
        static const KeepGraph graph(space);
        return graph;
    }

    int keeps;
    int firstThrow;
    std::vector<std::array<Place, game::HighestFace>> bigger; // each keep's with one die more of each face
    std::vector<Run> upwards;                                // smallest keeps first
    std::vector<double> chanceOfThrow;                       // by throw

private:
    static Place placeOf(int keep) { return static_cast<Place>(keep * Strip<Number, Bytes>); }

    void addRun(const KeepSpace &space, int size, int smallerKeeps)
    {
        Run run{smallerKeeps, {}};
        for (int keep = 0; keep < keeps; ++keep) {
            const std::span<const int> smaller = space.smallerKeeps(keep);
            if (space.size(keep) != size || static_cast<int>(smaller.size()) != smallerKeeps)
                continue;
            run.keeps.push_back(placeOf(keep));
            for (const int fewer : smaller)
                run.keeps.push_back(placeOf(fewer));
        }
        if (!run.keeps.empty())
            upwards.push_back(std::move(run));
    }
};

// Copied, not cast, as the rows are the turn's numbers.
template <typename Needs, typename Number>
[[gnu::always_inline]] inline void load(Needs &needs, const Number *chances)
{
    std::memcpy(&needs, chances, sizeof needs);
}

template <typename Needs, typename Number>
[[gnu::always_inline]] inline void store(Number *chances, const Needs &needs)
{
    std::memcpy(chances, &needs, sizeof needs);
}

// In place, so that no vector is passed by value out of its path's code.
template <typename Chances>
[[gnu::always_inline]] inline void keepSmaller(Chances &least, const Chances &other)
{
    least = other < least ? other : least;
}

template <typename Chances>
[[gnu::always_inline]] inline void keepLarger(Chances &most, const Chances &other)
{
    most = other > most ? other : most;
}

// A mean of chances not all certain is not certain, whatever its sum's
// rounding: at most the number just below one.
template <typename Number>
constexpr Number OneBelow = Number(1) - std::numeric_limits<Number>::epsilon() / 2;

template <typename Needs, typename Number>
[[gnu::always_inline]] inline void takeLarger(Needs &most, const Number *chances)
{
    Needs other;
    load(other, chances);
    most = other > most ? other : most;
}

// The rows of one strip, a keep after another.
template <typename Number, std::size_t Bytes>
struct StripRows {
    Number *first;

    Number *operator[](int keep) const { return first + static_cast<std::ptrdiff_t>(keep) * Strip<Number, Bytes>; }
    Number *at(typename KeepGraph<Number, Bytes>::Place place) const { return first + place; }
};

// The strip's rows take the start of the turn's best rows, aligned for the
// vector type, so that no row's load spans two cache lines.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline StripRows<Number, Bytes> stripRows(std::vector<Number> &best)
{
    void *room = best.data();
    std::size_t space = best.size() * sizeof(Number);
    return {static_cast<Number *>(std::align(sizeof(Vector<Number, Bytes>), sizeof(Vector<Number, Bytes>), room, space))};
}

// The throw recorded in the category that gives each need its best chance.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void record(const KeepGraph<Number, Bytes> &graph, const Turn<Number> &turn, int from, StripRows<Number, Bytes> rows)
{
    constexpr int Length = VectorLength<Number, Bytes>;
    const Number *const *records = turn.recordRows.data();
    for (int thrown = graph.firstThrow; thrown < graph.keeps; ++thrown) {
        std::array<Vector<Number, Bytes>, Parts<Bytes>> most;
        for (int part = 0; part < Parts<Bytes>; ++part)
            load(most[static_cast<std::size_t>(part)], records[0] + from + part * Length);
        for (int category = 1; category < turn.open; ++category) {
            for (int part = 0; part < Parts<Bytes>; ++part)
                takeLarger(most[static_cast<std::size_t>(part)], records[category] + from + part * Length);
        }
        for (int part = 0; part < Parts<Bytes>; ++part)
            store(rows[thrown] + part * Length, most[static_cast<std::size_t>(part)]);
        records += turn.open;
    }
}

// The mean of the keeps with one die more, for the needs of one vector from
// the one given in the strip.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void meanOfMore(const std::array<typename KeepGraph<Number, Bytes>::Place, game::HighestFace> &more, StripRows<Number, Bytes> rows, int at, Number *mean, Number *kept)
{
    constexpr Number OneFace = Number(1) / game::HighestFace;
    Vector<Number, Bytes> one, two, three, four, five, six;
    load(one, rows.at(more[0]) + at);
    load(two, rows.at(more[1]) + at);
    load(three, rows.at(more[2]) + at);
    load(four, rows.at(more[3]) + at);
    load(five, rows.at(more[4]) + at);
    load(six, rows.at(more[5]) + at);
    const Vector<Number, Bytes> sum = (one + two + three + four + five + six) * OneFace;
    Vector<Number, Bytes> least = one;
    keepSmaller(least, two);
    keepSmaller(least, three);
    keepSmaller(least, four);
    keepSmaller(least, five);
    keepSmaller(least, six);
    // Certain only where the least is: the number below one is the largest
    // a chance that is not certain can be.
    Vector<Number, Bytes> highest = Vector<Number, Bytes>{} + OneBelow<Number>;
    keepLarger(highest, least);
    Vector<Number, Bytes> chances = sum;
    keepSmaller(chances, highest);
    store(mean + at, chances);
    if constexpr (Turn<Number>::KeepsKept)
        store(kept + at, chances);
}

// Each keep's chances before a throw, the mean of the keeps with one die
// more, kept also in the turn's rows of keeps from the strip's start where
// they are kept. The
// keeps with one die more come first in the walk, and their rows are what
// the walk left there.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void fillKeeps(const KeepGraph<Number, Bytes> &graph, StripRows<Number, Bytes> rows, std::vector<Number> &keeps, int stripStart)
{
    for (int keep = graph.firstThrow - 1; keep >= 0; --keep) {
        const auto &more = graph.bigger[static_cast<std::size_t>(keep)];
        Number *kept = Turn<Number>::row(keeps, keep) + stripStart;
        for (int part = 0; part < Parts<Bytes>; ++part)
            meanOfMore(more, rows, part * VectorLength<Number, Bytes>, rows[keep], kept);
    }
}

// The best within a keep, for the needs of one vector from the one given.
template <int SmallerKeeps, typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void bestOfKeep(const typename KeepGraph<Number, Bytes>::Place *keep, StripRows<Number, Bytes> rows, int at)
{
    Vector<Number, Bytes> most;
    load(most, rows.at(keep[0]) + at);
    for (int smaller = 1; smaller <= SmallerKeeps; ++smaller)
        takeLarger(most, rows.at(keep[smaller]) + at);
    store(rows.at(keep[0]) + at, most);
}

// The best keep within each keep of a run: the keep itself, or the best
// within each keep of one die less, which comes before it in the walk.
template <int SmallerKeeps, typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void bestWithinRun(const typename KeepGraph<Number, Bytes>::Run &run, StripRows<Number, Bytes> rows)
{
    for (const auto *keep = run.keeps.data(); keep != run.keeps.data() + run.keeps.size(); keep += 1 + SmallerKeeps) {
        for (int part = 0; part < Parts<Bytes>; ++part)
            bestOfKeep<SmallerKeeps>(keep, rows, part * VectorLength<Number, Bytes>);
    }
}

// Each run with its count of keeps of one die less known to the compiler.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void bestWithin(const KeepGraph<Number, Bytes> &graph, StripRows<Number, Bytes> rows)
{
    for (const typename KeepGraph<Number, Bytes>::Run &run : graph.upwards) {
        switch (run.smallerKeeps) {
        case 0:
            break;
        case 1:
            bestWithinRun<1>(run, rows);
            break;
        case 2:
            bestWithinRun<2>(run, rows);
            break;
        case 3:
            bestWithinRun<3>(run, rows);
            break;
        case 4:
            bestWithinRun<4>(run, rows);
            break;
        default:
            bestWithinRun<game::DiceCount>(run, rows);
            break;
        }
    }
}

// A strip's chances in doubles: twice the vectors for floats.
template <typename Number, std::size_t Bytes>
using Sums = std::array<Vector<double, Bytes>, Parts<Bytes> * sizeof(double) / sizeof(Number)>;

// A vector of floats' chances added to two of doubles, its lower and its
// higher half.
template <std::size_t Bytes>
[[gnu::always_inline]] inline void addShare(Vector<double, Bytes> &low, Vector<double, Bytes> &high, double share, const Vector<float, Bytes> &chances)
{
    using Doubles = Vector<double, Bytes>;
    if constexpr (VectorLength<float, Bytes> == 8) {
        low += share * __builtin_convertvector(__builtin_shufflevector(chances, chances, 0, 1, 2, 3), Doubles);
        high += share * __builtin_convertvector(__builtin_shufflevector(chances, chances, 4, 5, 6, 7), Doubles);
    } else {
        static_assert(VectorLength<float, Bytes> == 4);
        low += share * __builtin_convertvector(__builtin_shufflevector(chances, chances, 0, 1), Doubles);
        high += share * __builtin_convertvector(__builtin_shufflevector(chances, chances, 2, 3), Doubles);
    }
}

// The part's chances added to the strip's sums by their share.
template <std::size_t Bytes>
[[gnu::always_inline]] inline void addShare(Sums<float, Bytes> &sums, int part, double share, const Vector<float, Bytes> &chances)
{
    addShare<Bytes>(sums[static_cast<std::size_t>(2 * part)], sums[static_cast<std::size_t>(2 * part + 1)], share, chances);
}

template <std::size_t Bytes>
[[gnu::always_inline]] inline void addShare(Sums<double, Bytes> &sums, int part, double share, const Vector<double, Bytes> &chances)
{
    sums[static_cast<std::size_t>(part)] += share * chances;
}

template <typename Chances>
[[gnu::always_inline]] inline void takeBounds(Chances &least, Chances &most, const Chances &chances)
{
    least = chances < least ? chances : least;
    most = chances > most ? chances : most;
}

// The mean of the throws by their chances, in doubles. A mean lies within
// its parts, so it is kept there: where every throw meets the need for
// sure, or none does, so does the turn, whatever the sum's rounding; and
// where one does not, nor does the turn.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void startOfTurn(const KeepGraph<Number, Bytes> &graph, StripRows<Number, Bytes> rows, double *start)
{
    constexpr int Length = VectorLength<Number, Bytes>;
    Sums<Number, Bytes> sums{};
    std::array<Vector<Number, Bytes>, Parts<Bytes>> least;
    std::array<Vector<Number, Bytes>, Parts<Bytes>> most{};
    least.fill(Vector<Number, Bytes>{} + Number(1));
    for (int thrown = graph.firstThrow; thrown < graph.keeps; ++thrown) {
        const double share = graph.chanceOfThrow[static_cast<std::size_t>(thrown - graph.firstThrow)];
        for (int part = 0; part < Parts<Bytes>; ++part) {
            Vector<Number, Bytes> chances;
            load(chances, rows[thrown] + part * Length);
            addShare<Bytes>(sums, part, share, chances);
            takeBounds(least[static_cast<std::size_t>(part)], most[static_cast<std::size_t>(part)], chances);
        }
    }
    std::array<double, Strip<Number, Bytes>> sum;
    std::memcpy(sum.data(), sums.data(), sizeof sum);
    for (int need = 0; need < Strip<Number, Bytes>; ++need) {
        const Number lowest = least[static_cast<std::size_t>(need / Length)][need % Length];
        const Number highestPart = most[static_cast<std::size_t>(need / Length)][need % Length];
        const double highest = lowest < Number(1) ? std::min(double(highestPart), OneBelow<double>) : double(highestPart);
        start[need] = std::clamp(sum[static_cast<std::size_t>(need)], double(lowest), highest);
    }
}

// Backwards through the turn: the third throw recorded, then the keeps
// before it and the best of them after the second throw, then the keeps
// before that and the best after the first, then the first throw. Each
// step writes a keep's row over the one it no longer needs.
template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void turnStrip(const KeepGraph<Number, Bytes> &graph, Turn<Number> &turn, int from, int stripStart, StripRows<Number, Bytes> rows)
{
    record(graph, turn, from + stripStart, rows);
    fillKeeps(graph, rows, turn.keepsBeforeThird, stripStart);
    bestWithin(graph, rows);
    fillKeeps(graph, rows, turn.keepsBeforeSecond, stripStart);
    bestWithin(graph, rows);
    startOfTurn(graph, rows, turn.start.data() + from + stripStart);
}

template <typename Number, std::size_t Bytes>
[[gnu::always_inline]] inline void turnTile(const KeepSpace &space, Turn<Number> &turn, int from)
{
    const KeepGraph<Number, Bytes> &graph = KeepGraph<Number, Bytes>::of(space);
    const StripRows<Number, Bytes> rows = stripRows<Number, Bytes>(turn.best);
    for (int strip = 0; strip < StripsInTile<Number, Bytes>; ++strip)
        turnStrip(graph, turn, from, strip * Strip<Number, Bytes>, rows);
}

} // namespace

void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<float> &turn, int from)
{
    onProcessorPath([&](auto path) { turnTile<float, decltype(path)::registerBytes>(space, turn, from); });
}

void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<double> &turn, int from)
{
    onProcessorPath([&](auto path) { turnTile<double, decltype(path)::registerBytes>(space, turn, from); });
}

} // namespace optimal

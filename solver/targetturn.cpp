// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetturn.h"

#include <algorithm>
#include <array>
#include <limits>

// The turn's sums and maxima over whole tiles take nearly all the time:
// where the processor has wider vectors, they are used.
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_VECTORS
#endif

namespace optimal {

namespace {

// Each step is a tile of needs wide, known to the compiler, so each loop is
// a few vector instructions.
template <typename Number>
using Turn = TargetChances::Turn<Number>;

template <typename Number>
constexpr int Tile = Turn<Number>::Tile;

template <typename Number>
[[gnu::always_inline]] inline Number larger(Number one, Number other)
{
    return other > one ? other : one;
}

template <typename Number>
[[gnu::always_inline]] inline Number smaller(Number one, Number other)
{
    return other < one ? other : one;
}

// A mean of chances not all certain is not certain, whatever its sum's
// rounding: at most the number just below one.
template <typename Number>
constexpr Number OneBelow = Number(1) - std::numeric_limits<Number>::epsilon() / 2;

// Rows go through six at a time, the last six filled up with the last row.
template <typename Number>
using SixRows = std::array<const Number *, 6>;

template <typename Number>
[[gnu::always_inline]] inline SixRows<Number> sixRows(const Number *const *rows, int count, int &at, int from)
{
    SixRows<Number> six{};
    for (const Number *&row : six)
        row = rows[std::min(at++, count - 1)] + from;
    return six;
}

template <typename Number>
[[gnu::always_inline]] inline void bestOfSix(Number *best, const SixRows<Number> &rows, bool keepBest)
{
    const Number *__restrict one = rows[0];
    const Number *__restrict two = rows[1];
    const Number *__restrict three = rows[2];
    const Number *__restrict four = rows[3];
    const Number *__restrict five = rows[4];
    const Number *__restrict six = rows[5];
    for (int need = 0; need < Tile<Number>; ++need) {
        const Number most = larger(larger(larger(one[need], two[need]), larger(three[need], four[need])), larger(five[need], six[need]));
        best[need] = keepBest ? larger(best[need], most) : most;
    }
}

// The most of the rows, need by need, from the need given in each, and of
// the best so far where it is kept.
template <typename Number>
[[gnu::always_inline]] inline void bestOfRows(Number *best, const Number *const *rows, int count, int from, bool keepBest = false)
{
    int at = 0;
    bestOfSix(best, sixRows(rows, count, at, from), keepBest);
    while (at < count)
        bestOfSix(best, sixRows(rows, count, at, from), true);
}

template <typename Number>
[[gnu::always_inline]] inline void meanOfSix(Number *__restrict mean, const std::array<const Number *, game::HighestFace> &rows)
{
    constexpr Number OneFace = Number(1) / game::HighestFace;
    const Number *__restrict one = rows[0];
    const Number *__restrict two = rows[1];
    const Number *__restrict three = rows[2];
    const Number *__restrict four = rows[3];
    const Number *__restrict five = rows[4];
    const Number *__restrict six = rows[5];
    for (int need = 0; need < Tile<Number>; ++need) {
        const Number sum = (one[need] + two[need] + three[need] + four[need] + five[need] + six[need]) * OneFace;
        const Number least = smaller(smaller(smaller(one[need], two[need]), smaller(three[need], four[need])), smaller(five[need], six[need]));
        mean[need] = least < Number(1) ? smaller(sum, OneBelow<Number>) : sum;
    }
}

// The throw recorded in the category that gives each need its best chance.
template <typename Number>
[[gnu::always_inline]] inline void record(const KeepSpace &space, Turn<Number> &turn, int from)
{
    const int throws = space.keepCount() - space.firstThrow();
    for (int thrown = 0; thrown < throws; ++thrown)
        bestOfRows(Turn<Number>::row(turn.keepsBeforeThird, space.firstThrow() + thrown), turn.recordRows.data() + static_cast<std::ptrdiff_t>(thrown) * turn.open, turn.open, from);
}

// Each keep's chances before a throw: the mean of the keeps with one die
// more, the throws' rows read from where they are.
template <typename Number>
[[gnu::always_inline]] inline void fillKeeps(const KeepSpace &space, std::vector<Number> &keeps, std::vector<Number> &throws)
{
    for (int keep = space.firstThrow() - 1; keep >= 0; --keep) {
        std::array<const Number *, game::HighestFace> more{};
        for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
            const int bigger = space.withFace(keep, face);
            more[static_cast<std::size_t>(face - 1)] = Turn<Number>::row(bigger >= space.firstThrow() ? throws : keeps, bigger);
        }
        meanOfSix(Turn<Number>::row(keeps, keep), more);
    }
}

// The best keep within each keep: the keep itself, or the best within each
// keep of one die less. The throws' own rows are read from where they are,
// which may be the best rows themselves.
template <typename Number>
[[gnu::always_inline]] inline void bestWithin(const KeepSpace &space, std::vector<Number> &best, std::vector<Number> &keeps, std::vector<Number> &throws)
{
    for (int keep = 0; keep < space.keepCount(); ++keep) {
        Number *chances = Turn<Number>::row(best, keep);
        const Number *own = Turn<Number>::row(keep >= space.firstThrow() ? throws : keeps, keep);
        std::array<const Number *, game::HighestFace + 1> rows{};
        int count = 0;
        if (own != chances)
            rows[static_cast<std::size_t>(count++)] = own;
        for (const int smaller : space.smallerKeeps(keep))
            rows[static_cast<std::size_t>(count++)] = Turn<Number>::row(best, smaller);
        bestOfRows(chances, rows.data(), count, 0, own == chances);
    }
}

// The mean of the throws by their chances, in doubles. A mean lies within
// its parts, so it is kept there: where every throw meets the need for
// sure, or none does, so does the turn, whatever the sum's rounding; and
// where one does not, nor does the turn.
template <typename Number>
[[gnu::always_inline]] inline void startOfTurn(const KeepSpace &space, Turn<Number> &turn, int from)
{
    double *__restrict sum = turn.start.data() + from;
    std::array<Number, Tile<Number>> least;
    std::array<Number, Tile<Number>> most;
    std::fill(sum, sum + Tile<Number>, 0.0);
    least.fill(Number(1));
    most.fill(Number(0));
    for (int thrown = space.firstThrow(); thrown < space.keepCount(); ++thrown) {
        const Number *__restrict chances = Turn<Number>::row(turn.best, thrown);
        const double share = space.chanceOfThrow(thrown);
#pragma GCC unroll 1
        for (int need = 0; need < Tile<Number>; ++need) {
            const Number chance = chances[need];
            const auto at = static_cast<std::size_t>(need);
            sum[need] += share * static_cast<double>(chance);
            least[at] = chance < least[at] ? chance : least[at];
            most[at] = chance > most[at] ? chance : most[at];
        }
    }
    for (int need = 0; need < Tile<Number>; ++need) {
        const auto at = static_cast<std::size_t>(need);
        const double highest = least[at] < Number(1) ? std::min(double(most[at]), OneBelow<double>) : double(most[at]);
        sum[need] = std::clamp(sum[need], double(least[at]), highest);
    }
}

// Backwards through the turn: the third throw recorded, then the keeps
// before it and the best of them after the second throw, then the keeps
// before that and the best after the first, then the first throw. Every row
// is written before it is read.
template <typename Number>
[[gnu::always_inline]] inline void turnTile(const KeepSpace &space, Turn<Number> &turn, int from)
{
    record(space, turn, from);
    fillKeeps(space, turn.keepsBeforeThird, turn.keepsBeforeThird);
    bestWithin(space, turn.best, turn.keepsBeforeThird, turn.keepsBeforeThird);
    fillKeeps(space, turn.keepsBeforeSecond, turn.best);
    bestWithin(space, turn.best, turn.keepsBeforeSecond, turn.best);
    startOfTurn(space, turn, from);
}

} // namespace

WIDER_VECTORS void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<float> &turn, int from)
{
    turnTile(space, turn, from);
}

WIDER_VECTORS void workOutTurnTile(const KeepSpace &space, TargetChances::Turn<double> &turn, int from)
{
    turnTile(space, turn, from);
}

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver.h"

#include "checksum.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <thread>

namespace optimal {

namespace {

constexpr int UpperCategories = 6;
constexpr Solver::Filled AllFilled = (1u << game::CategoryCount) - 1;
constexpr int UpperCap = game::ScoreSheet::BonusThreshold;

int capped(int upper)
{
    return std::min(upper, UpperCap);
}

bool isUpperCategory(int category)
{
    return category < UpperCategories;
}

} // namespace

Solver::Solver(unsigned threads, const Progress &progress, std::stop_token stop) : Solver()
{
    for (int points = 0; points < UpperStates; ++points)
        at(AllFilled, points) = points >= UpperCap ? static_cast<float>(game::ScoreSheet::BonusScore) : 0.0f;
    std::size_t solved = 0;
    for (int filledCount = game::CategoryCount - 1; filledCount >= 0; --filledCount) {
        solved += solveLayer(filledCount, std::max(1u, threads), stop);
        if (stop.stop_requested())
            throw Stopped();
        if (progress)
            progress(static_cast<double>(solved) / AllFilled);
    }
}

// What every turn needs: the throws' scores, face counts and chances, and
// the upper points that can be reached.
Solver::Solver() : values_(static_cast<std::size_t>(AllFilled + 1) * UpperStates, 0.0f), bases_(AllFilled + 1, 0.0)
{
    const KeepSpace &space = KeepSpace::instance();
    throwCount_ = space.keepCount() - space.firstThrow();
    const auto throws = static_cast<std::size_t>(throwCount_);
    scores_.assign(game::CategoryCount * throws, 0.0);
    faceCounts_.assign(game::HighestFace * throws, 0);
    for (std::size_t index = 0; index < throws; ++index) {
        const int thrown = space.firstThrow() + static_cast<int>(index);
        for (int category = 0; category < game::CategoryCount; ++category)
            scores_[static_cast<std::size_t>(category) * throws + index] = game::sheetRow(game::rowOf(category)).score(space.facesOf(thrown));
        for (int face = game::LowestFace; face <= game::HighestFace; ++face)
            faceCounts_[static_cast<std::size_t>(face - 1) * throws + index] = space.counts(thrown)[static_cast<std::size_t>(face)];
        chances_.push_back(space.chanceOfThrow(thrown));
    }

    reachable_.assign((1u << UpperCategories) * UpperStates, false);
    reachable_[0] = true;
    for (unsigned upperFilled = 1; upperFilled < (1u << UpperCategories); ++upperFilled) {
        const int last = std::countr_zero(upperFilled);
        const unsigned before = upperFilled & ~(1u << last);
        const int face = last + 1;
        for (int points = 0; points < UpperStates; ++points) {
            if (!reachable_[before * UpperStates + static_cast<unsigned>(points)])
                continue;
            for (int count = 0; count <= game::DiceCount; ++count)
                reachable_[upperFilled * UpperStates + static_cast<unsigned>(capped(points + count * face))] = true;
        }
    }

    for (unsigned upperFilled = 0; upperFilled < (1u << UpperCategories); ++upperFilled) {
        for (int points = 0; points < UpperStates; ++points) {
            if (reachable_[upperFilled * UpperStates + static_cast<unsigned>(points)])
                laneCount_[upperFilled] = static_cast<std::size_t>(points) + 1;
        }
    }
}

// A change of any rule, the bonus or the table's layout changes this.
std::uint64_t Solver::rulesVersion() const
{
    Checksum checksum;
    checksum.add(scores_.data(), scores_.size() * sizeof(double));
    const std::array<int, 4> facts = {game::ScoreSheet::BonusThreshold, game::ScoreSheet::BonusScore, game::CategoryCount, UpperStates};
    checksum.add(facts.data(), sizeof facts);
    return checksum.value();
}

double Solver::valueOf(Filled filled, int upperPoints) const
{
    if (filled == AllFilled)
        return bases_[filled] + at(filled, capped(upperPoints));
    std::vector<double> scratch;
    double value = 0.0;
    turn(filled, capped(upperPoints), 1, tableRows(), scratch, &value);
    return value;
}

// The start of the game, in double precision two turns deep: the states
// after the first turn are worked out again from the table too, so that the
// float's rounding of their values does not reach the start value.
double Solver::startValue() const
{
    std::vector<double> scratch;
    std::vector<std::array<double, UpperStates>> afterFirstTurn(game::CategoryCount);
    for (int category = 0; category < game::CategoryCount; ++category) {
        const auto filled = static_cast<Filled>(1u << category);
        turn(filled, 0, laneCount_[filled & ((1u << UpperCategories) - 1)], tableRows(), scratch, afterFirstTurn[static_cast<std::size_t>(category)].data());
    }
    const auto rows = [&](Filled filled) {
        return StateRow<double>{afterFirstTurn[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(filled)))].data(), 0.0};
    };
    double value = 0.0;
    turn(0, 0, 1, rows, scratch, &value);
    return value;
}

std::vector<Solver::Choice> Solver::choices(Filled filled, int upperPoints, int throwsMade, const game::Faces &faces) const
{
    if (filled == AllFilled || throwsMade < 1 || throwsMade > 3)
        throw std::invalid_argument("No throw is made in this state.");
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!game::isFace(faces[die]))
            throw std::invalid_argument("A die shows no face.");
    }
    const int upper = capped(upperPoints);
    std::vector<Choice> choices;
    for (int category = 0; category < game::CategoryCount; ++category) {
        const auto bit = static_cast<Filled>(1u << category);
        if (filled & bit)
            continue;
        const int row = game::rowOf(category);
        const int points = game::sheetRow(row).score(faces);
        const int nextUpper = isUpperCategory(category) ? capped(upper + points) : upper;
        choices.push_back({std::nullopt, row, points, points + stored(static_cast<Filled>(filled | bit), nextUpper)});
    }
    if (throwsMade < 3)
        addKeeps(filled, upper, 3 - throwsMade, KeepSpace::countsOf(faces), choices);
    std::stable_sort(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) { return a.value > b.value; });
    return choices;
}

// Every keep within the throw that throws a die again, at what it is worth
// with the throws still to come.
void Solver::addKeeps(Filled filled, int upper, int throwsToCome, const KeepSpace::Counts &thrown, std::vector<Choice> &choices) const
{
    const KeepSpace &space = KeepSpace::instance();
    std::vector<double> worth(static_cast<std::size_t>(space.firstThrow()));
    std::vector<double> scratch;
    double value = 0.0;
    turn(filled, upper, 1, tableRows(), scratch, &value, [&](int toCome, const double *expected, double shift) {
        if (toCome == throwsToCome) {
            for (std::size_t keep = 0; keep < worth.size(); ++keep)
                worth[keep] = expected[keep] + shift;
        }
    });
    KeepSpace::Counts keep{};
    const auto addFrom = [&](const auto &self, int face) -> void {
        if (face > game::HighestFace) {
            const int index = space.indexOf(keep);
            if (space.size(index) < game::DiceCount)
                choices.push_back({keep, -1, 0, worth[static_cast<std::size_t>(index)]});
            return;
        }
        for (int count = 0; count <= thrown[static_cast<std::size_t>(face)]; ++count) {
            keep[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(count);
            self(self, face + 1);
        }
    };
    addFrom(addFrom, game::LowestFace);
}

// The states of one layer depend only on the layer below, so its states are
// shared out among the threads.
std::size_t Solver::solveLayer(int filledCount, unsigned threads, const std::stop_token &stop)
{
    std::vector<Filled> layer;
    for (unsigned filled = 0; filled < AllFilled; ++filled) {
        if (std::popcount(filled) == filledCount)
            layer.push_back(static_cast<Filled>(filled));
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        std::vector<float> scratch;
        for (std::size_t index = next++; index < layer.size() && !stop.stop_requested(); index = next++)
            solveFilled(layer[index], scratch);
    };
    std::vector<std::thread> workers;
    for (unsigned thread = 1; thread < threads; ++thread)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    return layer.size();
}

// One turn from the states with these categories filled and the upper
// points firstUpper to firstUpper + lanes - 1: the best record of each final
// throw, then twice the best keep of each throw, then the first throw's
// expectation.
//
// The turn is worked out relative to a baseline for each lane, the rest of
// the game after one of the open categories: the numbers stay small, and so
// do the rounding errors of a float.
template <typename Number, typename Rows, typename Observer>
[[gnu::always_inline]] inline void Solver::turn(Filled filled, int firstUpper, std::size_t lanes, const Rows &rows, std::vector<Number> &scratch, double *values,
                                                 const Observer &observe) const
{
    const KeepSpace &space = KeepSpace::instance();
    const auto keeps = static_cast<std::size_t>(space.keepCount());
    const auto firstThrow = static_cast<std::size_t>(space.firstThrow());
    const auto throws = static_cast<std::size_t>(throwCount_);
    // A throw's row in best holds first what the throw is worth as it
    // stands, then the best keep within it; the smaller keeps have a row in
    // expected too.
    scratch.resize((firstThrow + keeps + game::DiceCount + 1) * lanes);
    Number *expected = scratch.data();
    Number *best = expected + firstThrow * lanes;
    Number *records = best + firstThrow * lanes;
    const auto keepRow = [&](Number *table, int keep) { return table + static_cast<std::size_t>(keep) * lanes; };

    const int firstOpen = std::countr_one(static_cast<unsigned>(filled));
    const auto baseline = rows(static_cast<Filled>(filled | (1u << firstOpen)));
    recordThrows(filled, firstUpper, lanes, rows, baseline, records, best + keeps * lanes);

    const double shift = baseline.base + static_cast<double>(baseline.values[firstUpper]);
    for (int throwsToCome = 1; throwsToCome <= 2; ++throwsToCome) {
        // What each keep is worth before the throw: the mean over the face
        // of the next die.
        for (std::size_t keep = firstThrow; keep-- > 0;) {
            const int *larger = &space.withFace(static_cast<int>(keep), game::LowestFace);
            Number *sum = keepRow(expected, static_cast<int>(keep));
            Number *source = space.size(larger[0]) == game::DiceCount ? best : expected;
            std::copy(keepRow(source, larger[0]), keepRow(source, larger[0]) + lanes, sum);
            for (int face = 1; face < game::HighestFace; ++face) {
                const Number *next = keepRow(source, larger[face]);
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    sum[lane] += next[lane];
            }
            for (std::size_t lane = 0; lane < lanes; ++lane)
                sum[lane] /= Number(6);
        }
        observe(throwsToCome, static_cast<const Number *>(expected), shift);
        // The best keep within each keep, the throws among them.
        for (std::size_t keep = 0; keep < keeps; ++keep) {
            Number *most = keepRow(best, static_cast<int>(keep));
            const Number *own = keep < firstThrow ? keepRow(expected, static_cast<int>(keep)) : most;
            for (const int smaller : space.smallerKeeps(static_cast<int>(keep))) {
                const Number *other = keepRow(best, smaller);
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    most[lane] = std::max(own[lane], other[lane]);
                own = most;
            }
            if (own != most)
                std::copy(own, own + lanes, most);
        }
    }

    // The first throw's expectation, summed in double.
    std::fill(values, values + lanes, 0.0);
    for (std::size_t index = 0; index < throws; ++index) {
        const double chance = chances_[index];
        const Number *record = records + index * lanes;
        for (std::size_t lane = 0; lane < lanes; ++lane)
            values[lane] += chance * static_cast<double>(record[lane]);
    }
    for (std::size_t lane = 0; lane < lanes; ++lane)
        values[lane] += baseline.base + static_cast<double>(baseline.values[static_cast<std::size_t>(firstUpper) + lane]);
}

// The value of recording each throw in the best open category, the rest of
// the game included, less the baseline. An upper category's score is its
// face times the dice that show it, so its six possible values are worked
// out first, into rows.
template <typename Number, typename Rows, typename Baseline>
[[gnu::always_inline]] inline void Solver::recordThrows(Filled filled, int firstUpper, std::size_t lanes, const Rows &rowsOfStates, const Baseline &baseline, Number *records, Number *rows) const
{
    const auto throws = static_cast<std::size_t>(throwCount_);
    std::fill(records, records + throws * lanes, Number(-1000));
    for (int category = 0; category < game::CategoryCount; ++category) {
        const auto bit = static_cast<Filled>(1u << category);
        if (filled & bit)
            continue;
        const auto next = rowsOfStates(static_cast<Filled>(filled | bit));
        const auto *rest = next.values;
        const auto *base = baseline.values + firstUpper;
        const auto offset = Number(next.base - baseline.base);
        if (isUpperCategory(category)) {
            const int face = category + 1;
            for (int count = 0; count <= game::DiceCount; ++count) {
                Number *row = rows + static_cast<std::size_t>(count) * lanes;
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    row[lane] = Number(count * face) + (Number(rest[capped(firstUpper + static_cast<int>(lane) + count * face)]) - Number(base[lane]) + offset);
            }
            const std::uint8_t *counts = &faceCounts_[static_cast<std::size_t>(face - 1) * throws];
            for (std::size_t index = 0; index < throws; ++index) {
                const Number *row = rows + counts[index] * lanes;
                Number *record = records + index * lanes;
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    record[lane] = std::max(record[lane], row[lane]);
            }
        } else {
            const double *score = &scores_[static_cast<std::size_t>(category) * throws];
            for (std::size_t index = 0; index < throws; ++index) {
                const auto points = Number(score[index]);
                Number *record = records + index * lanes;
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    record[lane] = std::max(record[lane], points + (Number(rest[static_cast<std::size_t>(firstUpper) + lane]) - Number(base[lane]) + offset));
            }
        }
    }
}

// Every state with these categories filled at once, one lane for each upper
// points value up to the highest that the filled upper categories can have
// made: the keeps and throws are the same for all of them, so each step works
// on rows of lanes, which the compiler turns into vector instructions for
// the processor at hand.
__attribute__((target_clones("avx2", "default"))) void Solver::solveFilled(Filled filled, std::vector<float> &scratch)
{
    const unsigned upperFilled = filled & ((1u << UpperCategories) - 1);
    const std::size_t lanes = laneCount_[upperFilled];
    std::array<double, UpperStates> values{};
    turn(filled, 0, lanes, tableRows(), scratch, values.data());
    bases_[filled] = values[0];
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        if (reachable_[upperFilled * UpperStates + lane])
            at(filled, static_cast<int>(lane)) = static_cast<float>(values[lane] - values[0]);
    }
}

} // namespace optimal

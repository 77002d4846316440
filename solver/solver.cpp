// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver.h"

#include "checksum.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "lanefigures.h"
#include "processorpath.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cmath>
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
    for (int points = 0; points < UpperStates; ++points) {
        const bool bonus = points >= UpperCap;
        at(AllFilled, points) = bonus ? static_cast<float>(game::ScoreSheet::BonusScore) : 0.0f;
        bonusChances_[indexOf(AllFilled, points)] = bonus ? 1.0f : 0.0f;
    }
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
Solver::Solver()
    : values_(static_cast<std::size_t>(AllFilled + 1) * UpperStates, 0.0f), bases_(AllFilled + 1, 0.0), variances_(values_.size(), 0.0f),
      bonusChances_(values_.size(), 0.0f)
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
    turn<double, false>(filled, capped(upperPoints), 1, tableRows(), scratch, {&value});
    return value;
}

Solver::Risk Solver::riskOf(Filled filled, int upperPoints) const
{
    if (filled == AllFilled)
        return storedRisk(filled, capped(upperPoints));
    std::vector<double> scratch;
    double value = 0.0;
    double variance = 0.0;
    double bonusChance = 0.0;
    turn<double, true>(filled, capped(upperPoints), 1, tableRows(), scratch, {&value, &variance, &bonusChance});
    return {std::sqrt(std::max(variance, 0.0)), bonusChance};
}

Solver::Risk Solver::storedRisk(Filled filled, int upper) const
{
    const std::size_t index = indexOf(filled, upper);
    return {std::sqrt(std::max(static_cast<double>(variances_[index]), 0.0)), static_cast<double>(bonusChances_[index])};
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
        turn<double, false>(filled, 0, laneCount_[filled & ((1u << UpperCategories) - 1)], tableRows(), scratch,
                            {afterFirstTurn[static_cast<std::size_t>(category)].data()});
    }
    const auto rows = [&](Filled filled) {
        return StateRow<double>{afterFirstTurn[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(filled)))].data(), 0.0};
    };
    double value = 0.0;
    turn<double, false>(0, 0, 1, rows, scratch, {&value});
    return value;
}

std::vector<Solver::Choice> Solver::choices(Filled filled, int upperPoints, int throwsMade, const game::Faces &faces) const
{
    checkThrow(filled, throwsMade, faces);
    const int upper = capped(upperPoints);
    std::vector<Choice> choices;
    addRecords(filled, upper, faces, choices);
    if (throwsMade < 3)
        addKeeps(filled, upper, 3 - throwsMade, KeepSpace::countsOf(faces), choices);
    std::stable_sort(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) { return a.value > b.value; });
    return choices;
}

void Solver::checkThrow(Filled filled, int throwsMade, const game::Faces &faces) const
{
    if (filled == AllFilled || throwsMade < 1 || throwsMade > 3)
        throw std::invalid_argument("No throw is made in this state.");
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!game::isFace(faces[die]))
            throw std::invalid_argument("A die shows no face.");
    }
}

// Recording the throw in each open row, at what the rest of the game is
// worth after it.
void Solver::addRecords(Filled filled, int upper, const game::Faces &faces, std::vector<Choice> &choices) const
{
    for (int category = 0; category < game::CategoryCount; ++category) {
        const auto bit = static_cast<Filled>(1u << category);
        if (filled & bit)
            continue;
        const int row = game::rowOf(category);
        const int points = game::sheetRow(row).score(faces);
        const int nextUpper = isUpperCategory(category) ? capped(upper + points) : upper;
        const auto next = static_cast<Filled>(filled | bit);
        choices.push_back({std::nullopt, row, points, points + stored(next, nextUpper), storedRisk(next, nextUpper)});
    }
}

// Every keep within the throw that throws a die again, at what it is worth
// with the throws still to come.
void Solver::addKeeps(Filled filled, int upper, int throwsToCome, const KeepSpace::Counts &thrown, std::vector<Choice> &choices) const
{
    const KeepSpace &space = KeepSpace::instance();
    std::vector<double> worth(static_cast<std::size_t>(space.firstThrow()));
    std::vector<Risk> risks(worth.size());
    std::vector<double> scratch;
    double value = 0.0;
    double variance = 0.0;
    double bonusChance = 0.0;
    // One lane: a keep's row holds its expectation, mean square and bonus
    // chance in turn.
    const auto observe = [&](int toCome, const double *expected, double shift, std::size_t stride) {
        if (toCome != throwsToCome)
            return;
        for (std::size_t keep = 0; keep < worth.size(); ++keep) {
            const double *row = expected + keep * stride;
            worth[keep] = row[0] + shift;
            risks[keep] = {std::sqrt(std::max(row[1] - row[0] * row[0], 0.0)), row[2]};
        }
    };
    turn<double, true>(filled, upper, 1, tableRows(), scratch, {&value, &variance, &bonusChance}, observe);
    space.forEachKeepWithin(thrown, [&](const KeepSpace::Counts &keep, int index) {
        choices.push_back({keep, -1, 0, worth[static_cast<std::size_t>(index)], risks[static_cast<std::size_t>(index)]});
    });
}

Solver::TurnWorth Solver::turnWorth(Filled filled, int upperPoints) const
{
    TurnWorth worth;
    worth.filled = filled;
    worth.upper = capped(upperPoints);
    if (filled == AllFilled)
        return worth;
    std::vector<double> scratch;
    double value = 0.0;
    turn<double, false>(filled, worth.upper, 1, tableRows(), scratch, {&value}, [&](int toCome, const double *expected, double shift, std::size_t) {
        std::vector<double> &keeps = worth.keeps[static_cast<std::size_t>(toCome - 1)];
        keeps.resize(static_cast<std::size_t>(KeepSpace::instance().firstThrow()));
        for (std::size_t keep = 0; keep < keeps.size(); ++keep)
            keeps[keep] = expected[keep] + shift;
    });
    return worth;
}

Solver::Choice Solver::bestChoice(const TurnWorth &turn, int throwsMade, const game::Faces &faces) const
{
    checkThrow(turn.filled, throwsMade, faces);
    std::vector<Choice> records;
    addRecords(turn.filled, turn.upper, faces, records);
    Choice best = *std::max_element(records.begin(), records.end(), [](const Choice &a, const Choice &b) { return a.value < b.value; });
    if (throwsMade < 3) {
        const std::vector<double> &worth = turn.keeps[static_cast<std::size_t>(3 - throwsMade - 1)];
        KeepSpace::instance().forEachKeepWithin(KeepSpace::countsOf(faces), [&](const KeepSpace::Counts &keep, int index) {
            if (worth[static_cast<std::size_t>(index)] > best.value)
                best = {keep, -1, 0, worth[static_cast<std::size_t>(index)], {}};
        });
    }
    return best;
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
//
// Following the risk, each row of lanes is followed by two more of its kind:
// the mean square of the points relative to the baseline, with the variance
// still to come added; and the bonus chance. They take the same choices as
// the expectation, so the variance of a state is its mean square less its
// expectation squared.
template <typename Number, bool Risk, std::size_t RegisterBytes, typename Rows, typename Observer>
[[gnu::always_inline]] inline void Solver::turn(Filled filled, int firstUpper, std::size_t lanes, const Rows &rows, std::vector<Number> &scratch,
                                                 const TurnResult &result, const Observer &observe) const
{
    using Figures = LaneFigures<Number, Risk, RegisterBytes>;
    constexpr std::size_t Step = lanesInPack<Number>;
    assert(lanes % Step == 0); // the lanes come in whole packs
    const KeepSpace &space = KeepSpace::instance();
    const auto keeps = static_cast<std::size_t>(space.keepCount());
    const auto firstThrow = static_cast<std::size_t>(space.firstThrow());
    const auto throws = static_cast<std::size_t>(throwCount_);
    const std::size_t stride = (Risk ? 3 : 1) * lanes;
    // A throw's row in best holds first what the throw is worth as it
    // stands, then the best keep within it; the smaller keeps have a row in
    // expected too. The open categories' rows follow.
    constexpr std::size_t CategoryRows = UpperCategories * (game::DiceCount + 1) + (game::CategoryCount - UpperCategories);
    scratch.resize((firstThrow + keeps + CategoryRows) * stride);
    Number *expected = scratch.data();
    Number *best = expected + firstThrow * stride;
    Number *records = best + firstThrow * stride;
    const auto keepRow = [&](Number *table, int keep) { return table + static_cast<std::size_t>(keep) * stride; };

    const int firstOpen = std::countr_one(static_cast<unsigned>(filled));
    const auto baseline = rows(static_cast<Filled>(filled | (1u << firstOpen)));
    recordThrows<Number, Risk, RegisterBytes>(filled, firstUpper, lanes, rows, baseline, records, best + keeps * stride);

    const double shift = baseline.base + static_cast<double>(baseline.values[firstUpper]);
    for (int throwsToCome = 1; throwsToCome <= 2; ++throwsToCome) {
        // What each keep is worth before the throw: the mean over the face
        // of the next die.
        for (std::size_t keep = firstThrow; keep-- > 0;) {
            const int *larger = &space.withFace(static_cast<int>(keep), game::LowestFace);
            Number *mean = keepRow(expected, static_cast<int>(keep));
            Number *source = space.size(larger[0]) == game::DiceCount ? best : expected;
            std::array<const Number *, game::HighestFace> next{};
            for (int face = 0; face < game::HighestFace; ++face)
                next[static_cast<std::size_t>(face)] = keepRow(source, larger[face]);
            // The expectation is divided, to keep it exact to the last
            // digit; the risk's figures need no more than the product, which
            // is quicker.
            meanOfSix<RegisterBytes>(mean, next, lanes, stride);
        }
        observe(throwsToCome, static_cast<const Number *>(expected), shift, stride);
        // The best keep within each keep, the throws among them.
        for (std::size_t keep = 0; keep < keeps; ++keep) {
            Number *most = keepRow(best, static_cast<int>(keep));
            const Number *own = keep < firstThrow ? keepRow(expected, static_cast<int>(keep)) : most;
            const auto smaller = space.smallerKeeps(static_cast<int>(keep));
            for (std::size_t lane = 0; lane < lanes; lane += Step) {
                Figures figures = Figures::at(own + lane, lanes);
                for (const int other : smaller)
                    figures.takeBetter(Figures::at(keepRow(best, other) + lane, lanes));
                figures.storeAt(most + lane, lanes);
            }
        }
    }

    // The first throw's expectation, summed in double.
    std::fill(result.values, result.values + lanes, 0.0);
    if constexpr (Risk) {
        std::fill(result.variances, result.variances + lanes, 0.0);
        std::fill(result.bonusChances, result.bonusChances + lanes, 0.0);
    }
    for (std::size_t index = 0; index < throws; ++index) {
        const double chance = chances_[index];
        const Number *record = records + index * stride;
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            result.values[lane] += chance * static_cast<double>(record[lane]);
            if constexpr (Risk) {
                result.variances[lane] += chance * static_cast<double>(record[lane + lanes]);
                result.bonusChances[lane] += chance * static_cast<double>(record[lane + 2 * lanes]);
            }
        }
    }
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        if constexpr (Risk)
            result.variances[lane] -= result.values[lane] * result.values[lane];
        result.values[lane] += baseline.base + static_cast<double>(baseline.values[static_cast<std::size_t>(firstUpper) + lane]);
    }
}

// The value of recording each throw in the best open category, the rest of
// the game included, less the baseline. Each open category has a row for
// the rest of the game after it, less the baseline: an upper category one
// for each count of dice showing its face, as the upper points differ. A
// throw's record is then its points on top of a row.
template <typename Number, bool Risk, std::size_t RegisterBytes, typename Rows, typename Baseline>
[[gnu::always_inline]] inline void Solver::recordThrows(Filled filled, int firstUpper, std::size_t lanes, const Rows &rowsOfStates, const Baseline &baseline,
                                                         Number *records, Number *rows) const
{
    using Figures = LaneFigures<Number, Risk, RegisterBytes>;
    constexpr std::size_t Step = lanesInPack<Number>;
    const auto throws = static_cast<std::size_t>(throwCount_);
    const std::size_t stride = (Risk ? 3 : 1) * lanes;
    // The rest of the game after the category, its upper points gained.
    const auto fillRow = [&](Number *row, int upperGain, const auto &next) {
        const auto offset = Number(next.base - baseline.base);
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            const auto nextUpper = static_cast<std::size_t>(capped(firstUpper + static_cast<int>(lane) + upperGain));
            const Number rest = Number(next.values[nextUpper]) - Number(baseline.values[static_cast<std::size_t>(firstUpper) + lane]) + offset;
            row[lane] = rest;
            if constexpr (Risk) {
                row[lane + lanes] = rest * rest + Number(next.variances[nextUpper]);
                row[lane + 2 * lanes] = Number(next.bonusChances[nextUpper]);
            }
        }
    };
    struct Open {
        const double *scores;       // of each throw
        const std::uint8_t *counts; // of each throw, the row; none for one row
        const Number *rows;
    };
    std::array<Open, game::CategoryCount> open{};
    std::size_t openCount = 0;
    Number *row = rows;
    for (int category = 0; category < game::CategoryCount; ++category) {
        const auto bit = static_cast<Filled>(1u << category);
        if (filled & bit)
            continue;
        const auto next = rowsOfStates(static_cast<Filled>(filled | bit));
        Open &entry = open[openCount++];
        entry.scores = &scores_[static_cast<std::size_t>(category) * throws];
        entry.rows = row;
        if (isUpperCategory(category)) {
            const int face = category + 1;
            entry.counts = &faceCounts_[static_cast<std::size_t>(face - 1) * throws];
            for (int count = 0; count <= game::DiceCount; ++count, row += stride)
                fillRow(row, count * face, next);
        } else {
            fillRow(row, 0, next);
            row += stride;
        }
    }

    std::array<Number, game::CategoryCount> points{};
    std::array<const Number *, game::CategoryCount> restRows{};
    for (std::size_t index = 0; index < throws; ++index) {
        for (std::size_t which = 0; which < openCount; ++which) {
            const Open &entry = open[which];
            points[which] = Number(entry.scores[index]);
            restRows[which] = entry.rows + (entry.counts ? entry.counts[index] : 0) * stride;
        }
        for (std::size_t lane = 0; lane < lanes; lane += Step) {
            Figures record = Figures::recorded(points[0], restRows[0] + lane, lanes);
            for (std::size_t which = 1; which < openCount; ++which)
                record.takeBetter(Figures::recorded(points[which], restRows[which] + lane, lanes));
            record.storeAt(records + index * stride + lane, lanes);
        }
    }
}

// Every state with these categories filled at once, one lane for each upper
// points value up to the highest that the filled upper categories can have
// made: the keeps and throws are the same for all of them, so each step works
// on rows of lanes, in the vector instructions of the path the processor
// takes (processorpath.h).
void Solver::solveFilled(Filled filled, std::vector<float> &scratch)
{
    onProcessorPath([&](auto path) { solveFilledFor<decltype(path)::registerBytes>(filled, scratch); });
}

template <std::size_t RegisterBytes>
void Solver::solveFilledFor(Filled filled, std::vector<float> &scratch)
{
    const unsigned upperFilled = filled & ((1u << UpperCategories) - 1);
    // Whole packs of lanes; those past the upper points that can be reached
    // are worked out along with them and left out.
    static_assert(UpperStates % PackLanes == 0, "The lanes of upper points come in whole packs.");
    const std::size_t lanes = (laneCount_[upperFilled] + PackLanes - 1) / PackLanes * PackLanes;
    std::array<double, UpperStates> values{};
    std::array<double, UpperStates> variances{};
    std::array<double, UpperStates> bonusChances{};
    turn<float, true, RegisterBytes>(filled, 0, lanes, tableRows(), scratch, {values.data(), variances.data(), bonusChances.data()});
    bases_[filled] = values[0];
    for (std::size_t lane = 0; lane < laneCount_[upperFilled]; ++lane) {
        if (!reachable_[upperFilled * UpperStates + lane])
            continue;
        const int upper = static_cast<int>(lane);
        at(filled, upper) = static_cast<float>(values[lane] - values[0]);
        variances_[indexOf(filled, upper)] = static_cast<float>(variances[lane]);
        bonusChances_[indexOf(filled, upper)] = static_cast<float>(bonusChances[lane]);
    }
}

} // namespace optimal

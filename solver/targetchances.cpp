// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetchances.h"

#include "game/scoresheet.h"
#include "game/sheetrows.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <utility>

namespace optimal {

namespace {

constexpr TargetChances::Filled AllFilled = (1u << game::CategoryCount) - 1;
constexpr int UpperCap = game::ScoreSheet::BonusThreshold;

bool isOpen(TargetChances::Filled filled, int category)
{
    return (filled & (1u << category)) == 0;
}

std::uint32_t keyOf(TargetChances::Filled filled, int upper)
{
    return static_cast<std::uint32_t>(filled) << 7 | static_cast<std::uint32_t>(upper);
}

// A need at or below nothing is met; one beyond what is kept is not.
double chanceIn(const std::vector<double> &chances, int need)
{
    if (need <= 0)
        return 1.0;
    return need < static_cast<int>(chances.size()) ? chances[static_cast<std::size_t>(need)] : 0.0;
}

} // namespace

TargetChances::TargetChances(unsigned threads) : space_(KeepSpace::instance()), threads_(std::max(1u, threads))
{
    const int throws = space_.keepCount() - space_.firstThrow();
    scores_.resize(static_cast<std::size_t>(throws));
    for (int category = 0; category < game::CategoryCount; ++category)
        upper_[static_cast<std::size_t>(category)] = game::isUpper(game::rowOf(category));
    for (int thrown = 0; thrown < throws; ++thrown) {
        const game::Faces faces = space_.facesOf(space_.firstThrow() + thrown);
        for (int category = 0; category < game::CategoryCount; ++category) {
            const int score = game::sheetRow(game::rowOf(category)).score(faces);
            scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)] = score;
            most_[static_cast<std::size_t>(category)] = std::max(most_[static_cast<std::size_t>(category)], score);
        }
    }
}

int TargetChances::upperAfter(int upper, int category, int score) const
{
    return upper_[static_cast<std::size_t>(category)] ? std::min(upper + score, UpperCap) : upper;
}

// The open categories' most, and the bonus where the upper points reached
// or can still reach the threshold.
int TargetChances::mostToCome(Filled filled, int upperPoints) const
{
    int most = 0;
    int upperMost = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        most += most_[static_cast<std::size_t>(category)];
        if (upper_[static_cast<std::size_t>(category)])
            upperMost += most_[static_cast<std::size_t>(category)];
    }
    return most + (upperPoints + upperMost >= UpperCap ? game::ScoreSheet::BonusScore : 0);
}

double TargetChances::atTurnStart(Filled filled, int upperPoints, int need)
{
    const int upper = std::min(upperPoints, UpperCap);
    reach(filled, upper);
    return chanceAt(filled, upper, need);
}

double TargetChances::chanceAt(Filled filled, int upper, int need) const
{
    return chanceIn(chancesAt(filled, upper), need);
}

const TargetChances::Chances &TargetChances::chancesAt(Filled filled, int upper) const
{
    return states_.at(keyOf(filled, upper));
}

// The states not known yet, found by the categories each can record in and
// the upper points each score leaves, are given their places first; then
// each layer of as many filled is worked out from the layers below it, its
// states shared among the threads. The places stay where they are, so the
// threads read the layers below and write their own states only.
void TargetChances::reach(Filled filled, int upper)
{
    std::array<std::vector<std::pair<Filled, int>>, game::CategoryCount + 1> layers;
    std::vector<std::pair<Filled, int>> toVisit{{filled, upper}};
    while (!toVisit.empty()) {
        const auto [state, points] = toVisit.back();
        toVisit.pop_back();
        if (!states_.try_emplace(keyOf(state, points)).second)
            continue;
        layers[static_cast<std::size_t>(std::popcount(state))].emplace_back(state, points);
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!isOpen(state, category))
                continue;
            std::array<bool, UpperCap + 1> seen{};
            for (const auto &scores : scores_) {
                const int after = upperAfter(points, category, scores[static_cast<std::size_t>(category)]);
                if (!std::exchange(seen[static_cast<std::size_t>(after)], true))
                    toVisit.emplace_back(static_cast<Filled>(state | (1u << category)), after);
            }
        }
    }
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            Turn turn;
            for (std::size_t at = next++; at < layer->size(); at = next++) {
                const auto [state, points] = (*layer)[at];
                Chances &chances = states_.at(keyOf(state, points));
                if (state == AllFilled) {
                    chances.assign(static_cast<std::size_t>(mostToCome(state, points)) + 1, 1.0);
                } else {
                    workOut(state, points, turn);
                    chances = turn.start;
                }
            }
        };
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < std::min<std::size_t>(threads_, layer->size()); ++helper)
            helpers.emplace_back(work);
        work();
    }
}

// The throw recorded in the category that gives the need its best chance,
// need by need.
void TargetChances::record(Filled filled, int upper, int thrown, double *best, int length) const
{
    std::fill(best, best + length, 0.0);
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        const int score = scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)];
        const int after = upperAfter(upper, category, score);
        const Chances &next = chancesAt(filled | static_cast<Filled>(1u << category), after);
        // The needs the score meets, those the next state keeps, and beyond
        // them none.
        const int met = std::min(length, score + 1);
        std::fill(best, best + met, 1.0);
        const int kept = std::min(length, score + static_cast<int>(next.size()));
        for (int need = met; need < kept; ++need)
            best[need] = std::max(best[need], next[static_cast<std::size_t>(need - score)]);
    }
}

// Each keep's chances before a throw, from the throws' rows: the mean of
// the keeps with one die more.
void TargetChances::fillKeeps(KeepRows &keeps) const
{
    constexpr double OneFace = 1.0 / game::HighestFace;
    for (int keep = space_.firstThrow() - 1; keep >= 0; --keep) {
        std::array<const double *, game::HighestFace> more{};
        for (int face = game::LowestFace; face <= game::HighestFace; ++face)
            more[static_cast<std::size_t>(face - 1)] = keeps.row(space_.withFace(keep, face));
        double *chances = keeps.row(keep);
        for (int need = 0; need < keeps.length; ++need)
            chances[need] = (more[0][need] + more[1][need] + more[2][need] + more[3][need] + more[4][need] + more[5][need]) * OneFace;
    }
}

// The best keep within each keep, need by need: the keep itself, or the
// best within each keep of one die less.
void TargetChances::bestWithin(KeepRows &keeps) const
{
    for (int keep = 0; keep < space_.keepCount(); ++keep) {
        double *chances = keeps.row(keep);
        for (const int smaller : space_.smallerKeeps(keep)) {
            const double *within = keeps.row(smaller);
            for (int need = 0; need < keeps.length; ++need)
                chances[need] = std::max(chances[need], within[need]);
        }
    }
}

// Backwards through the turn: the third throw recorded, then the keeps
// before it and the best of them after the second throw, then the keeps
// before that and the best after the first, then the first throw.
// Every row is written before it is read, so the rows of the turn before
// are only resized.
void TargetChances::workOut(Filled filled, int upper, Turn &turn) const
{
    const int length = mostToCome(filled, upper) + 1;
    for (KeepRows *rows : {&turn.keepsBeforeThird, &turn.keepsBeforeSecond, &turn.best, &turn.first}) {
        rows->length = length;
        rows->values.resize(static_cast<std::size_t>(space_.keepCount()) * static_cast<std::size_t>(length));
    }
    const auto throwsOf = [&](const KeepRows &from, KeepRows &to) {
        std::copy(from.row(space_.firstThrow()), from.row(space_.keepCount()), to.row(space_.firstThrow()));
    };
    for (int thrown = space_.firstThrow(); thrown < space_.keepCount(); ++thrown)
        record(filled, upper, thrown - space_.firstThrow(), turn.keepsBeforeThird.row(thrown), length);
    fillKeeps(turn.keepsBeforeThird);
    turn.best.values = turn.keepsBeforeThird.values;
    bestWithin(turn.best);
    throwsOf(turn.best, turn.keepsBeforeSecond);
    fillKeeps(turn.keepsBeforeSecond);
    turn.best.values = turn.keepsBeforeSecond.values;
    bestWithin(turn.best);
    throwsOf(turn.best, turn.first);
    fillKeeps(turn.first);
    turn.start.assign(turn.first.row(0), turn.first.row(0) + length);
}

std::vector<TargetChances::Choice> TargetChances::choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces)
{
    const int upper = std::min(upperPoints, UpperCap);
    reach(filled, upper);
    const KeepSpace::Counts counts = KeepSpace::countsOf(faces);
    const int thrown = space_.indexOf(counts) - space_.firstThrow();
    std::vector<Choice> choices;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        const int score = scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)];
        const int after = upperAfter(upper, category, score);
        choices.push_back({std::nullopt, game::rowOf(category), chanceAt(filled | static_cast<Filled>(1u << category), after, need - score)});
    }
    if (throwsMade < game::Game::MaxThrows) {
        Turn turn;
        workOut(filled, upper, turn);
        const KeepRows &keeps = throwsMade == 1 ? turn.keepsBeforeSecond : turn.keepsBeforeThird;
        space_.forEachKeepWithin(counts, [&](const KeepSpace::Counts &keep, int index) {
            choices.push_back({keep, -1, need <= 0 ? 1.0 : need < keeps.length ? keeps.row(index)[need] : 0.0});
        });
    }
    std::ranges::stable_sort(choices, std::greater<>(), &Choice::chance);
    return choices;
}

} // namespace optimal

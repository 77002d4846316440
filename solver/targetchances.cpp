// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetchances.h"

#include "game/scoresheet.h"
#include "game/sheetrows.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

// The turn's sums and maxima over whole rows of chances take nearly all the
// time: where the processor has wider vectors, they are used.
#if defined(__x86_64__) && defined(__GNUC__)
#define WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDER_VECTORS
#endif

namespace optimal {

namespace {

constexpr TargetChances::Filled AllFilled = (1u << game::CategoryCount) - 1;
constexpr int UpperCap = game::ScoreSheet::BonusThreshold;

bool isOpen(TargetChances::Filled filled, int category)
{
    return (filled & (1u << category)) == 0;
}

TargetChances::Filled with(TargetChances::Filled filled, int category)
{
    return static_cast<TargetChances::Filled>(filled | (1u << category));
}

using SixRows = std::array<const double *, game::HighestFace>;
using FiveRows = std::array<const double *, game::HighestFace - 1>;

// The most of six rows, need by need; a row may stand in more than one
// place, but none is the best's own.
WIDER_VECTORS void bestOfSix(double *__restrict best, const SixRows &rows, int length)
{
    const double *__restrict one = rows[0];
    const double *__restrict two = rows[1];
    const double *__restrict three = rows[2];
    const double *__restrict four = rows[3];
    const double *__restrict five = rows[4];
    const double *__restrict six = rows[5];
    for (int need = 0; need < length; ++need)
        best[need] = std::max({one[need], two[need], three[need], four[need], five[need], six[need]});
}

// The best so far or better from five rows more.
WIDER_VECTORS void keepBestOfFive(double *__restrict best, const FiveRows &rows, int length)
{
    const double *__restrict one = rows[0];
    const double *__restrict two = rows[1];
    const double *__restrict three = rows[2];
    const double *__restrict four = rows[3];
    const double *__restrict five = rows[4];
    for (int need = 0; need < length; ++need)
        best[need] = std::max({best[need], one[need], two[need], three[need], four[need], five[need]});
}

WIDER_VECTORS void meanOfSix(double *__restrict mean, const SixRows &rows, int length)
{
    constexpr double OneFace = 1.0 / game::HighestFace;
    const double *__restrict one = rows[0];
    const double *__restrict two = rows[1];
    const double *__restrict three = rows[2];
    const double *__restrict four = rows[3];
    const double *__restrict five = rows[4];
    const double *__restrict six = rows[5];
    for (int need = 0; need < length; ++need)
        mean[need] = (one[need] + two[need] + three[need] + four[need] + five[need] + six[need]) * OneFace;
}

WIDER_VECTORS void addShare(double *__restrict sum, const double *__restrict chances, double share, int length)
{
    for (int need = 0; need < length; ++need)
        sum[need] += share * chances[need];
}

// Rows taken a few at a time, the last few filled up with the last row:
// the most of them is the same.
template <std::size_t Count>
std::array<const double *, Count> fewRows(std::span<const double *const> rows, std::size_t &at)
{
    std::array<const double *, Count> few{};
    for (const double *&row : few)
        row = rows[std::min(at++, rows.size() - 1)];
    return few;
}

// The best so far or better from any number of rows more.
void keepBestOf(double *best, std::span<const double *const> rows, int length)
{
    for (std::size_t at = 0; at < rows.size();)
        keepBestOfFive(best, fewRows<std::tuple_size_v<FiveRows>>(rows, at), length);
}

// The most of one or more rows, none of them the best's own.
void bestOf(double *best, std::span<const double *const> rows, int length)
{
    std::size_t at = 0;
    bestOfSix(best, fewRows<std::tuple_size_v<SixRows>>(rows, at), length);
    keepBestOf(best, rows.subspan(std::min(at, rows.size())), length);
}

} // namespace

TargetChances::TargetChances(unsigned threads)
    : space_(KeepSpace::instance()), threads_(std::max(1u, threads)), states_(std::size_t{AllFilled} + 1)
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
            std::vector<int> &moves = upperMoves_[static_cast<std::size_t>(category)];
            if (std::ranges::find(moves, score) == moves.end() && (moves.empty() || upper_[static_cast<std::size_t>(category)]))
                moves.push_back(score);
        }
    }
}

TargetChances::~TargetChances()
{
    for (std::atomic<States *> &states : states_)
        delete states.load();
}

int TargetChances::upperAfter(int upper, int category, int score) const
{
    return upper_[static_cast<std::size_t>(category)] ? std::min(upper + score, UpperCap) : upper;
}

int TargetChances::upperMostToCome(Filled filled) const
{
    int most = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (isOpen(filled, category) && upper_[static_cast<std::size_t>(category)])
            most += most_[static_cast<std::size_t>(category)];
    }
    return most;
}

// Once the open upper categories can no longer reach the bonus, the upper
// points make no difference: every such state is kept as the one with none.
int TargetChances::upperThatMatters(Filled filled, int upper) const
{
    const int capped = std::min(upper, UpperCap);
    return capped + upperMostToCome(filled) >= UpperCap ? capped : 0;
}

// The open categories' most, and the bonus where the upper points reached
// or can still reach the threshold.
int TargetChances::mostToCome(Filled filled, int upperPoints) const
{
    int most = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (isOpen(filled, category))
            most += most_[static_cast<std::size_t>(category)];
    }
    return most + (upperPoints + upperMostToCome(filled) >= UpperCap ? game::ScoreSheet::BonusScore : 0);
}

const TargetChances::State *TargetChances::stateAt(Filled filled, int upper) const
{
    const States *states = states_[filled].load(std::memory_order_acquire);
    return states ? &(*states)[static_cast<std::size_t>(upperThatMatters(filled, upper))] : nullptr;
}

bool TargetChances::known(Filled filled, int upperPoints) const
{
    const State *state = stateAt(filled, upperPoints);
    return state && state->known.load(std::memory_order_acquire);
}

TargetChances::State &TargetChances::planned(Filled filled, int upper)
{
    States *states = states_[filled].load(std::memory_order_relaxed);
    if (!states) {
        states = new States;
        states_[filled].store(states, std::memory_order_release);
    }
    return (*states)[static_cast<std::size_t>(upper)];
}

double TargetChances::atTurnStart(Filled filled, int upperPoints, int need) const
{
    if (!known(filled, upperPoints))
        throw std::logic_error("The state's chances are not worked out.");
    return chanceAt(filled, upperPoints, need);
}

// A need at or below nothing is met; one beyond the most to come is not.
double TargetChances::chanceAt(Filled filled, int upper, int need) const
{
    const KeptChances &chances = stateAt(filled, upper)->chances;
    if (need <= 0)
        return 1.0;
    return need < chances.length() ? chances.at(need) : 0.0;
}

// The states not known yet, found by the categories each can record in and
// the upper points each score leaves, are given their places first; then
// each layer of as many filled is worked out from the layers below it, its
// states shared among the threads. The places stay where they are, so the
// threads read the layers below and write their own states only.
bool TargetChances::reach(Filled filled, int upperPoints, const std::stop_token &stop, const Progress &progress)
{
    std::array<std::vector<std::pair<Filled, int>>, game::CategoryCount + 1> layers;
    std::vector<std::pair<Filled, int>> toVisit{{filled, upperThatMatters(filled, upperPoints)}};
    double toDo = 0.0;
    while (!toVisit.empty()) {
        const auto [state, points] = toVisit.back();
        toVisit.pop_back();
        if (std::exchange(planned(state, points).planned, true))
            continue;
        layers[static_cast<std::size_t>(std::popcount(state))].emplace_back(state, points);
        toDo += mostToCome(state, points) + 1;
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!isOpen(state, category))
                continue;
            std::array<bool, UpperCap + 1> seen{};
            for (const int score : upperMoves_[static_cast<std::size_t>(category)]) {
                const int after = upperAfter(points, category, score);
                if (!std::exchange(seen[static_cast<std::size_t>(after)], true))
                    toVisit.emplace_back(with(state, category), upperThatMatters(with(state, category), after));
            }
        }
    }
    std::atomic<double> done = 0.0;
    for (auto layer = layers.rbegin(); layer != layers.rend() && !stop.stop_requested(); ++layer) {
        std::atomic<std::size_t> next = 0;
        std::atomic<std::size_t> bytes = 0;
        const auto work = [&](bool tells) {
            Turn turn;
            for (std::size_t at = next++; at < layer->size() && !stop.stop_requested(); at = next++) {
                const auto [state, points] = (*layer)[at];
                State &kept = planned(state, points);
                if (state == AllFilled) {
                    turn.start.assign(static_cast<std::size_t>(mostToCome(state, points)) + 1, 1.0);
                } else {
                    workOut(state, points, turn);
                }
                kept.chances = KeptChances(turn.start.data(), static_cast<int>(turn.start.size()));
                kept.known.store(true, std::memory_order_release);
                bytes += kept.chances.bytes();
                done += static_cast<double>(turn.start.size());
                if (tells && progress)
                    progress(done, toDo);
            }
        };
        std::vector<std::jthread> helpers;
        for (unsigned helper = 1; helper < std::min<std::size_t>(threads_, layer->size()); ++helper)
            helpers.emplace_back(work, false);
        work(true);
        helpers.clear();
        bytes_ += bytes;
    }
    if (!stop.stop_requested())
        return true;
    for (const auto &layer : layers) {
        for (const auto &[state, points] : layer)
            planned(state, points).planned = planned(state, points).known.load();
    }
    return false;
}

// The chances of every state a record can leave, decoded once for the
// turn, each with the needs a score meets before it and those beyond its
// most after it: so a throw's record reads the same needs of every row.
void TargetChances::gatherNext(Filled filled, int upper, Turn &turn) const
{
    const int length = mostToCome(filled, upper) + 1;
    const int mostScored = std::ranges::max(most_);
    std::vector<std::pair<int, int>> records; // category and upper points after
    std::size_t room = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        std::array<bool, UpperCap + 1> seen{};
        for (const int score : upperMoves_[static_cast<std::size_t>(category)]) {
            const int after = upperAfter(upper, category, score);
            if (std::exchange(seen[static_cast<std::size_t>(after)], true))
                continue;
            records.emplace_back(category, after);
            room += static_cast<std::size_t>(mostScored + length);
        }
    }
    turn.nextValues.resize(room);
    double *values = turn.nextValues.data();
    for (const auto &[category, after] : records) {
        const KeptChances &chances = stateAt(with(filled, category), after)->chances;
        const int kept = std::min(chances.length(), length);
        std::fill(values, values + mostScored, 1.0);
        chances.copyTo(values + mostScored, kept);
        std::fill(values + mostScored + kept, values + mostScored + length, 0.0);
        turn.next[static_cast<std::size_t>(category)][static_cast<std::size_t>(after)] = values + mostScored;
        values += mostScored + length;
    }
}

// The throw recorded in the category that gives the need its best chance,
// need by need, for the turn's needs: a score meets the need or leaves the
// rest of it to the next state.
void TargetChances::record(Filled filled, int upper, int thrown, const Turn &turn, double *best) const
{
    std::array<const double *, game::CategoryCount> rows{};
    std::size_t open = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        const int score = scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)];
        rows[open++] = turn.next[static_cast<std::size_t>(category)][static_cast<std::size_t>(upperAfter(upper, category, score))] + (turn.firstNeed - score);
    }
    bestOf(best, std::span(rows.data(), open), turn.best.length);
}

// Each keep's chances before a throw: the mean of the keeps with one die
// more, the throws' rows read from where they are.
void TargetChances::fillKeeps(KeepRows &keeps, const KeepRows &throws) const
{
    for (int keep = space_.firstThrow() - 1; keep >= 0; --keep) {
        std::array<const double *, game::HighestFace> more{};
        for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
            const int bigger = space_.withFace(keep, face);
            more[static_cast<std::size_t>(face - 1)] = bigger >= space_.firstThrow() ? throws.row(bigger) : keeps.row(bigger);
        }
        meanOfSix(keeps.row(keep), more, keeps.length);
    }
}

// The best keep within each keep, need by need: the keep itself, or the
// best within each keep of one die less. The throws' own rows are read from
// where they are, which may be the best rows themselves.
void TargetChances::bestWithin(KeepRows &best, const KeepRows &keeps, const KeepRows &throws) const
{
    for (int keep = 0; keep < space_.keepCount(); ++keep) {
        double *chances = best.row(keep);
        const double *own = keep >= space_.firstThrow() ? throws.row(keep) : keeps.row(keep);
        SixRows rows{};
        std::size_t count = 0;
        if (own != chances)
            rows[count++] = own;
        for (const int smaller : space_.smallerKeeps(keep))
            rows[count++] = best.row(smaller);
        if (own != chances)
            bestOf(chances, std::span(rows.data(), count), best.length);
        else
            keepBestOf(chances, std::span(rows.data(), count), best.length);
    }
}

// Backwards through the turn: the third throw recorded, then the keeps
// before it and the best of them after the second throw, then the keeps
// before that and the best after the first, then the first throw, the mean
// of the throws by their chances. Every row is written before it is read,
// so the rows of the turn before are only resized.
void TargetChances::workOut(Filled filled, int upper, Turn &turn) const
{
    const int length = mostToCome(filled, upper) + 1;
    gatherNext(filled, upper, turn);
    turn.start.resize(static_cast<std::size_t>(length));
    workOutNeeds(filled, upper, 0, length, turn);
}

// The turn for the needs from one to another; the chances at the start of
// the turn into their place.
void TargetChances::workOutNeeds(Filled filled, int upper, int from, int to, Turn &turn) const
{
    const int width = to - from;
    turn.firstNeed = from;
    for (KeepRows *rows : {&turn.keepsBeforeThird, &turn.keepsBeforeSecond, &turn.best}) {
        rows->length = width;
        rows->values.resize(static_cast<std::size_t>(space_.keepCount()) * static_cast<std::size_t>(width));
    }
    for (int thrown = space_.firstThrow(); thrown < space_.keepCount(); ++thrown)
        record(filled, upper, thrown - space_.firstThrow(), turn, turn.keepsBeforeThird.row(thrown));
    fillKeeps(turn.keepsBeforeThird, turn.keepsBeforeThird);
    bestWithin(turn.best, turn.keepsBeforeThird, turn.keepsBeforeThird);
    fillKeeps(turn.keepsBeforeSecond, turn.best);
    bestWithin(turn.best, turn.keepsBeforeSecond, turn.best);
    double *start = turn.start.data() + from;
    std::fill(start, start + width, 0.0);
    for (int thrown = space_.firstThrow(); thrown < space_.keepCount(); ++thrown)
        addShare(start, turn.best.row(thrown), space_.chanceOfThrow(thrown), width);
}

std::vector<TargetChances::Choice> TargetChances::choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces) const
{
    if (!known(filled, upperPoints))
        throw std::logic_error("The state's chances are not worked out.");
    const int upper = upperThatMatters(filled, upperPoints);
    const KeepSpace::Counts counts = KeepSpace::countsOf(faces);
    const int thrown = space_.indexOf(counts) - space_.firstThrow();
    std::vector<Choice> choices;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!isOpen(filled, category))
            continue;
        const int score = scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)];
        choices.push_back({std::nullopt, game::rowOf(category), chanceAt(with(filled, category), upperAfter(upper, category, score), need - score)});
    }
    const int length = mostToCome(filled, upper) + 1;
    if (throwsMade < game::Game::MaxThrows && need > 0 && need < length) {
        Turn turn;
        turn.start.resize(static_cast<std::size_t>(length));
        gatherNext(filled, upper, turn);
        workOutNeeds(filled, upper, need, need + 1, turn);
        const KeepRows &keeps = throwsMade == 1 ? turn.keepsBeforeSecond : turn.keepsBeforeThird;
        space_.forEachKeepWithin(counts, [&](const KeepSpace::Counts &keep, int index) { choices.push_back({keep, -1, *keeps.row(index)}); });
    } else if (throwsMade < game::Game::MaxThrows) {
        const double sure = need <= 0 ? 1.0 : 0.0;
        space_.forEachKeepWithin(counts, [&](const KeepSpace::Counts &keep, int) { choices.push_back({keep, -1, sure}); });
    }
    std::ranges::stable_sort(choices, std::greater<>(), &Choice::chance);
    return choices;
}

} // namespace optimal

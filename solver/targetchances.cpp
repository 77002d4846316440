// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetchances.h"

#include "targetturn.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace optimal {

namespace {

using Rules = TargetRules;

constexpr int Tile = TargetChances::Turn<float>::Tile;

// The work of a state is about its tiles of needs, and a little for the
// states its records lead to.
double workOfNeeds(int needs)
{
    return 1.0 + (needs + Tile - 1) / Tile;
}

} // namespace

TargetChances::TargetChances(unsigned threads, Form form, From from)
    : space_(KeepSpace::instance()), from_(from), states_(rules_, from.filled, from.upperPoints), threads_(std::max(1u, threads)), bands_(form), band_(states_.count()),
      known_(std::make_unique<std::atomic<bool>[]>(states_.count())), planned_(states_.count())
{
    rooms_.reserve(threads_);
    for (unsigned thread = 0; thread < threads_; ++thread)
        rooms_.emplace_back(bands_);
    for (std::uint32_t place = 0; place < states_.count(); ++place) {
        const auto [filled, upper] = states_.stateAt(place);
        workAll_ += workOfNeeds(mostToCome(filled, upper) + 1);
    }
}

TargetChances::~TargetChances() = default;

std::uint32_t TargetChances::placeOf(Filled filled, int upper) const
{
    const std::optional<std::uint32_t> place = states_.placeOf(filled, rules_.upperThatMatters(filled, upper));
    if (!place)
        throw std::invalid_argument("No game reaches the state.");
    return *place;
}

bool TargetChances::known(Filled filled, int upperPoints) const
{
    const std::optional<std::uint32_t> place = states_.placeOf(filled, rules_.upperThatMatters(filled, upperPoints));
    return place && known_[*place].load(std::memory_order_acquire);
}

bool TargetChances::complete() const
{
    return statesKnown_.load(std::memory_order_acquire) == states_.count();
}

double TargetChances::shareKnown() const
{
    return std::min(1.0, workKnown_.load(std::memory_order_relaxed) / workAll_);
}

std::size_t TargetChances::bytes() const
{
    return bands_.bytes() + band_.size() * sizeof(ChanceBand) + states_.count() * (sizeof(std::atomic<bool>) + sizeof(std::uint32_t));
}

const ChanceBand *TargetChances::bandAt(Filled filled, int upper) const
{
    return &band_[placeOf(filled, upper)];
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
    return need <= 0 ? 1.0 : bands_.at(*bandAt(filled, upper), need);
}

void TargetChances::markKnown(std::uint32_t place)
{
    known_[place].store(true, std::memory_order_release);
    const auto [filled, upper] = states_.stateAt(place);
    workKnown_.fetch_add(workOfNeeds(mostToCome(filled, upper) + 1), std::memory_order_relaxed);
    statesKnown_.fetch_add(1, std::memory_order_release);
}

// The states not known yet that the state reaches are planned first; then
// each layer of as many filled is worked out from the layers below it, its
// states shared among the threads. The threads read the layers below and
// write their own states only.
bool TargetChances::reach(Filled filled, int upperPoints, const std::stop_token &stop, const Progress &progress)
{
    Layers layers;
    double toDo = 0.0;
    const auto plan = [&](std::uint32_t place) {
        planned_[place] = true;
        const auto [state, points] = states_.stateAt(place);
        layers[static_cast<std::size_t>(std::popcount(state))].push_back(place);
        toDo += workOfNeeds(mostToCome(state, points) + 1);
    };
    if (placeOf(filled, upperPoints) == placeOf(from_.filled, from_.upperPoints))
        planEveryState(plan);
    else
        planReached(placeOf(filled, upperPoints), stop, plan);
    std::atomic<double> done = 0.0;
    const auto tell = [&](double work) {
        done += work;
        return done.load();
    };
    try {
        for (auto layer = layers.rbegin(); layer != layers.rend() && !stop.stop_requested(); ++layer)
            workOutLayer(*layer, stop, tell, [&](double work) {
                if (progress)
                    progress(work, toDo);
            });
    } catch (...) {
        for (const auto &layer : layers) {
            for (const std::uint32_t place : layer)
                planned_[place] = false;
        }
        throw;
    }
    for (const auto &layer : layers) {
        for (const std::uint32_t place : layer)
            planned_[place] = false;
    }
    return !stop.stop_requested() || known(filled, upperPoints);
}

// The start reaches every state: those not known yet, layer by layer.
void TargetChances::planEveryState(const std::function<void(std::uint32_t)> &plan)
{
    for (std::uint32_t place = 0; place < states_.count(); ++place) {
        if (!known_[place].load(std::memory_order_relaxed))
            plan(place);
    }
}

// Every state that the one at the place reaches and that is not known yet,
// found by the categories each can record in and the upper points each
// score leaves.
void TargetChances::planReached(std::uint32_t first, const std::stop_token &stop, const std::function<void(std::uint32_t)> &plan)
{
    std::vector<std::uint32_t> toVisit{first};
    while (!toVisit.empty() && !stop.stop_requested()) {
        const std::uint32_t place = toVisit.back();
        toVisit.pop_back();
        if (planned_[place] || known_[place].load(std::memory_order_relaxed))
            continue;
        plan(place);
        const auto [state, points] = states_.stateAt(place);
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!Rules::isOpen(state, category))
                continue;
            for (const int score : rules_.upperMoves(category))
                toVisit.push_back(placeOf(Rules::with(state, category), rules_.upperAfter(points, category, score)));
        }
    }
}

// The layer's states shared among the threads, which take the next one in
// turn and count their work done; the first thread tells it, and the layer
// ends with the work of all. What a thread throws ends the
// layer's work on every thread and is thrown again here; a thread that
// cannot be started leaves the work to those that could.
void TargetChances::workOutLayer(const std::vector<std::uint32_t> &layer, const std::stop_token &stop, const std::function<double(double)> &done,
                                 const std::function<void(double)> &tell)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr thrown;
    std::mutex thrownMutex;
    const auto work = [&](unsigned thread, bool tells) {
        try {
            const auto keepGoing = [&] { return !stop.stop_requested() && !failed.load(std::memory_order_relaxed); };
            const auto workWith = [&](auto turn) {
                for (std::size_t at = next++; at < layer.size() && keepGoing(); at = next++) {
                    workOutState(layer[at], turn, rooms_[thread]);
                    const double all = done(workOfNeeds(static_cast<int>(turn.start.size())));
                    if (tells)
                        tell(all);
                }
            };
            if (bands_.form() == Form::Compact)
                workWith(Turn<float>{});
            else
                workWith(Turn<double>{});
        } catch (...) {
            const std::lock_guard lock(thrownMutex);
            if (!thrown)
                thrown = std::current_exception();
            failed = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (unsigned helper = 1; helper < std::min<std::size_t>(threads_, layer.size()); ++helper)
                helpers.emplace_back(work, helper, false);
        } catch (const std::system_error &) {
            // Fewer threads; the work is the same.
        } catch (const std::bad_alloc &) {
        }
        work(0, true);
    }
    if (thrown)
        std::rethrow_exception(thrown);
    tell(done(0.0));
}

// The state's chances at the start of its turn, a tile of needs at a time,
// kept as its band. A full sheet has nothing more to come.
template <typename Number>
void TargetChances::workOutState(std::uint32_t place, Turn<Number> &turn, ChanceBands::Room &room)
{
    const auto [filled, upper] = states_.stateAt(place);
    const int needs = mostToCome(filled, upper) + 1;
    if (filled == Rules::AllFilled) {
        turn.start.assign(static_cast<std::size_t>(needs), 1.0);
    } else {
        gatherNext(filled, upper, Turn<Number>::wholeTiles(needs), turn);
        turn.start.resize(static_cast<std::size_t>(Turn<Number>::wholeTiles(needs)));
        for (int from = 0; from < needs; from += Tile)
            workOutTurnTile(space_, turn, from);
        turn.start.resize(static_cast<std::size_t>(needs));
    }
    band_[place] = bands_.keep(turn.start.data(), needs, room);
    markKnown(place);
}

// The chances of every state a record can leave, decoded once for the
// turn, each with the needs a score meets before it and those beyond its
// most after it: so a throw's record reads the same needs of every row.
template <typename Number>
void TargetChances::gatherNext(Filled filled, int upper, int needs, Turn<Number> &turn) const
{
    const int mostScored = rules_.mostScored();
    std::array<std::array<const Number *, Rules::UpperCap + 1>, game::CategoryCount> next{};
    std::vector<std::pair<int, int>> records; // category and upper points after
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!Rules::isOpen(filled, category))
            continue;
        std::array<bool, Rules::UpperCap + 1> seen{};
        for (const int score : rules_.upperMoves(category)) {
            const int after = rules_.upperAfter(upper, category, score);
            if (!std::exchange(seen[static_cast<std::size_t>(after)], true))
                records.emplace_back(category, after);
        }
    }
    turn.nextValues.resize(records.size() * static_cast<std::size_t>(mostScored + needs));
    Number *values = turn.nextValues.data();
    for (const auto &[category, after] : records) {
        std::fill(values, values + mostScored, Number(1));
        bands_.copyTo(*bandAt(Rules::with(filled, category), after), values + mostScored, needs);
        next[static_cast<std::size_t>(category)][static_cast<std::size_t>(after)] = values + mostScored;
        values += mostScored + needs;
    }
    const int throws = space_.keepCount() - space_.firstThrow();
    turn.open = game::CategoryCount - std::popcount(filled);
    turn.recordRows.resize(static_cast<std::size_t>(throws * turn.open));
    const Number **rows = turn.recordRows.data();
    for (int thrown = 0; thrown < throws; ++thrown) {
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!Rules::isOpen(filled, category))
                continue;
            const int score = rules_.score(thrown, category);
            *rows++ = next[static_cast<std::size_t>(category)][static_cast<std::size_t>(rules_.upperAfter(upper, category, score))] - score;
        }
    }
    for (std::vector<Number> *keeps : {&turn.keepsBeforeThird, &turn.keepsBeforeSecond, &turn.best})
        keeps->resize(static_cast<std::size_t>(space_.keepCount() * Tile));
}

// Worked out in doubles from the states the turn leads to, for the tile of
// needs from the one asked: the chances of the keeps come out for it.
std::vector<TargetChances::Choice> TargetChances::choices(Filled filled, int upperPoints, int need, int throwsMade, const game::Faces &faces) const
{
    if (!known(filled, upperPoints))
        throw std::logic_error("The state's chances are not worked out.");
    const int upper = rules_.upperThatMatters(filled, upperPoints);
    const KeepSpace::Counts counts = KeepSpace::countsOf(faces);
    const int thrown = space_.indexOf(counts) - space_.firstThrow();
    std::vector<Choice> choices;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (!Rules::isOpen(filled, category))
            continue;
        const int score = rules_.score(thrown, category);
        choices.push_back({std::nullopt, game::rowOf(category), chanceAt(Rules::with(filled, category), rules_.upperAfter(upper, category, score), need - score)});
    }
    const int needs = mostToCome(filled, upper) + 1;
    if (throwsMade < game::Game::MaxThrows && need > 0 && need < needs) {
        Turn<double> turn;
        gatherNext(filled, upper, need + Tile, turn);
        turn.start.resize(static_cast<std::size_t>(need + Tile));
        workOutTurnTile(space_, turn, need);
        auto &keeps = throwsMade == 1 ? turn.keepsBeforeSecond : turn.keepsBeforeThird;
        space_.forEachKeepWithin(counts, [&](const KeepSpace::Counts &keep, int index) { choices.push_back({keep, -1, *Turn<double>::row(keeps, index)}); });
    } else if (throwsMade < game::Game::MaxThrows) {
        const double sure = need <= 0 ? 1.0 : 0.0;
        space_.forEachKeepWithin(counts, [&](const KeepSpace::Counts &keep, int) { choices.push_back({keep, -1, sure}); });
    }
    std::ranges::stable_sort(choices, std::greater<>(), &Choice::chance);
    return choices;
}

} // namespace optimal

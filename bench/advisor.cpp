// SPDX-License-Identifier: GPL-3.0-or-later
// The optimal-play advisor's benchmark and checking tool.
//
//   advisor-bench                computes the tables from scratch on all cores
//                                and prints the start value, time, threads,
//                                the vector instructions the solver took
//                                (processorpath.h; SILMURI_VECTORS=baseline
//                                takes the x86-64 baseline's), size, the mean
//                                time of one advice query, the time to read
//                                the tables from a file and the time a stop
//                                takes halfway through; then the final
//                                total's standard deviation and bonus chance
//                                from the start, and the median total of
//                                100 000 games; then the time of the first
//                                chance of a target from a position with 8 and
//                                with 10 categories open, the slowest of the
//                                upper six open with the first or the last
//                                lower ones, and its ratio to the tables'
//                                time
//   advisor-bench --query [--risk]
//                                answers positions from standard input, one a
//                                line: "FILLED UPPER" at the start of a turn,
//                                "FILLED UPPER THROW D1 D2 D3 D4 D5" after a
//                                throw; the value, with --risk followed by
//                                "sd X bonus P", then the best choice
//   advisor-bench --target       answers the chance of reaching a target from
//                                standard input, one a line: "FILLED UPPER
//                                POINTS TARGET" at the start of a turn,
//                                "FILLED UPPER POINTS TARGET THROW D1 D2 D3
//                                D4 D5" after a throw, POINTS the points so
//                                far without the bonus; the chance with the
//                                best play toward the target, to ten
//                                decimals, then after a throw the best choice
//   advisor-bench --target-table works out the whole game's table of a
//                                target's chances from the first throw and
//                                prints its time, its ratio to the tables'
//                                time of the same run, the room its chances
//                                take, the process's peak memory, the
//                                chance of 287 from the start, the mean time
//                                of the choices' chances after a throw, and
//                                the time a stop takes halfway through
//   advisor-bench --simulate N SEED
//                                plays N games with the advisor's choices
//   advisor-bench --distribution [N SEED]
//                                the share of the optimal player's games at
//                                each total 0 to 374, from N games (a
//                                million), a line a total; the mean, its
//                                standard error, the standard deviation,
//                                median and bonus and Yatzy rates on stderr

#include "game/game.h"
#include "game/randomfaces.h"
#include "game/sheetrows.h"
#include "solver/optimalplayer.h"
#include "solver/processorpath.h"
#include "solver/solver.h"
#include "solver/solvertable.h"
#include "solver/targetchances.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sched.h>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The cores this process may run on, so that `taskset -c 0,1` measures
// two cores on two threads.
unsigned allCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
    return std::max(1u, std::thread::hardware_concurrency());
}

// FILLED as 15 characters 0 and 1 in the sheet's order.
bool parseFilled(const std::string &text, optimal::Solver::Filled &filled)
{
    if (text.size() != game::CategoryCount)
        return false;
    filled = 0;
    for (std::size_t category = 0; category < text.size(); ++category) {
        if (text[category] != '0' && text[category] != '1')
            return false;
        if (text[category] == '1')
            filled = static_cast<optimal::Solver::Filled>(filled | (1u << category));
    }
    return true;
}

template <typename Choice>
std::string describe(const Choice &choice)
{
    if (!choice.keep)
        return "row " + std::to_string(choice.row);
    std::string text = "keep";
    for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
        for (int count = 0; count < (*choice.keep)[static_cast<std::size_t>(face)]; ++count)
            text += ' ' + std::to_string(face);
    }
    return text;
}

std::string figure(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

std::string riskText(const optimal::Solver::Risk &risk)
{
    return " sd " + figure(risk.standardDeviation) + " bonus " + figure(risk.bonusChance);
}

std::string answer(const optimal::Solver &solver, const std::string &line, bool withRisk)
{
    std::istringstream words(line);
    std::string filledText;
    int upper = -1;
    if (!(words >> filledText >> upper))
        return "error expected FILLED UPPER";
    optimal::Solver::Filled filled = 0;
    if (!parseFilled(filledText, filled))
        return "error FILLED is 15 characters 0 or 1";
    if (upper < 0 || upper > 105)
        return "error UPPER is 0 to 105";
    int throwsMade = 0;
    if (!(words >> throwsMade))
        return figure(solver.valueOf(filled, upper)) + (withRisk ? riskText(solver.riskOf(filled, upper)) : "");
    game::Faces faces;
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!(words >> faces[die]))
            return "error expected five faces after THROW";
    }
    std::string rest;
    if (words >> rest)
        return "error too many words";
    try {
        const optimal::Solver::Choice best = solver.choices(filled, upper, throwsMade, faces).front();
        return figure(best.value) + (withRisk ? riskText(best.risk) : "") + ' ' + describe(best);
    } catch (const std::invalid_argument &error) {
        return std::string("error ") + error.what();
    }
}

std::string targetAnswer(optimal::TargetChances &chances, const std::string &line)
{
    std::istringstream words(line);
    std::string filledText;
    int upper = -1;
    int points = -1;
    int target = 0;
    if (!(words >> filledText >> upper >> points >> target))
        return "error expected FILLED UPPER POINTS TARGET";
    optimal::Solver::Filled filled = 0;
    if (!parseFilled(filledText, filled))
        return "error FILLED is 15 characters 0 or 1";
    if (upper < 0 || upper > 105)
        return "error UPPER is 0 to 105";
    if (points < 0 || points > game::ScoreSheet::highestTotal())
        return "error POINTS is 0 to " + std::to_string(game::ScoreSheet::highestTotal());
    char text[64];
    chances.reach(filled, upper);
    int throwsMade = 0;
    if (!(words >> throwsMade)) {
        std::snprintf(text, sizeof text, "%.10f", chances.atTurnStart(filled, upper, target - points));
        return text;
    }
    if (throwsMade < 1 || throwsMade > game::Game::MaxThrows)
        return "error THROW is 1 to 3";
    if (filled == (1u << game::CategoryCount) - 1)
        return "error no category is open";
    game::Faces faces;
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!(words >> faces[die]) || !game::isFace(faces[die]))
            return "error expected five faces 1 to 6 after THROW";
    }
    std::string rest;
    if (words >> rest)
        return "error too many words";
    const optimal::TargetChances::Choice best = chances.choices(filled, upper, target - points, throwsMade, faces).front();
    std::snprintf(text, sizeof text, "%.10f", best.chance);
    return text + (' ' + describe(best));
}

int targetQuery()
{
    optimal::TargetChances chances(allCores());
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << targetAnswer(chances, line) << std::endl;
    return 0;
}

int query(const optimal::Solver &solver, bool withRisk)
{
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << answer(solver, line, withRisk) << std::endl;
    return 0;
}

int simulate(const optimal::Solver &solver, long games, unsigned seed)
{
    const optimal::TotalDistribution totals = optimal::simulateBest(solver, games, seed, allCores());
    std::printf("mean %.4f\n", totals.mean());
    std::printf("stderr %.4f\n", totals.standardDeviation() / std::sqrt(static_cast<double>(games)));
    std::printf("bonus-rate %.4f\n", totals.bonusRate);
    return 0;
}

// The share of the optimal player's games at each total, a line a total; the
// figures that sum it up, with the mean's standard error, on stderr.
int distribution(const optimal::Solver &solver, long games, unsigned seed)
{
    const optimal::TotalDistribution totals = optimal::simulateBest(solver, games, seed, allCores());
    for (std::size_t total = 0; total < totals.shares.size(); ++total)
        std::printf("%zu %.8f\n", total, totals.shares[total]);
    std::fprintf(stderr, "games %ld\nmean %.4f\nstderr %.4f\nsd %.4f\nmedian %d\nbonus-rate %.4f\nyatzy-rate %.4f\n", games, totals.mean(),
                 totals.standardDeviation() / std::sqrt(static_cast<double>(games)), totals.standardDeviation(), totals.median(), totals.bonusRate,
                 totals.yatzyRate);
    return 0;
}

// The mean time of one advice query over random positions after a throw.
double queryMicroseconds(const optimal::Solver &solver)
{
    std::mt19937 random(2026);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    constexpr int Queries = 10000;
    const auto start = Clock::now();
    for (int query = 0; query < Queries; ++query) {
        auto filled = static_cast<optimal::Solver::Filled>(pick(0, (1 << game::CategoryCount) - 2));
        game::Faces faces;
        for (int die = 1; die <= game::DiceCount; ++die)
            faces[die] = pick(1, 6);
        solver.choices(filled, pick(0, 63), pick(1, 3), faces);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / Queries;
}

// The time to read the table back from a file, as the game does at its
// second start.
double loadSeconds(const optimal::Solver &solver)
{
    const auto path = std::filesystem::temp_directory_path() / ("advisor-bench-" + std::to_string(::getpid()));
    {
        std::ofstream file(path, std::ios::binary);
        solver.write(file);
    }
    const auto start = Clock::now();
    const bool read = optimal::SolverTable::readFile(QString::fromStdString(path.string())).has_value();
    const std::chrono::duration<double> seconds = Clock::now() - start;
    std::filesystem::remove(path);
    return read ? seconds.count() : -1.0;
}

// The time from a stop asked for halfway through the work to its end, as
// when the game is closed while it works the table out.
double stopMilliseconds(unsigned threads, double tableSeconds)
{
    std::stop_source stop;
    Clock::time_point asked;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(tableSeconds / 2));
        asked = Clock::now();
        stop.request_stop();
    });
    try {
        const optimal::Solver unfinished(threads, {}, stop.get_token());
    } catch (const optimal::Solver::Stopped &) {
    }
    const auto ended = Clock::now();
    stopper.join();
    return std::chrono::duration<double, std::milli>(ended - asked).count();
}

// The time of the first chance of a target, worked out from nothing, from
// the positions with the upper six open and the first or the last of the
// lower categories: the upper points give them the most states.
double slowestFirstTarget(int open, unsigned threads)
{
    std::vector<int> lower;
    optimal::Solver::Filled upperOpen = (1u << game::CategoryCount) - 1;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (game::isUpper(game::rowOf(category)))
            upperOpen = static_cast<optimal::Solver::Filled>(upperOpen & ~(1u << category));
        else
            lower.push_back(category);
    }
    const int lowerOpen = open - (game::CategoryCount - static_cast<int>(lower.size()));
    double slowest = 0.0;
    for (const bool lastLower : {false, true}) {
        optimal::Solver::Filled filled = upperOpen;
        for (int at = 0; at < lowerOpen; ++at) {
            const int category = lastLower ? lower[lower.size() - 1 - static_cast<std::size_t>(at)] : lower[static_cast<std::size_t>(at)];
            filled = static_cast<optimal::Solver::Filled>(filled & ~(1u << category));
        }
        const auto start = Clock::now();
        optimal::TargetChances chances(threads);
        chances.reach(filled, 0);
        chances.atTurnStart(filled, 0, chances.mostToCome(filled, 0) / 2);
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return slowest;
}

// The most memory the process has held so far, from the kernel's account.
long peakBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    return -1;
}

// The time from a stop asked for during the whole table's work to its end,
// as when the game is closed while the target's chances are worked out.
double targetStopMilliseconds(unsigned threads, double after)
{
    optimal::TargetChances chances(threads, optimal::TargetChances::Form::Compact);
    std::stop_source stop;
    Clock::time_point asked;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(after));
        asked = Clock::now();
        stop.request_stop();
    });
    chances.reach(0, 0, stop.get_token());
    const auto ended = Clock::now();
    stopper.join();
    return std::chrono::duration<double, std::milli>(ended - asked).count();
}

// The mean time of the chances of every choice after a throw, from random
// known positions and targets, as the advisor asks for them at each throw.
double targetQueryMicroseconds(const optimal::TargetChances &chances)
{
    std::mt19937 random(2026);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    constexpr int Queries = 2000;
    const auto start = Clock::now();
    for (int query = 0; query < Queries; ++query) {
        const auto filled = static_cast<optimal::Solver::Filled>(pick(0, (1 << game::CategoryCount) - 2));
        game::Faces faces;
        for (int die = 1; die <= game::DiceCount; ++die)
            faces[die] = pick(1, 6);
        const int upper = pick(0, 63);
        if (chances.known(filled, upper))
            chances.choices(filled, upper, pick(1, chances.mostToCome(filled, upper)), pick(1, 3), faces);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / Queries;
}

// The whole game's table of a target's chances, from the first throw, beside
// the expected-value tables of the same run.
int targetTable()
{
    const unsigned threads = allCores();
    auto start = Clock::now();
    {
        const optimal::Solver solver(threads);
    }
    const std::chrono::duration<double> seconds = Clock::now() - start;
    start = Clock::now();
    optimal::TargetChances chances(threads, optimal::TargetChances::Form::Compact);
    chances.reach(0, 0);
    const std::chrono::duration<double> targetSeconds = Clock::now() - start;
    const long peak = peakBytes();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("target-chances"));
    chances.writeFile(file);
    start = Clock::now();
    optimal::TargetChances read(threads, optimal::TargetChances::Form::Compact);
    const bool wasRead = read.readFile(file);
    const double startChance = read.atTurnStart(0, 0, 287);
    const std::chrono::duration<double> loadSeconds = Clock::now() - start;
    std::printf("seconds %.3f\n", seconds.count());
    std::printf("threads %u\n", threads);
    std::printf("target-seconds %.3f\n", targetSeconds.count());
    std::printf("target-ratio %.1f\n", targetSeconds.count() / seconds.count());
    std::printf("target-bytes %zu\n", chances.bytes());
    std::printf("target-peak-bytes %ld\n", peak);
    std::printf("target-file-bytes %lld\n", static_cast<long long>(QFileInfo(file).size()));
    std::printf("target-load-seconds %.3f\n", wasRead ? loadSeconds.count() : -1.0);
    std::printf("target-start-287 %.10f\n", chances.atTurnStart(0, 0, 287));
    std::printf("target-start-287-read %.10f\n", startChance);
    std::printf("target-query-us %.1f\n", targetQueryMicroseconds(chances));
    std::printf("target-stop-ms %.1f\n", targetStopMilliseconds(threads, targetSeconds.count() / 2));
    return 0;
}

int measure()
{
    const unsigned threads = allCores();
    const auto start = Clock::now();
    const optimal::Solver solver(threads);
    const std::chrono::duration<double> seconds = Clock::now() - start;
    std::printf("start %.10f\n", solver.startValue());
    std::printf("seconds %.3f\n", seconds.count());
    std::printf("threads %u\n", threads);
    std::printf("vectors %s\n", optimal::processorPath() == optimal::ProcessorPath::Avx2 ? "avx2" : "baseline");
    std::printf("bytes %zu\n", solver.tableBytes());
    std::printf("query-us %.1f\n", queryMicroseconds(solver));
    std::printf("load-seconds %.4f\n", loadSeconds(solver));
    std::printf("stop-ms %.1f\n", stopMilliseconds(threads, seconds.count()));
    const optimal::Solver::Risk risk = solver.startRisk();
    std::printf("start-sd %.4f\n", risk.standardDeviation);
    std::printf("start-bonus %.6f\n", risk.bonusChance);
    std::printf("start-median %d\n", optimal::simulateBest(solver, 100'000, 2026, threads).median());
    for (const int open : {8, 10}) {
        const double first = slowestFirstTarget(open, threads);
        std::printf("target-first-%d-seconds %.3f\ntarget-first-%d-ratio %.2f\n", open, first, open, first / seconds.count());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode.empty())
        return measure();
    if (mode == "--query" && (argc == 2 || (argc == 3 && std::string(argv[2]) == "--risk")))
        return query(optimal::Solver(allCores()), argc == 3);
    if (mode == "--target" && argc == 2)
        return targetQuery();
    if (mode == "--target-table" && argc == 2)
        return targetTable();
    if (mode == "--simulate" && argc == 4)
        return simulate(optimal::Solver(allCores()), std::stol(argv[2]), static_cast<unsigned>(std::stoul(argv[3])));
    if (mode == "--distribution" && (argc == 2 || argc == 4))
        return distribution(optimal::Solver(allCores()), argc == 4 ? std::stol(argv[2]) : 1'000'000, argc == 4 ? static_cast<unsigned>(std::stoul(argv[3])) : 2026);
    std::fprintf(stderr, "usage: advisor-bench [--query [--risk] | --target | --target-table | --simulate N SEED | --distribution [N SEED]]\n");
    return 2;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of reaching a target, played out with real dice: games that
// follow the target advice from a position reach the target as often as its
// chance says, and games that follow the advice for the highest expected
// total reach it no more often.

#include "game/dice.h"
#include "game/game.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "solver/keepspace.h"
#include "solver/solver.h"
#include "solver/targetchances.h"
#include "solverstates.h"
#include "testtables.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <tuple>

namespace {

using Filled = optimal::TargetChances::Filled;
using solverstates::AllFilled;
using solverstates::allBut;

constexpr long Games = 100000;
constexpr std::uint32_t Seed = 2718;
// How far a hit rate may stray from its chance, in standard errors.
constexpr double Errors = 4.0;

// A player behind near the end: the bonus still in reach with fives and
// sixes, and a target that takes the bonus and more from Sattuma and Yatzy.
constexpr int UpperSoFar = 36;
constexpr int LowerSoFar = 131;
constexpr int Target = 277;

int categoryNamed(std::string_view label)
{
    for (int row = 0; row < game::RowCount; ++row) {
        if (game::isCategory(row) && game::sheetRow(row).label == label)
            return *game::categoryOf(row);
    }
    return -1;
}

int upperCategoryOf(int face)
{
    for (int row = 0; row < game::RowCount; ++row) {
        if (game::isUpper(row) && game::upperFace(row) == face)
            return *game::categoryOf(row);
    }
    return -1;
}

// What a player does after a throw: hold these faces and throw the others
// again, or record in the row.
struct Decision {
    std::optional<optimal::KeepSpace::Counts> keep;
    int row = -1;
};

// Both advisers see only how many dice show each face, so the same dice in
// any order ask the same.
std::array<int, game::DiceCount> sortedFaces(const game::Faces &faces)
{
    std::array<int, game::DiceCount> sorted{};
    for (int die = 1; die <= game::DiceCount; ++die)
        sorted[static_cast<std::size_t>(die - 1)] = faces[die];
    std::ranges::sort(sorted);
    return sorted;
}

struct Played {
    long hits = 0;
    QString fault; // a decision no game can make, if any
    double rate() const { return static_cast<double>(hits) / Games; }
};

// Plays the games from a state to the end, every decision from decide(filled,
// upper, need left, throws made, faces), the dice from the seed, and counts
// those whose points to come, the bonus at the end included, reach the need.
template <typename Decide>
Played play(Filled start, int startUpper, int need, const Decide &decide)
{
    std::mt19937 random(Seed);
    std::uniform_int_distribution<int> face(game::LowestFace, game::HighestFace);
    Played played;
    for (long games = 0; games < Games && played.fault.isEmpty(); ++games) {
        Filled filled = start;
        int upper = startUpper;
        int toCome = 0;
        while (filled != AllFilled && played.fault.isEmpty()) {
            game::Faces faces;
            for (int die = 1; die <= game::DiceCount; ++die)
                faces[die] = face(random);
            for (int throwsMade = 1;; ++throwsMade) {
                const Decision decision = decide(filled, upper, need - toCome, throwsMade, faces);
                if (!decision.keep) {
                    const std::optional<int> category = game::categoryOf(decision.row);
                    if (!category || (filled & (1u << *category))) {
                        played.fault = QStringLiteral("recorded in row %1, which is not open").arg(decision.row);
                        break;
                    }
                    const int score = game::sheetRow(decision.row).score(faces);
                    toCome += score;
                    if (game::isUpper(decision.row))
                        upper += score;
                    filled = static_cast<Filled>(filled | (1u << *category));
                    break;
                }
                if (throwsMade >= game::Game::MaxThrows) {
                    played.fault = QStringLiteral("a keep after the last throw");
                    break;
                }
                // The faces held go first; the dice after them are thrown again.
                const optimal::KeepSpace::Counts thrown = optimal::KeepSpace::countsOf(faces);
                int die = 1;
                for (int held = game::LowestFace; held <= game::HighestFace; ++held) {
                    const int count = (*decision.keep)[static_cast<std::size_t>(held)];
                    if (count > thrown[static_cast<std::size_t>(held)]) {
                        played.fault = QStringLiteral("a keep of more %1s than thrown").arg(held);
                        break;
                    }
                    for (int copy = 0; copy < count; ++copy)
                        faces[die++] = held;
                }
                if (played.fault.isEmpty() && die > game::DiceCount)
                    played.fault = QStringLiteral("a keep that throws no die again");
                if (!played.fault.isEmpty())
                    break;
                for (; die <= game::DiceCount; ++die)
                    faces[die] = face(random);
            }
        }
        if (upper >= game::ScoreSheet::BonusThreshold)
            toCome += game::ScoreSheet::BonusScore;
        if (toCome >= need)
            ++played.hits;
    }
    return played;
}

double standardError(double chance)
{
    return std::sqrt(chance * (1.0 - chance) / Games);
}

} // namespace

class TargetSimulationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const int fives = upperCategoryOf(game::HighestFace - 1);
        const int sixes = upperCategoryOf(game::HighestFace);
        const int sattuma = categoryNamed("Sattuma");
        QVERIFY(fives >= 0 && sixes >= 0 && sattuma >= 0);
        filled_ = allBut({fives, sixes, sattuma, *game::categoryOf(game::Row::Yatzy)});
        QVERIFY(chances_.reach(filled_, UpperSoFar));
        chance_ = chances_.atTurnStart(filled_, UpperSoFar, need());
        // A sure or hopeless target would make every rate agree.
        QVERIFY2(chance_ > 0.0 && chance_ < 1.0, qPrintable(QString::number(chance_)));
    }

    // Played for the target, the games hit it as often as its chance says.
    void theTargetAdviceHitsItsChance()
    {
        std::map<std::tuple<Filled, int, int, int, std::array<int, game::DiceCount>>, Decision> known;
        const Played played = play(filled_, UpperSoFar, need(), [&](Filled filled, int upper, int left, int throwsMade, const game::Faces &faces) {
            const auto key = std::tuple(filled, upper, left, throwsMade, sortedFaces(faces));
            auto found = known.find(key);
            if (found == known.end()) {
                const optimal::TargetChances::Choice best = chances_.choices(filled, upper, left, throwsMade, faces).front();
                found = known.emplace(key, Decision{best.keep, best.row}).first;
            }
            return found->second;
        });
        QVERIFY2(played.fault.isEmpty(), qPrintable(played.fault));
        qInfo("Played for the target %d: %.4f of %ld games hit it; its chance is %.4f.", Target, played.rate(), Games, chance_);
        QVERIFY2(std::abs(played.rate() - chance_) <= Errors * standardError(chance_),
                 qPrintable(QStringLiteral("%1 hit, the chance %2").arg(played.rate(), 0, 'f', 4).arg(chance_, 0, 'f', 4)));
    }

    // Played for the highest expected total, from the same seed, the games
    // hit the target no more often than its chance, within the error.
    void theExpectedTotalAdviceHitsNoMore()
    {
        const std::optional<optimal::Solver> solver = testtables::solver();
        QVERIFY(solver);
        std::map<std::tuple<Filled, int, int, std::array<int, game::DiceCount>>, Decision> known;
        const Played played = play(filled_, UpperSoFar, need(), [&](Filled filled, int upper, int, int throwsMade, const game::Faces &faces) {
            const auto key = std::tuple(filled, upper, throwsMade, sortedFaces(faces));
            auto found = known.find(key);
            if (found == known.end()) {
                const optimal::Solver::Choice best = solver->choices(filled, upper, throwsMade, faces).front();
                found = known.emplace(key, Decision{best.keep, best.row}).first;
            }
            return found->second;
        });
        QVERIFY2(played.fault.isEmpty(), qPrintable(played.fault));
        qInfo("Played for the expected total: %.4f of %ld games hit the target %d; its chance is %.4f.", played.rate(), Games, Target, chance_);
        QVERIFY2(played.rate() <= chance_ + Errors * standardError(chance_),
                 qPrintable(QStringLiteral("%1 hit, the chance %2").arg(played.rate(), 0, 'f', 4).arg(chance_, 0, 'f', 4)));
    }

private:
    // The bonus counts in the points to come, so the need leaves it out of
    // the points so far.
    static int need() { return Target - (UpperSoFar + LowerSoFar); }

    optimal::TargetChances chances_;
    Filled filled_ = AllFilled;
    double chance_ = 0.0;
};

QTEST_APPLESS_MAIN(TargetSimulationTest)
#include "targetsimulation_test.moc"

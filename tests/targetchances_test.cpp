// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of reaching a target: positions worked out by hand, an
// independent brute force over every choice for positions with two or three
// categories open, and what every state's chances must satisfy.

#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "solver/chancebands.h"
#include "solver/keepspace.h"
#include "solver/position.h"
#include "solver/targetanalysis.h"
#include "solver/targetchances.h"
#include "solver/targettable.h"
#include "solverstates.h"
#include "testtables.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <map>
#include <stop_token>
#include <unordered_map>
#include <vector>

namespace {

using Filled = optimal::TargetChances::Filled;
using solverstates::AllFilled;
using solverstates::allBut;
constexpr int Ykkoset = 0;
constexpr int Kakkoset = 1;
constexpr int Kolmoset = 2;
constexpr int Neloset = 3;
constexpr int Viitoset = 4;
constexpr int Kuutoset = 5;
constexpr int PieniSuora = 10;
constexpr int Sattuma = 13;
constexpr int Yatzy = 14;
// Milliseconds: the table works at idle priority, slowly while other tests
// keep every core busy.
constexpr int IdleWait = 120'000;

// Dice as their faces, sorted; only the first `count` hold a die.
struct Dice {
    std::array<int, game::DiceCount> faces{};
    int count = 0;
};

// Every way to throw this many dice, as sorted faces with their chance,
// counted die by die.
std::vector<std::pair<Dice, double>> throwsOf(int dice)
{
    std::map<std::vector<int>, double> throws{{{}, 1.0}};
    for (int die = 0; die < dice; ++die) {
        std::map<std::vector<int>, double> more;
        for (const auto &[faces, chance] : throws) {
            for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
                std::vector<int> next = faces;
                next.insert(std::upper_bound(next.begin(), next.end(), face), face);
                more[next] += chance / game::HighestFace;
            }
        }
        throws = std::move(more);
    }
    std::vector<std::pair<Dice, double>> listed;
    for (const auto &[faces, chance] : throws) {
        Dice thrown;
        std::ranges::copy(faces, thrown.faces.begin());
        thrown.count = dice;
        listed.emplace_back(thrown, chance);
    }
    return listed;
}

// Every choice of a turn enumerated in double precision, each need on its
// own: the holds as every subset of the dice, the throws as every way the
// dice can fall.
class BruteForce {
public:
    BruteForce()
    {
        for (int dice = 0; dice <= game::DiceCount; ++dice)
            throws_.push_back(throwsOf(dice));
    }

    double chance(Filled filled, int upper, int need)
    {
        if (need <= 0)
            return 1.0;
        if (filled == AllFilled)
            return need <= (upper >= game::ScoreSheet::BonusThreshold ? game::ScoreSheet::BonusScore : 0) ? 1.0 : 0.0;
        const std::uint64_t key = keyOf(filled, upper, need, 0, {});
        if (const auto known = memo_.find(key); known != memo_.end())
            return known->second;
        double total = 0.0;
        for (const auto &[dice, chance] : throws_[game::DiceCount])
            total += chance * afterThrow(filled, upper, need, 1, dice);
        return memo_[key] = total;
    }

private:
    static std::uint64_t keyOf(Filled filled, int upper, int need, int throwsMade, const Dice &dice)
    {
        std::uint64_t key = (static_cast<std::uint64_t>(filled) << 7 | static_cast<std::uint64_t>(upper)) << 10 | static_cast<std::uint64_t>(need);
        key = key << 2 | static_cast<std::uint64_t>(throwsMade);
        for (const int face : dice.faces)
            key = key << 3 | static_cast<std::uint64_t>(face);
        return key;
    }

    double afterThrow(Filled filled, int upper, int need, int throwsMade, const Dice &dice)
    {
        const std::uint64_t key = keyOf(filled, upper, need, throwsMade, dice);
        if (const auto known = memo_.find(key); known != memo_.end())
            return known->second;
        game::Faces faces;
        for (int die = 1; die <= game::DiceCount; ++die)
            faces[die] = dice.faces[static_cast<std::size_t>(die - 1)];
        double best = 0.0;
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (filled & (1u << category))
                continue;
            const int score = game::sheetRow(game::rowOf(category)).score(faces);
            const int after = game::isUpper(game::rowOf(category)) ? std::min(upper + score, game::ScoreSheet::BonusThreshold) : upper;
            best = std::max(best, chance(static_cast<Filled>(filled | (1u << category)), after, need - score));
        }
        if (throwsMade < 3) {
            for (unsigned held = 0; held + 1 < (1u << game::DiceCount); ++held) {
                Dice kept;
                for (int die = 0; die < game::DiceCount; ++die) {
                    if (held & (1u << die))
                        kept.faces[static_cast<std::size_t>(kept.count++)] = dice.faces[static_cast<std::size_t>(die)];
                }
                double expected = 0.0;
                for (const auto &[thrown, chance] : throws_[static_cast<std::size_t>(game::DiceCount - kept.count)]) {
                    Dice next = kept;
                    for (int die = 0; die < thrown.count; ++die)
                        next.faces[static_cast<std::size_t>(next.count++)] = thrown.faces[static_cast<std::size_t>(die)];
                    std::ranges::sort(next.faces);
                    expected += chance * afterThrow(filled, upper, need, throwsMade + 1, next);
                }
                best = std::max(best, expected);
            }
        }
        return memo_[key] = best;
    }

    std::vector<std::vector<std::pair<Dice, double>>> throws_;
    std::unordered_map<std::uint64_t, double> memo_;
};

} // namespace

class TargetChancesTest : public QObject {
    Q_OBJECT

private slots:
    // A chance is kept within half a share of the whole, clamped to
    // certainty and to never; one met for sure is kept as such, and one
    // that is not never reads as certain, however near it is. Exact, one
    // never met is kept as such; compact, every need given can be met, and
    // reads as possible however small its floats made it. Beyond them none
    // is met.
    void aChanceIsKeptWithinItsBounds_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("bound");
        QTest::addRow("exact") << int(optimal::ChanceBands::Form::Exact) << 0.0;
        QTest::addRow("compact") << int(optimal::ChanceBands::Form::Compact) << 0.5 / optimal::ChanceBands::Whole;
    }

    void aChanceIsKeptWithinItsBounds()
    {
        QFETCH(int, form);
        QFETCH(double, bound);
        const bool compact = form == int(optimal::ChanceBands::Form::Compact);
        optimal::ChanceBands bands(static_cast<optimal::ChanceBands::Form>(form));
        optimal::ChanceBands::Room room(bands);
        const std::array<double, 9> chances{1 + 2e-15, 1.0, 1 - 1e-9, 0.75, 0.2227817, 1e-4, 1e-9, 0.0, -1e-15};
        const optimal::ChanceBand band = bands.keep(chances.data(), static_cast<int>(chances.size()), room);
        for (std::size_t need = 0; need < chances.size(); ++need) {
            const double kept = bands.at(band, static_cast<int>(need));
            const double chance = std::clamp(chances[need], 0.0, 1.0);
            QVERIFY2(std::abs(kept - chance) <= bound, qPrintable(QStringLiteral("need %1: %2").arg(need).arg(kept, 0, 'g', 17)));
            QCOMPARE(kept == 1.0, chance == 1.0);
            QCOMPARE(kept == 0.0, !compact && chance == 0.0);
        }
        QCOMPARE(bands.at(band, static_cast<int>(chances.size())), 0.0);
        std::array<double, chances.size() + 2> copied{};
        bands.copyTo(band, copied.data(), static_cast<int>(copied.size()));
        for (std::size_t need = 0; need < copied.size(); ++need)
            QCOMPARE(copied[need], bands.at(band, static_cast<int>(need)));
    }

    // Sattuma alone, the bonus reached: 30 more than the bonus takes five
    // sixes, each of which three throws give with 1 − (5/6)³. Yatzy alone
    // needs five of a kind in three throws.
    void positionsWorkedOutByHand_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("need");
        QTest::addColumn<double>("chance");
        QTest::addRow("only Sattuma, 30 more") << int(allBut({Sattuma})) << game::ScoreSheet::BonusThreshold << game::ScoreSheet::BonusScore + 30
                                                << std::pow(1.0 - std::pow(5.0 / 6.0, 3), 5);
        QTest::addRow("only Yatzy, 50") << int(allBut({Yatzy})) << 0 << 50 << 0.0460286425;
        QTest::addRow("nothing needed") << int(allBut({Yatzy})) << 0 << 0 << 1.0;
        QTest::addRow("less than nothing needed") << int(allBut({Yatzy, Sattuma})) << 0 << -20 << 1.0;
        QTest::addRow("more than can be made") << int(allBut({Yatzy, Sattuma})) << 0 << 81 << 0.0;
        QTest::addRow("the most that can be made") << int(allBut({Kakkoset})) << 60 << 10 + game::ScoreSheet::BonusScore
                                                     << std::pow(1.0 - std::pow(5.0 / 6.0, 3), 5);
    }

    void positionsWorkedOutByHand()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        QFETCH(int, need);
        QFETCH(double, chance);
        optimal::TargetChances chances;
        QVERIFY(chances.reach(static_cast<Filled>(filled), upper));
        QVERIFY2(std::abs(chances.atTurnStart(static_cast<Filled>(filled), upper, need) - chance) < 1e-9,
                 qPrintable(QString::number(chances.atTurnStart(static_cast<Filled>(filled), upper, need), 'f', 10)));
    }

    // The compact table, worked out in floats and kept in 16 bits, is within
    // its bound of the exact one at every need; what is certain there, or
    // beyond the most to come, is so in the compact one, and every other
    // need, short of certain by more than the exact sums' own rounding, is
    // neither certain nor never there.
    void theCompactTableIsWithinItsBound_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addRow("Kakkoset and Pieni suora") << int(allBut({Kakkoset, PieniSuora})) << 0;
        QTest::addRow("the upper section's last three, the bonus near") << int(allBut({3, 4, 5})) << 25;
        QTest::addRow("six open") << int(allBut({0, 5, 6, 9, 12, 14})) << 12;
    }

    void theCompactTableIsWithinItsBound()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        const Filled state = static_cast<Filled>(filled);
        optimal::TargetChances exact(2);
        optimal::TargetChances compact(2, optimal::TargetChances::Form::Compact);
        QVERIFY(exact.reach(state, upper));
        QVERIFY(compact.reach(state, upper));
        for (int need = 0; need <= exact.mostToCome(state, upper) + 1; ++need) {
            const double chance = exact.atTurnStart(state, upper, need);
            const double kept = compact.atTurnStart(state, upper, need);
            QVERIFY2(std::abs(kept - chance) <= optimal::TargetChances::CompactBound, qPrintable(QStringLiteral("need %1: %2 against %3").arg(need).arg(kept, 0, 'g', 12).arg(chance, 0, 'g', 12)));
            constexpr double SumsRounding = 1e-12;
            if (chance == 1.0 || need > exact.mostToCome(state, upper))
                QCOMPARE(kept, chance);
            else if (chance < 1.0 - SumsRounding)
                QVERIFY2(kept > 0.0 && kept < 1.0, qPrintable(QStringLiteral("need %1: %2 against %3").arg(need).arg(kept, 0, 'g', 17).arg(chance, 0, 'g', 17)));
        }
    }

    // Needs of positions with two and three categories open, against the
    // brute force: below nothing, beyond the most, and between.
    void aBruteForceAgrees_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<std::vector<int>>("needs");
        QTest::addRow("Kakkoset and Pieni suora") << int(allBut({Kakkoset, PieniSuora})) << 0 << std::vector<int>{-1, 2, 5, 8, 15, 17, 21, 25, 26};
        QTest::addRow("Ykköset, Kakkoset and Yatzy, the bonus near")
            << int(allBut({Ykkoset, Kakkoset, Yatzy})) << 55 << std::vector<int>{9, 58, 116};
    }

    void aBruteForceAgrees()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        QFETCH(std::vector<int>, needs);
        // Worked out on two threads, as a two-core machine would.
        optimal::TargetChances chances(2);
        QVERIFY(chances.reach(static_cast<Filled>(filled), upper));
        BruteForce brute;
        for (const int need : needs) {
            const double exact = brute.chance(static_cast<Filled>(filled), upper, need);
            QVERIFY2(std::abs(chances.atTurnStart(static_cast<Filled>(filled), upper, need) - exact) < 1e-6,
                     qPrintable(QStringLiteral("need %1: %2, brute force %3").arg(need).arg(chances.atTurnStart(static_cast<Filled>(filled), upper, need)).arg(exact)));
        }
    }

    // The turn's chance is the mean over the first throws of the best
    // choice after each, and every choice is one the turn could make: the
    // choices after a throw are worked out for the one need asked.
    void theBestChoiceAfterEachThrowMakesTheTurnsChance()
    {
        const Filled filled = allBut({Kakkoset, Kolmoset, Yatzy});
        constexpr int Upper = 50;
        constexpr int Need = 60;
        optimal::TargetChances chances;
        QVERIFY(chances.reach(filled, Upper));
        const optimal::KeepSpace &space = optimal::KeepSpace::instance();
        double mean = 0.0;
        for (int thrown = space.firstThrow(); thrown < space.keepCount(); ++thrown) {
            const auto choices = chances.choices(filled, Upper, Need, 1, space.facesOf(thrown));
            QVERIFY(std::ranges::is_sorted(choices, std::greater<>(), &optimal::TargetChances::Choice::chance));
            mean += space.chanceOfThrow(thrown) * choices.front().chance;
        }
        QVERIFY2(std::abs(mean - chances.atTurnStart(filled, Upper, Need)) < 1e-12,
                 qPrintable(QStringLiteral("%1 against %2").arg(mean, 0, 'f', 12).arg(chances.atTurnStart(filled, Upper, Need), 0, 'f', 12)));
    }

    // A game's chances along it, known from the turn whose state was worked
    // out: a decision's chance is never above the likeliest choice's, and
    // the last one tells whether the game made the target.
    void aGameIsAnalysedAgainstTheTarget()
    {
        constexpr int Played = game::CategoryCount - 3; // with five ones, each in its turn
        game::GameRecord record;
        game::ScoreSheet sheet;
        optimal::Position at;
        const auto recordIn = [&](int category, const game::Faces &faces, std::vector<game::PerDie<bool>> holds) {
            record.push_back(game::RecordedThrow{{}, faces});
            for (const game::PerDie<bool> &held : holds)
                record.push_back(game::RecordedThrow{held, faces});
            const int row = game::rowOf(category);
            record.push_back(game::RecordedScore{row, sheet.record(row, faces)});
        };
        game::Faces ones;
        for (int die = 1; die <= game::DiceCount; ++die)
            ones[die] = 1;
        for (int category = 0; category < Played; ++category)
            recordIn(category, ones, {});
        for (const game::Move &move : record)
            at.apply(move);
        game::PerDie<bool> holdAll;
        game::PerDie<bool> holdTwo;
        for (int die = 1; die <= game::DiceCount; ++die) {
            holdAll[die] = true;
            holdTwo[die] = die <= 2;
        }
        game::Faces sixes = ones;
        for (int die = 1; die <= game::DiceCount; ++die)
            sixes[die] = 6;
        for (int category = Played; category < game::CategoryCount; ++category)
            recordIn(category, sixes, {holdTwo, holdAll});

        optimal::TargetChances chances;
        QVERIFY(chances.reach(at.filled, at.upper));
        for (const int target : {sheet.total(), sheet.total() + 1}) {
            const optimal::TargetAnalysis analysis = optimal::analyseTarget(chances, record, target);
            QVERIFY(!analysis.start);
            QCOMPARE(analysis.decisions.size(), std::size_t(Played + 3 * (game::CategoryCount - Played)));
            for (std::size_t decision = 0; decision < analysis.decisions.size(); ++decision) {
                QCOMPARE(analysis.decisions[decision].has_value(), decision >= std::size_t(Played));
                if (analysis.decisions[decision])
                    QVERIFY(analysis.decisions[decision]->chosen <= analysis.decisions[decision]->best);
            }
            QCOMPARE(analysis.decisions.back()->chosen, target <= sheet.total() ? 1.0 : 0.0);
        }
    }

    // A stop leaves the state unknown, and the work can be taken up again.
    void aStoppedWorkIsTakenUpAgain()
    {
        const Filled filled = allBut({Ykkoset, Kakkoset, Yatzy});
        optimal::TargetChances chances(2);
        std::stop_source stop;
        stop.request_stop();
        QVERIFY(!chances.reach(filled, 0, stop.get_token()));
        QVERIFY(!chances.known(filled, 0));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, chances.atTurnStart(filled, 0, 20));
        double told = 0.0;
        QVERIFY(chances.reach(filled, 0, {}, [&](double done, double all) { told = done / all; }));
        QVERIFY(chances.known(filled, 0));
        QCOMPARE(told, 1.0);
        QCOMPARE(chances.atTurnStart(filled, 0, 20), BruteForce().chance(filled, 0, 20));
    }

    // A position asked for while the whole table is under way goes first:
    // the whole table gives way, and its progress goes on from where it was.
    void aPositionAskedForGoesBeforeTheWholeTable()
    {
        const QTemporaryDir cache;
        optimal::TargetTable table(cache.filePath(QStringLiteral("target-chances")));
        QSignalSpy progress(&table, &optimal::TargetTable::progress);
        QSignalSpy positionReady(&table, &optimal::TargetTable::positionReady);
        table.request(0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), IdleWait);
        const Filled position = allBut({Ykkoset, Kakkoset, Kolmoset, Neloset, Viitoset, Kuutoset, Sattuma, Yatzy});
        QVERIFY(!table.chances().known(position, 0));
        table.request(position, 0);
        QVERIFY(positionReady.wait(IdleWait));
        QVERIFY(table.chances().known(position, 0));
        QVERIFY(!table.complete());
        const int before = progress.last().at(0).toInt();
        QTRY_VERIFY_WITH_TIMEOUT(progress.last().at(0).toInt() > before, IdleWait);
        for (qsizetype told = 1; told < progress.size(); ++told)
            QVERIFY(progress.at(told - 1).at(0).toInt() <= progress.at(told).at(0).toInt());
    }

    // A smaller need is never less likely; and played for each need, the
    // chances add up to at least the expected points still to come, which
    // the best play for the expected total makes.
    void theChancesFallAsTheNeedGrowsAndAddUpToTheExpectation_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addRow("Sattuma and Yatzy") << int(allBut({Sattuma, Yatzy})) << 0;
        QTest::addRow("the upper section's last two, the bonus near") << int(allBut({4, 5})) << 40;
        QTest::addRow("four lower categories") << int(allBut({6, 9, 12, 13})) << 63;
    }

    void theChancesFallAsTheNeedGrowsAndAddUpToTheExpectation()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        const std::optional<optimal::Solver> solver = testtables::solver();
        QVERIFY(solver);
        optimal::TargetChances chances;
        const Filled state = static_cast<Filled>(filled);
        QVERIFY(chances.reach(state, upper));
        double sum = 0.0;
        double before = 1.0;
        for (int need = 1; need <= chances.mostToCome(state, upper); ++need) {
            const double chance = chances.atTurnStart(state, upper, need);
            QVERIFY2(chance <= before + 1e-12, qPrintable(QStringLiteral("need %1").arg(need)));
            before = chance;
            sum += chance;
        }
        QVERIFY2(sum >= solver->valueOf(state, upper) - 1e-6, qPrintable(QStringLiteral("%1 < %2").arg(sum).arg(solver->valueOf(state, upper))));
    }
};

QTEST_GUILESS_MAIN(TargetChancesTest)
#include "targetchances_test.moc"

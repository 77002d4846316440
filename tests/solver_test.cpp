// SPDX-License-Identifier: GPL-3.0-or-later
// The optimal-play solver's table: the expected final total at the start and
// at positions whose value can be worked out by hand.

#include "game/game.h"
#include "scriptedfaces.h"
#include "game/randomfaces.h"
#include "game/scoresheet.h"
#include "solver/advice.h"
#include "solver/analysis.h"
#include "solver/optimalplayer.h"
#include "solver/position.h"
#include "solver/solver.h"
#include "solverstates.h"
#include "testtables.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>

namespace {

using solverstates::AllFilled;
using solverstates::allBut;

QString describe(const optimal::Solver::Choice &choice)
{
    if (!choice.keep)
        return QStringLiteral("row %1").arg(choice.row);
    QString text = QStringLiteral("keep");
    for (int face = 1; face <= 6; ++face) {
        for (int count = 0; count < (*choice.keep)[static_cast<std::size_t>(face)]; ++count)
            text += QStringLiteral(" %1").arg(face);
    }
    return text;
}

constexpr int Kuutoset = 5;
constexpr int Sattuma = 13;

} // namespace

class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        solver_ = std::make_unique<optimal::Solver>(testtables::everyCore());
    }

    void theStartOfAGame()
    {
        QVERIFY(std::abs(solver_->startValue() - 248.4399893779) < 1e-6);
    }

    // With only Sattuma open and the bonus reached, the turn is kept or
    // thrown again die by die: 73 1/3 points to come. With only Kuutoset open
    // and 45 upper points, three sixes reach the bonus.
    void positionsWorkedOutByHand_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<double>("value");
        QTest::addRow("only Sattuma, bonus reached") << int(allBut({Sattuma})) << 63 << 73.333333;
        QTest::addRow("only Kuutoset, 45 upper points") << int(allBut({Kuutoset})) << 45 << 30.381389;
        QTest::addRow("Kuutoset and Sattuma, 45 upper points") << int(allBut({Kuutoset, Sattuma})) << 45 << 65.333325;
        QTest::addRow("the end, bonus reached") << int(AllFilled) << 70 << 50.0;
        QTest::addRow("the end, no bonus") << int(AllFilled) << 62 << 0.0;
    }

    void positionsWorkedOutByHand()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        QFETCH(double, value);
        QVERIFY2(std::abs(solver_->valueOf(static_cast<optimal::Solver::Filled>(filled), upper) - value) < 1e-6,
                 qPrintable(QString::number(solver_->valueOf(static_cast<optimal::Solver::Filled>(filled), upper), 'f', 8)));
    }

    // The spread of the points to come, worked out by hand. With only
    // Sattuma open each die is kept or thrown again alone: kept at 5 or 6
    // with two throws to come (a die thrown twice is worth 4.25), at 4 or
    // more with one (3.5). A die so ends at 6 or 5 a third of the time each,
    // at 4 a sixth, at 1, 2 or 3 an eighteenth each. With only Kuutoset open
    // at 45 upper points every six is kept: each die ends a six with
    // chance 1 - (5/6)^3, and three sixes or more reach the bonus.
    void theRiskWorkedOutByHand()
    {
        const double sattumaDie[] = {0, 1.0 / 18, 1.0 / 18, 1.0 / 18, 1.0 / 6, 1.0 / 3, 1.0 / 3};
        double mean = 0.0;
        double square = 0.0;
        for (int face = 1; face <= 6; ++face) {
            mean += face * sattumaDie[face];
            square += face * face * sattumaDie[face];
        }
        const optimal::Solver::Risk sattuma = solver_->riskOf(allBut({Sattuma}), 63);
        QVERIFY2(std::abs(sattuma.standardDeviation - std::sqrt(5 * (square - mean * mean))) < 1e-4, qPrintable(QString::number(sattuma.standardDeviation)));
        QCOMPARE(sattuma.bonusChance, 1.0);

        const double six = 1 - std::pow(5.0 / 6, 3);
        double bonusChance = 0.0;
        double pointsMean = 0.0;
        double pointsSquare = 0.0;
        for (int sixes = 0; sixes <= 5; ++sixes) {
            const double chance = std::tgamma(6) / std::tgamma(sixes + 1) / std::tgamma(6 - sixes) * std::pow(six, sixes) * std::pow(1 - six, 5 - sixes);
            const double points = 6 * sixes + (sixes >= 3 ? 50 : 0);
            bonusChance += sixes >= 3 ? chance : 0.0;
            pointsMean += chance * points;
            pointsSquare += chance * points * points;
        }
        const optimal::Solver::Risk kuutoset = solver_->riskOf(allBut({Kuutoset}), 45);
        QVERIFY2(std::abs(kuutoset.bonusChance - bonusChance) < 1e-6, qPrintable(QString::number(kuutoset.bonusChance, 'f', 8)));
        QVERIFY(std::abs(kuutoset.standardDeviation - std::sqrt(pointsSquare - pointsMean * pointsMean)) < 1e-4);
    }

    // Each choice's spread: a recording in the last open category leaves
    // nothing to chance; a die thrown again twice for Sattuma ends at 4, 5
    // or 6 a quarter of the time each and at 1, 2 or 3 a twelfth.
    void theRiskOfAChoice()
    {
        const game::Faces faces = [] {
            game::Faces dice;
            for (int die = 1; die <= 5; ++die)
                dice[die] = die == 5 ? 1 : 6;
            return dice;
        }();
        const auto choices = solver_->choices(allBut({Sattuma}), 63, 1, faces);
        const auto record = std::find_if(choices.begin(), choices.end(), [](const auto &choice) { return !choice.keep; });
        QCOMPARE(record->risk.standardDeviation, 0.0);
        QCOMPARE(record->risk.bonusChance, 1.0);
        const auto rethrowOne = std::find_if(choices.begin(), choices.end(), [](const auto &choice) { return describe(choice) == "keep 6 6 6 6"; });
        QVERIFY(rethrowOne != choices.end());
        const double mean = (4 + 5 + 6) / 4.0 + (1 + 2 + 3) / 12.0;
        const double square = (16 + 25 + 36) / 4.0 + (1 + 4 + 9) / 12.0;
        QVERIFY(std::abs(rethrowOne->risk.standardDeviation - std::sqrt(square - mean * mean)) < 1e-4);
        QCOMPARE(rethrowOne->risk.bonusChance, 1.0);
    }

    // Choices a person can check: five sixes at once with everything open
    // go to Yatzy; with only Sattuma open five ones are all thrown again;
    // three sixes on the last throw reach the bonus.
    void theBestChoice_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("throwsMade");
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<QString>("best");
        QTest::addColumn<double>("value");
        QTest::addRow("five sixes, Yatzy open") << 0 << 0 << 1 << QList<int>{6, 6, 6, 6, 6} << "row 16" << 280.121663;
        QTest::addRow("five ones, only Sattuma open") << int(allBut({Sattuma})) << 63 << 1 << QList<int>{1, 1, 1, 1, 1} << "keep" << 71.25;
        QTest::addRow("three sixes on the last throw") << int(allBut({Kuutoset})) << 45 << 3 << QList<int>{6, 1, 6, 2, 6} << "row 5" << 68.0;
        QTest::addRow("a pair of sixes to build on") << int(allBut({Kuutoset})) << 45 << 2 << QList<int>{6, 1, 6, 2, 3} << "keep 6 6" << 0.0;
    }

    void theBestChoice()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        QFETCH(int, throwsMade);
        QFETCH(QList<int>, faces);
        QFETCH(QString, best);
        QFETCH(double, value);
        game::Faces dice;
        for (int die = 1; die <= 5; ++die)
            dice[die] = faces.at(die - 1);
        const auto choices = solver_->choices(static_cast<optimal::Solver::Filled>(filled), upper, throwsMade, dice);
        QCOMPARE(describe(choices.front()), best);
        if (value > 0.0)
            QVERIFY(std::abs(choices.front().value - value) < 1e-5);
        for (std::size_t next = 1; next < choices.size(); ++next)
            QVERIFY(choices[next - 1].value >= choices[next].value);
    }

    // The table kept in a file reads back the same; a file cut short or
    // with one bit changed anywhere is not trusted.
    void aKeptTableIsReadBackOrRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<double>("where"); // how far into the file
        QTest::addRow("whole") << "none" << 0.0;
        QTest::addRow("cut in the header") << "cut" << 0.000001;
        QTest::addRow("cut in the middle") << "cut" << 0.5;
        QTest::addRow("last byte missing") << "cut" << 0.9999999;
        QTest::addRow("bit flipped in the header") << "flip" << 0.0000001;
        QTest::addRow("bit flipped in the values") << "flip" << 0.3;
        QTest::addRow("bit flipped in the variances") << "flip" << 0.5;
        QTest::addRow("bit flipped in the bonus chances") << "flip" << 0.8;
        QTest::addRow("bit flipped in the bases") << "flip" << 0.99;
        QTest::addRow("bit flipped in the checksum") << "flip" << 0.9999999;
        QTest::addRow("a byte too many") << "grow" << 1.0;
    }

    void aKeptTableIsReadBackOrRefused()
    {
        QFETCH(QString, damage);
        QFETCH(double, where);
        std::ostringstream out;
        solver_->write(out);
        std::string bytes = out.str();
        const auto at = std::min(bytes.size() - 1, static_cast<std::size_t>(where * static_cast<double>(bytes.size())));
        if (damage == QStringLiteral("cut"))
            bytes.resize(at);
        else if (damage == QStringLiteral("flip"))
            bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        else if (damage == QStringLiteral("grow"))
            bytes.push_back('\0');
        std::istringstream in(bytes);
        const std::optional<optimal::Solver> read = optimal::Solver::read([&in](void *into, std::size_t count) {
            return in.read(static_cast<char *>(into), static_cast<std::streamsize>(count)) && in.gcount() == static_cast<std::streamsize>(count);
        });
        QCOMPARE(read.has_value(), damage == QStringLiteral("none"));
        if (read) {
            QCOMPARE(read->startValue(), solver_->startValue());
            QCOMPARE(read->valueOf(allBut({Kuutoset}), 45), solver_->valueOf(allBut({Kuutoset}), 45));
            QCOMPARE(read->startRisk().standardDeviation, solver_->startRisk().standardDeviation);
            QCOMPARE(read->riskOf(allBut({Kuutoset}), 45).bonusChance, solver_->riskOf(allBut({Kuutoset}), 45).bonusChance);
        }
    }

    // The decisions of a whole game: with every category but Sattuma filled
    // and the bonus reached, five ones recorded at once score 5 where
    // throwing all five again is worth 21.25: 16.25 given away. Throwing them
    // again and recording five sixes gives nothing away.
    void theDecisionsOfAGame_data()
    {
        QTest::addColumn<bool>("throwAgain");
        QTest::addColumn<int>("decisions");
        QTest::addColumn<double>("lastCost");
        QTest::addRow("five ones recorded") << false << 15 << 16.25;
        QTest::addRow("thrown again for five sixes") << true << 16 << 0.0;
    }

    void theDecisionsOfAGame()
    {
        QFETCH(bool, throwAgain);
        QFETCH(int, decisions);
        QFETCH(double, lastCost);
        game::Game game;
        ScriptedFaces faces;
        const auto throwAndRecord = [&](std::initializer_list<int> dice, int row) {
            faces.add(dice);
            game.throwDice(faces);
            QVERIFY(game.recordIn(row).recorded);
        };
        for (int face = 1; face <= 6; ++face)
            throwAndRecord({face, face, face, face, face}, face - 1);
        for (int row : {8, 9, 10, 11, 12, 13, 14, 16})
            throwAndRecord({1, 2, 3, 4, 5}, row);
        faces.add({1, 1, 1, 1, 1});
        game.throwDice(faces);
        if (throwAgain) {
            faces.add({6, 6, 6, 6, 6});
            game.throwDice(faces);
        }
        QVERIFY(game.recordIn(15).recorded);

        const std::vector<optimal::Decision> analysis = optimal::analyse(*solver_, game.record());
        QCOMPARE(int(analysis.size()), decisions);
        QCOMPARE(analysis.back().kind, optimal::Decision::Kind::Record);
        QVERIFY(std::abs(analysis.back().cost() - lastCost) < 1e-5);
        if (throwAgain) {
            const optimal::Decision &hold = analysis.at(analysis.size() - 2);
            QCOMPARE(hold.kind, optimal::Decision::Kind::Hold);
            QVERIFY(std::abs(hold.cost()) < 1e-9);
        }
        // Five ones in Ykköset with Yatzy open gave points away.
        QVERIFY(analysis.front().cost() > 1.0);
        QVERIFY(std::abs(analysis.back().chosenTotal - game.total()) < 1e-9);
        for (const optimal::Decision &decision : analysis)
            QVERIFY(decision.cost() > -1e-9);
    }

    // Every game's total is the start's expected total, plus what the dice
    // gave, less what the decisions gave away: random games, played by the
    // best choice, or by a random one now and then.
    void aTotalIsTheStartPlusLuckLessWhatWasGivenAway()
    {
        game::RandomFaces faces(2026);
        std::mt19937 random(16);
        for (int played = 0; played < 40; ++played) {
            game::Game game;
            while (!game.isOver()) {
                game.throwDice(faces);
                for (;;) {
                    const std::vector<optimal::Option> ranked = optimal::options(*solver_, optimal::Position::after(game.record()));
                    const bool wayward = std::uniform_int_distribution<int>(0, 3)(random) == 0;
                    const optimal::Solver::Choice &choice = ranked.at(wayward ? std::uniform_int_distribution<std::size_t>(0, ranked.size() - 1)(random) : 0).choice;
                    if (!choice.keep) {
                        QVERIFY(game.recordIn(choice.row).recorded);
                        break;
                    }
                    game::PerDie<bool> heldNow;
                    for (int die = 1; die <= game::DiceCount; ++die)
                        heldNow[die] = !game.isFree(die);
                    const game::PerDie<bool> hold = optimal::diceToHold(game.faces(), *choice.keep, heldNow);
                    for (int die = 1; die <= game::DiceCount; ++die) {
                        if (hold[die] == game.isFree(die))
                            game.toggle(die);
                    }
                    game.throwDice(faces);
                }
            }
            const std::vector<optimal::Decision> decisions = optimal::analyse(*solver_, game.record());
            const double accounted = solver_->startValue() + optimal::luck(*solver_, decisions) - optimal::givenAway(decisions);
            QVERIFY2(std::abs(accounted - game.total()) < 1e-3, qPrintable(QStringLiteral("%1 against %2").arg(accounted).arg(game.total())));

            // The same points given away, turn by turn, under the category
            // each turn was recorded in.
            const optimal::CostsByCategory byCategory = optimal::costsByCategory(decisions);
            double firstHolds = 0.0;
            double recordings = 0.0;
            for (const optimal::Decision &decision : decisions) {
                if (decision.kind == optimal::Decision::Kind::Record)
                    recordings += decision.cost();
                else if (decision.throwsMade == 1)
                    firstHolds += decision.cost();
            }
            double all = 0.0;
            double firstHoldsByCategory = 0.0;
            double recordingsByCategory = 0.0;
            for (const optimal::TurnCosts &turn : byCategory) {
                all += turn.sum();
                firstHoldsByCategory += turn.firstHold;
                recordingsByCategory += turn.recording;
            }
            QVERIFY(std::abs(all - optimal::givenAway(decisions)) < 1e-9);
            QVERIFY(std::abs(firstHoldsByCategory - firstHolds) < 1e-9);
            QVERIFY(std::abs(recordingsByCategory - recordings) < 1e-9);
        }
    }

    // A turn's holds count under the category it is recorded in: two turns,
    // the first held twice and recorded in Sattuma, the second recorded in
    // Kuutoset at once.
    void aTurnsCostsGoToItsCategory()
    {
        const auto decision = [](optimal::Decision::Kind kind, int throwsMade, int row, double cost) {
            optimal::Decision made;
            made.kind = kind;
            made.throwsMade = throwsMade;
            made.row = row;
            made.bestTotal = 250.0;
            made.chosenTotal = 250.0 - cost;
            return made;
        };
        using Kind = optimal::Decision::Kind;
        const optimal::CostsByCategory costs = optimal::costsByCategory({decision(Kind::Hold, 1, -1, 3.0), decision(Kind::Hold, 2, -1, 0.5),
                                                                         decision(Kind::Record, 3, game::rowOf(Sattuma), 2.0),
                                                                         decision(Kind::Record, 1, game::rowOf(Kuutoset), 1.25)});
        QCOMPARE(costs[Sattuma].firstHold, 3.0);
        QCOMPARE(costs[Sattuma].secondHold, 0.5);
        QCOMPARE(costs[Sattuma].recording, 2.0);
        QCOMPARE(costs[Kuutoset].firstHold, 0.0);
        QCOMPARE(costs[Kuutoset].recording, 1.25);
    }

    // The optimal player's totals: shares that add up to one, a mean within
    // four standard errors of the start's expected total, and a bonus about
    // nine games in ten.
    void theOptimalPlayersTotals()
    {
        constexpr long Games = 4000;
        const optimal::TotalDistribution totals = optimal::simulateBest(*solver_, Games, 7, testtables::everyCore());
        QCOMPARE(totals.games, Games);
        QCOMPARE(int(totals.shares.size()), game::ScoreSheet::highestTotal() + 1);
        QVERIFY(std::abs(std::accumulate(totals.shares.begin(), totals.shares.end(), 0.0) - 1.0) < 1e-9);
        const double standardError = totals.standardDeviation() / std::sqrt(double(Games));
        QVERIFY2(std::abs(totals.mean() - solver_->startValue()) < 4 * standardError, qPrintable(QString::number(totals.mean())));
        QVERIFY(totals.standardDeviation() > 30 && totals.standardDeviation() < 47);
        QVERIFY(totals.bonusRate > 0.86 && totals.bonusRate < 0.94);
        QVERIFY(std::abs(totals.median() - totals.mean()) < 15);
        QCOMPARE(totals.shareBelow(0), 0.0);
        QVERIFY(totals.shareBelow(totals.median()) < 0.5 && totals.shareBelow(totals.median() + 1) >= 0.5);
        QVERIFY(totals.shareBelow(200) < totals.shareBelow(300));
        QCOMPARE(totals.shareBelow(game::ScoreSheet::highestTotal() + 1), std::accumulate(totals.shares.begin(), totals.shares.end(), 0.0));
        // The categories' means add up to the mean total, less the bonus.
        const double categories = std::accumulate(totals.categoryMeans.begin(), totals.categoryMeans.end(), 0.0);
        QVERIFY(std::abs(categories + 50 * totals.bonusRate - totals.mean()) < 1e-9);
        // The games spread and reach the bonus as the tables say.
        const optimal::Solver::Risk start = solver_->startRisk();
        QVERIFY2(std::abs(totals.standardDeviation() - start.standardDeviation) < 4 * start.standardDeviation / std::sqrt(2.0 * Games),
                 qPrintable(QString::number(start.standardDeviation)));
        QVERIFY2(std::abs(totals.bonusRate - start.bonusChance) < 4 * std::sqrt(start.bonusChance * (1 - start.bonusChance) / Games),
                 qPrintable(QString::number(start.bonusChance)));
    }

    // The median the game aims at is the optimal player's: of a sample of
    // its games, no more than half end below it and no fewer than half at it
    // or below, each within four standard errors of a share.
    void theMedianTotalIsTheOptimalPlayers()
    {
        constexpr long Games = 20000;
        const optimal::TotalDistribution totals = optimal::simulateBest(*solver_, Games, 13, testtables::everyCore());
        const double standardError = std::sqrt(0.25 / Games); // of a share near one half
        QVERIFY2(totals.shareBelow(optimal::MedianTotal) <= 0.5 + 4 * standardError, qPrintable(QString::number(totals.median())));
        QVERIFY2(totals.shareBelow(optimal::MedianTotal + 1) >= 0.5 - 4 * standardError, qPrintable(QString::number(totals.median())));
    }

    void theTablesFitIn27Megabytes()
    {
        QVERIFY(solver_->tableBytes() <= 27'000'000);
    }

    // A stop asked for while the table is worked out ends the work before
    // the next layer of states; no table comes of it.
    void aStopEndsTheWork()
    {
        std::stop_source stop;
        int layersDone = 0;
        const auto stopAfterFirstLayer = [&](double) {
            ++layersDone;
            stop.request_stop();
        };
        QVERIFY_THROWS_EXCEPTION(optimal::Solver::Stopped, optimal::Solver(testtables::everyCore(), stopAfterFirstLayer, stop.get_token()));
        QCOMPARE(layersDone, 1);
    }

private:
    std::unique_ptr<optimal::Solver> solver_;
};

QTEST_APPLESS_MAIN(SolverTest)
#include "solver_test.moc"

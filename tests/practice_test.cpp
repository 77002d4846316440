// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's engine: the fixed test kept with the program, the costs of
// the player's own decisions, when a practised position comes back, and
// which position comes next.

#include "game/recordtext.h"
#include "practice/fixedtest.h"
#include "practice/ownpositions.h"
#include "practice/practicequeue.h"
#include "solver/advice.h"
#include "solver/analysis.h"
#include "solver/position.h"
#include "testtables.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>


using practice::Answer;
using practice::PracticePosition;
using practice::Repetition;
using practice::Source;

namespace {

// The kept test's SHA-256: the test never changes.
constexpr char FixedTestDigest[] = "2627aeb23ad73287ab346d8f5f14964b72e47848f5f7e72eb7cdf401dc54d2fa";

QByteArray keptFixedTest()
{
    QFile file(QStringLiteral(":/practice/tasokoe.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game of the typical player: its record, from the last position it
// gives, played on with the best choices.
game::GameRecord typicalGame(const optimal::Solver &solver, std::uint32_t seed)
{
    practice::TypicalPlayer player(seed);
    game::Game game = *practice::gameAt(player.playGame(solver).back().record);
    while (!game.isOver()) {
        const optimal::Solver::Choice best = optimal::options(solver, optimal::Position::after(game.record())).front().choice;
        if (!best.keep) {
            game.recordIn(best.row);
            continue;
        }
        optimal::holdKeep(game, *best.keep);
        struct Sixes : game::FaceSource {
            int nextFace() override { return 6; }
        } sixes;
        game.throwDice(sixes);
    }
    return game.record();
}


} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        solver_ = testtables::solver();
        QVERIFY(solver_);
    }

    // Made again from its seed, the test comes out as kept, byte for byte;
    // each position is a game the rules allow, after the throw its turn in
    // the test says, and its kept best answer is the solver's best, ahead
    // of the second best by what makes the choice matter.
    void theFixedTestIsTheSameEveryTime()
    {
        const QByteArray kept = keptFixedTest();
        QCOMPARE(QCryptographicHash::hash(kept, QCryptographicHash::Sha256).toHex(), QByteArray(FixedTestDigest));
        QCOMPARE(QByteArray::fromStdString(practice::fixedtest::make(*solver_)), kept);

        const std::vector<PracticePosition> &positions = practice::fixedtest::positions();
        QCOMPARE(static_cast<int>(positions.size()), practice::fixedtest::PositionCount);
        for (std::size_t n = 0; n < positions.size(); ++n) {
            const PracticePosition &position = positions[n];
            const std::optional<game::Game> game = practice::gameAt(position.record);
            QVERIFY(game);
            QCOMPARE(game->throwsMade(), 1 + static_cast<int>(n % 3));
            QCOMPARE(position.source, Source::FixedTest);
            const optimal::Decision best = practice::decide(*solver_, *game, *position.best);
            QCOMPARE(best.cost(), 0.0);
            const std::vector<optimal::Option> ranked = optimal::options(*solver_, optimal::Position::after(game->record()));
            QVERIFY(ranked.at(0).total - ranked.at(1).total >= practice::TypicalPlayer::MattersFrom);
        }
    }

    // Each own position is the game's record up to a decision that gave
    // away points, and what it cost there is what the game's analysis says;
    // answered again with the same choice, it costs the same.
    void anOwnDecisionCostsWhatTheAnalysisSays()
    {
        const std::vector<game::GameRecord> games{typicalGame(*solver_, 5), typicalGame(*solver_, 6)};
        std::vector<double> costs;
        for (const game::GameRecord &record : games) {
            for (const optimal::Decision &decision : optimal::analyse(*solver_, record))
                costs.push_back(decision.cost());
        }
        std::erase_if(costs, [](double cost) { return cost < Repetition::WellAnswered; });
        std::sort(costs.rbegin(), costs.rend());
        QVERIFY(costs.size() >= 3);

        const std::vector<PracticePosition> own = practice::ownPositions(*solver_, games, 100);
        QCOMPARE(own.size(), costs.size());
        for (std::size_t n = 0; n < own.size(); ++n) {
            QCOMPARE(own[n].source, Source::OwnGame);
            QCOMPARE(own[n].costInGame, costs[n]);
            const std::optional<game::Game> at = practice::gameAt(own[n].record);
            QVERIFY(at);
            QCOMPARE(practice::decide(*solver_, *at, *own[n].played).cost(), own[n].costInGame);
        }
        QCOMPARE(practice::ownPositions(*solver_, games, 2).size(), std::size_t(2));
        QVERIFY(practice::ownPositions(*solver_, {{game::RecordedScore{0, 0}}}, 10).empty());
    }

    // Answered well, a position comes back after the first gap, then after
    // twice and four times it; answered badly, after the bad gap, and its
    // gaps start over.
    void aPositionComesBackAfterLongerGapsUntilAnsweredBadly()
    {
        Repetition repetition;
        const std::string watched = "12345";
        const double well = Repetition::WellAnswered / 2;
        const double badly = Repetition::WellAnswered;
        std::vector<long> gaps;
        for (const double cost : {0.0, well, well, badly, 0.0, badly * 40, 0.0}) {
            repetition.answered(watched, Source::OwnGame, cost);
            gaps.push_back(repetition.card(watched)->due - repetition.answers());
            QVERIFY(!repetition.due());
        }
        const long first = Repetition::FirstGap;
        const long bad = Repetition::BadGap;
        QCOMPARE(gaps, (std::vector<long>{first, 2 * first, 4 * first, bad, first, bad, first}));
        QCOMPARE(repetition.card(watched)->answers, 7);
        QCOMPARE(repetition.card(watched)->lastCost, 0.0);
    }

    // However often a position is answered well (a rebuilt history may hold
    // any number of its answers), its gap stops at the longest.
    void aGapStopsAtTheLongest()
    {
        Repetition repetition;
        const std::string watched = "12345";
        for (int answer = 0; answer < 100; ++answer)
            repetition.answered(watched, Source::OwnGame, 0.0);
        QCOMPARE(repetition.card(watched)->gap, Repetition::LongestGap);
        QCOMPARE(repetition.card(watched)->due, repetition.answers() + Repetition::LongestGap);
    }

    // First what is due again, then the costliest own decision not
    // practised, then the typical player's positions; a badly answered
    // position comes back before a well answered one.
    void theQueueTakesDueThenOwnThenTypical()
    {
        std::vector<PracticePosition> own = practice::ownPositions(*solver_, {typicalGame(*solver_, 5)}, 3);
        QCOMPARE(own.size(), std::size_t(3));
        practice::PracticeQueue queue(own, 11);
        QCOMPARE(queue.next(*solver_).record, own[0].record);
        queue.repetition().answered(own[0].record, Source::OwnGame, 0.0);
        QCOMPARE(queue.next(*solver_).record, own[1].record);
        queue.repetition().answered(own[1].record, Source::OwnGame, 1.5);
        QCOMPARE(queue.ownLeft(), 1);
        QCOMPARE(queue.next(*solver_).record, own[2].record);
        queue.repetition().answered(own[2].record, Source::OwnGame, 0.2);

        const PracticePosition typical = queue.next(*solver_);
        QCOMPARE(typical.source, Source::TypicalPlayer);
        QVERIFY(practice::gameAt(typical.record));
        QVERIFY(typical.best);
        queue.repetition().answered(typical.record, Source::TypicalPlayer, 0.0);
        // own[1] was answered badly two answers ago, own[2] one answer ago.
        const PracticePosition back = queue.next(*solver_);
        QCOMPARE(back.record, own[1].record);
        QCOMPARE(back.costInGame, own[1].costInGame);
        queue.repetition().answered(back.record, Source::OwnGame, 0.0);
        // own[0], answered well, and own[2], answered badly, are due at the
        // same answer: the bad one first.
        QCOMPARE(queue.repetition().card(own[0].record)->due, queue.repetition().card(own[2].record)->due);
        QCOMPARE(queue.next(*solver_).record, own[2].record);
        queue.repetition().answered(own[2].record, Source::OwnGame, 0.0);
        QCOMPARE(queue.next(*solver_).record, own[0].record);
    }

    void anAnswerReadsBackFromItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a hold") << "h01100" << true;
        QTest::newRow("holding none") << "h00000" << true;
        QTest::newRow("Ykköset") << "r0" << true;
        QTest::newRow("Yatzy") << "r16" << true;
        QTest::newRow("a sum's row") << "r6" << false;
        QTest::newRow("past the sheet") << "r18" << false;
        QTest::newRow("a leading zero") << "r05" << false;
        QTest::newRow("a sign") << "r-1" << false;
        QTest::newRow("four dice") << "h0110" << false;
        QTest::newRow("not a mark") << "h01120" << false;
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("r alone") << "r" << false;
    }
    void anAnswerReadsBackFromItsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<Answer> answer = Answer::fromText(text.toStdString());
        QCOMPARE(answer.has_value(), valid);
        if (answer)
            QCOMPARE(QString::fromStdString(answer->text()), text);
    }

    void aPositionIsAGameAfterAThrow_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("throwsMade");
        QTest::newRow("a first throw") << "12345" << 1;
        QTest::newRow("a third throw, all held") << "12345 1*2*3*55 1*2*3*5*5*" << 3;
        QTest::newRow("the next turn") << "12345 r14 66666" << 1;
        QTest::newRow("after a recording") << "12345 r14" << -1;
        QTest::newRow("a fourth throw") << "12345 12345 12345 12345" << -1;
        QTest::newRow("wrong points") << "12345 r0" << -1;
        QTest::newRow("nothing") << "" << -1;
        QTest::newRow("not a record") << "hello" << -1;
    }
    void aPositionIsAGameAfterAThrow()
    {
        QFETCH(QString, record);
        QFETCH(int, throwsMade);
        const std::optional<game::Game> game = practice::gameAt(record.toStdString());
        QCOMPARE(game ? game->throwsMade() : -1, throwsMade);
    }

    // The rules refuse a recording in a filled row and a hold after the
    // third throw.
    void anAnswerTheRulesRefuseIsNoDecision()
    {
        const game::Game recorded = *practice::gameAt("12345 r0 22222");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, practice::decide(*solver_, recorded, Answer::record(0)));
        QCOMPARE(practice::decide(*solver_, recorded, Answer::record(1)).row, 1);
        const game::Game third = *practice::gameAt("12345 1*2*3*55 1*2*3*5*5*");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, practice::decide(*solver_, third, Answer::hold({})));
    }

private:
    std::optional<optimal::Solver> solver_;
};

QTEST_GUILESS_MAIN(PracticeTest)
#include "practice_test.moc"

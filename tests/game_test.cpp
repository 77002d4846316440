// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules without the window: the turn's three throws, holding,
// recording and the new game, and the record of a game replayed.

#include "game/game.h"
#include "game/replay.h"
#include "scriptedfaces.h"

#include <QTest>

#include <array>
#include <random>

namespace {

// Drives the rules engine directly and checks what it answers after each throw, hold and
// recording. Dice reach the game through a face source handed to each throw: a scripted one where
// the expected points are worked out by hand, a seeded random one where whole games are played. A
// turn runs throw, optional holds and further throws, then a recording, and the game keeps these
// moves in a record. The later tests feed that record to the replay, which must rebuild an equal
// game or throw on a record that breaks the rules. Each test builds its own game, so none depends
// on another's state.
class RandomFaces final : public game::FaceSource {
public:
    explicit RandomFaces(unsigned seed) : random_(seed) {}
    int nextFace() override { return std::uniform_int_distribution<int>(1, 6)(random_); }

private:
    std::mt19937 random_;
};

// Dice are numbered from 1, so the loop runs from 1 up to and including DiceCount; one free die is
// enough to answer false.
bool allHeld(const game::Game &game)
{
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (game.isFree(die))
            return false;
    }
    return true;
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    void aTurnHasThreeThrowsAndTheLastHoldsEveryDie()
    {
        game::Game game;
        ScriptedFaces faces;
        // Thirteen faces for three throws: five for the first, then four for each of the next two,
        // because die 1 stays held and takes no new face. Die 1 therefore keeps its 1, while die 5
        // goes from 5 to 6 to 2.
        faces.add({1, 2, 3, 4, 5, 6, 6, 6, 6, 2, 2, 2, 2});
        QVERIFY(game.recordingLocked());
        // Before the first throw of a turn there is nothing to hold, so the toggle is refused.
        QVERIFY(!game.toggle(1));
        QCOMPARE(game.throwDice(faces), game::Game::Throw::Thrown);
        QCOMPARE(game.throwsMade(), 1);
        QVERIFY(!game.recordingLocked());
        QVERIFY(game.toggle(1));
        QCOMPARE(game.throwDice(faces), game::Game::Throw::Thrown);
        QCOMPARE(game.faces()[1], 1);
        QCOMPARE(game.faces()[5], 6);
        QVERIFY(!allHeld(game));
        QCOMPARE(game.throwDice(faces), game::Game::Throw::Thrown);
        QCOMPARE(game.throwsMade(), 3);
        QCOMPARE(game.faces()[1], 1);
        QCOMPARE(game.faces()[2], 2);
        QVERIFY(allHeld(game));
        // A fourth throw is refused outright and leaves the count at three; only a recording opens
        // the next turn.
        QCOMPARE(game.throwDice(faces), game::Game::Throw::Refused);
        QCOMPARE(game.throwsMade(), 3);
    }

    // A recording needs a throw since the last one and an empty category;
    // it ends the turn.
    void recordingEndsTheTurn()
    {
        game::Game game;
        ScriptedFaces faces;
        faces.add({3, 3, 3, 1, 2, 4, 4, 4, 4, 4});
        QVERIFY(!game.recordIn(2).recorded);
        game.throwDice(faces);
        // Held so that the check after the recording can show that the recording frees it again.
        QVERIFY(game.toggle(4));
        // The sum rows share the row numbering with the categories but are computed, so a
        // recording there is refused and the turn goes on.
        QVERIFY(!game.recordIn(game::Row::UpperSum).recorded);
        QVERIFY(!game.recordIn(game::Row::Total).recorded);
        const game::Game::Recording recording = game.recordIn(2);
        QVERIFY(recording.recorded);
        QVERIFY(!recording.bonusReached);
        QVERIFY(!recording.gameOver);
        // Row 2 collects threes: 3, 3, 3, 1, 2 gives 9. The next turn's five fours add 20 in row
        // 3, which makes the total 29.
        QCOMPARE(game.sheet().score(2), "9");
        QCOMPARE(game.total(), 9);
        QVERIFY(game.recordingLocked());
        QCOMPARE(game.throwsMade(), 0);
        QVERIFY(!allHeld(game) && game.isFree(4));
        QVERIFY(!game.recordIn(3).recorded);
        game.throwDice(faces);
        // The refused attempt on the filled row must not use up the throw, since the recording in
        // row 3 right after it relies on the same dice.
        QVERIFY(!game.recordIn(2).recorded);
        QVERIFY(game.recordIn(3).recorded);
        QCOMPARE(game.total(), 29);
    }

    // The bonus is reached once; the last category ends the game, and the
    // next throw begins a new one.
    void bonusGameOverAndTheNextGame()
    {
        game::Game game;
        ScriptedFaces faces;
        int bonuses = 0;
        for (int row = 0; row < game::Row::Total; ++row) {
            if (!game::isCategory(row))
                continue;
            // Five of the row's own face in every upper row gives 5 * (1+2+3+4+5+6) = 105 points
            // there, enough for the bonus, which must be reported by a single recording and not
            // again by later ones.
            const int face = game::isUpper(row) ? game::upperFace(row) : 6;
            faces.add({face, face, face, face, face});
            game.throwDice(faces);
            const game::Game::Recording recording = game.recordIn(row);
            QVERIFY(recording.recorded);
            bonuses += recording.bonusReached ? 1 : 0;
            QCOMPARE(recording.gameOver, row == game::Row::Total - 1);
        }
        QCOMPARE(bonuses, 1);
        QVERIFY(game.isOver());
        // Fifteen throws and fifteen recordings, one of each per category.
        QCOMPARE(game.record().size(), std::size_t(30));

        faces.add({1, 2, 3, 4, 5});
        QCOMPARE(game.throwDice(faces), game::Game::Throw::ThrownNewGame);
        QVERIFY(!game.isOver());
        QCOMPARE(game.total(), 0);
        QCOMPARE(game.throwsMade(), 1);
        // The throw that opens the new game is already the first move of its record; nothing of
        // the finished game remains.
        QCOMPARE(game.record().size(), std::size_t(1));
        QCOMPARE(game.faces()[5], 5);
    }

    // Every category with its best throw: the highest total the sheet
    // allows, 374 with the bonus.
    void theHighestTotal()
    {
        // In the order of the categories, which rowOf turns into rows by stepping over the sum
        // rows. The six upper throws give 105 of the 374 points.
        const std::array<std::array<int, game::DiceCount>, game::CategoryCount> best = {{
            {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, {5, 5, 5, 5, 5}, {6, 6, 6, 6, 6},
            {6, 6, 1, 2, 3}, {6, 6, 5, 5, 4}, {6, 6, 6, 1, 2}, {6, 6, 6, 6, 1}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 6},
            {6, 6, 6, 5, 5}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6},
        }};
        game::Game game;
        ScriptedFaces faces;
        for (int category = 0; category < game::CategoryCount; ++category) {
            const auto &[a, b, c, d, e] = best.at(static_cast<std::size_t>(category));
            faces.add({a, b, c, d, e});
            game.throwDice(faces);
            QVERIFY(game.recordIn(game::rowOf(category)).recorded);
        }
        QCOMPARE(game.total(), 374);
        QCOMPARE(game::ScoreSheet::highestTotal(), 374);
    }

    // Live advice marks a game assisted until a new game begins; a game that
    // is over stays as it was.
    void anAssistedGameLastsUntilANewOne()
    {
        game::Game game;
        ScriptedFaces faces;
        QVERIFY(!game.isAssisted());
        game.markAssisted();
        QVERIFY(game.isAssisted());
        game.startNew();
        QVERIFY(!game.isAssisted());

        // The same dice score nothing in some categories, but a zero fills a category too, so
        // fifteen turns end the game.
        for (int category = 0; category < game::CategoryCount; ++category) {
            faces.add({1, 2, 3, 4, 5});
            game.throwDice(faces);
            game.recordIn(game::rowOf(category));
        }
        QVERIFY(game.isOver());
        game.markAssisted();
        QVERIFY(!game.isAssisted());
    }

    // Whole games with random holds and rows: the record replays to the same
    // sheet and the same record.
    void aRecordReplaysToTheSameGame()
    {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            game::Game game;
            RandomFaces faces(seed);
            // The choices have a generator of their own, apart from the dice, and both follow from
            // the seed, so a failing game can be played again.
            std::mt19937 choices(seed * 7919);
            const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices); };
            while (!game.isOver()) {
                game.throwDice(faces);
                for (int more = pick(3); more > 0 && game.throwsMade() < game::Game::MaxThrows; --more) {
                    for (int die = 1; die <= game::DiceCount; ++die) {
                        if (pick(2) == 0)
                            game.toggle(die);
                    }
                    game.throwDice(faces);
                }
                // The pick may hit a sum row or a filled one, which is refused without effect, so
                // it is repeated until a category accepts. This ends because a game that is not
                // over still has an empty category.
                while (!game.recordIn(pick(game::Row::Total)).recorded) {
                }
            }
            const game::Game again = game::replay(game.record());
            QCOMPARE(again.record(), game.record());
            for (int row = 0; row < game::RowCount; ++row)
                QCOMPARE(again.sheet().score(row), game.sheet().score(row));
            QCOMPARE(again.total(), game.total());
        }
    }

    // Each row names the move in the record to falsify; the second number matters only for a
    // throw, as the index of the held flag to set.
    void aRecordTheRulesDoNotAllowIsRefused_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("change");
        QTest::addRow("other points") << 1 << 0;
        QTest::addRow("a recording in a filled row") << 3 << 0;
        QTest::addRow("a die held before the first throw") << 0 << 1;
    }

    void aRecordTheRulesDoNotAllowIsRefused()
    {
        QFETCH(int, move);
        QFETCH(int, change);
        game::Game game;
        ScriptedFaces faces;
        faces.add({2, 2, 3, 4, 5, 1, 1, 1, 1, 1});
        game.throwDice(faces);
        game.recordIn(1);
        game.throwDice(faces);
        game.recordIn(0);
        // Four moves: throw, 4 points in row 1 (two twos), throw, 5 points in row 0 (five ones).
        // Moves 1 and 3 are thus recordings, and move 0 is the first throw.
        game::GameRecord record = game.record();
        if (auto *score = std::get_if<game::RecordedScore>(&record.at(static_cast<std::size_t>(move)))) {
            if (move == 1)
                score->points += 1;
            else
                score->row = 1;
        } else {
            std::get<game::RecordedThrow>(record.at(static_cast<std::size_t>(move))).held[change] = true;
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, game::replay(record));
    }

    // A record ends with its game: a throw or a recording after the last
    // category is no new game.
    void aMoveAfterTheEndIsRefused()
    {
        game::Game game;
        ScriptedFaces faces;
        for (int row = 0; !game.isOver(); ++row) {
            faces.add({1, 1, 1, 1, 1});
            game.throwDice(faces);
            // Steps past the sum rows, which refuse the recording, and keeps the throw for the
            // next category.
            while (!game.recordIn(row).recorded)
                ++row;
        }
        const game::RecordedThrow thrown = std::get<game::RecordedThrow>(game.record().front());
        // In a live game a throw after the end starts a new game, but the replay must refuse it.
        // The recording offers 5 points in row 0, the right value for five ones, yet comes after
        // the end.
        for (const game::Move &after : {game::Move(thrown), game::Move(game::RecordedScore{0, 5})}) {
            game::GameRecord record = game.record();
            record.push_back(after);
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, game::replay(record));
        }
        // The untouched record still replays, so the refusals above come from the added move
        // alone.
        QCOMPARE(game::replay(game.record()).total(), game.total());
    }
};

// Runs the tests without creating an application object, so nothing here may rely on an event loop
// or on widgets.
QTEST_APPLESS_MAIN(GameTest)
#include "game_test.moc"

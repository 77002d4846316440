// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet through the real window: where presses and keys record,
// what they refuse, the sums, the colours painted and a whole game.

#include "gamewindow.h"
#include "platform/gauge.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "testmain.h"
#include "ui/shared/colours.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <random>

namespace {

// Which of the sheet's text colours are painted in the cell.
QList<QColor> textColoursIn(StringGrid *grid, int column, int row)
{
    const QImage image = grid->viewport()->grab().toImage();
    // The outermost pixel on each side is left out, so that what is drawn along the cell's edge is
    // not taken for its text.
    const QRect cell = grid->cellRect(column, row).adjusted(1, 1, -1, -1);
    QList<QColor> found;
    // The colours found come back in this order, whatever is painted. The callers expect a list of
    // exactly one, so a second text colour in the cell fails them as surely as a wrong one.
    for (const QColor &colour : {colours::Red, colours::Green, colours::Blue, colours::Black}) {
        int pixels = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                pixels += image.pixelColor(x, y) == colour;
        }
        // Only pixels of exactly the colour are counted, not the blended ones at the edges of
        // smoothed letters; one or two chance matches are too few to count as text.
        if (pixels >= 3)
            found.append(colour);
    }
    return found;
}

// A double click as the mouse sends it: press, release, then the second
// press as a double click, and its release.
void doubleClick(StringGrid *grid, QPoint where)
{
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    // Qt delivers the second press as a double-click event and not as a press, so a grid may
    // handle it along another path than the first one.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, where);
}

// Plays one turn: a throw of the faces, then a left press on the row's score.
void record(GameWindow &game, std::initializer_list<int> faces, int row)
{
    // Five faces are given because every die is free when a turn starts; with dice held, a throw
    // takes a face only for each die still free. The row must be open, or the press is refused and
    // the turn goes on.
    game.throwDice(faces);
    game.pressScore(row);
}

} // namespace

// Rows count from 0: 0 to 5 are the faces one to six, 6 SUMMA, 7 BONUS, 8 to 16 the combinations
// and 17 YHTEENSÄ. Column 0 holds the labels and column 1 the scores. Each test builds a
// GameWindow of its own, so its turn starts with no throw made.
class SheetTest : public QObject {
    Q_OBJECT

private:
    static void expectTurnEnded(GameWindow &game)
    {
        QVERIFY(game.engine().recordingLocked());
        QCOMPARE(game.engine().throwsMade(), 0);
        // A light is red once its throw has been made and green until then, so with the count back
        // at 0 all three must be green.
        for (int light = 1; light <= 3; ++light)
            QCOMPARE(game.lightColour(light), QColor(0, 255, 0));
        // Recording lets go of any die held, while the pictures go on showing the engine's faces
        // until the next throw. Both number the dice from 1.
        for (int die = 1; die <= 5; ++die) {
            QVERIFY(game.engine().isFree(die));
            QCOMPARE(game.look(die).colour, DieLook::Free);
            QCOMPARE(game.look(die).face, game.engine().faces()[die]);
        }
    }

private slots:
    // The current cell shows its frame while the sheet has the focus, after
    // a press as after a key, and none once the focus has gone.
    void theCurrentCellShowsItsFrame()
    {
        GameWindow game;
        // Nothing has been thrown, so this press records nothing; it still makes row 3 current and
        // gives the sheet the focus.
        game.pressScore(3);
        QVERIFY(game.sheetGrid()->hasFocus());
        QVERIFY(GameWindow::showsFocusFrame(game.sheetGrid(), 1, 3));
        QVERIFY(!GameWindow::showsFocusFrame(game.sheetGrid(), 1, 4));
        game.key(Qt::Key_Down);
        QVERIFY(GameWindow::showsFocusFrame(game.sheetGrid(), 1, 4));
        QVERIFY(!GameWindow::showsFocusFrame(game.sheetGrid(), 1, 3));
        // Only the focus moves here; the frame has to go though no other cell was chosen.
        game.buttonHeita()->setFocus();
        QVERIFY(!GameWindow::showsFocusFrame(game.sheetGrid(), 1, 4));
    }

    void leftPressOnAScoreRecordsThere()
    {
        GameWindow game;
        game.throwDice({1, 1, 6, 6, 6});
        // Die 3, a six, is held, so the two throws that follow take four faces each. With the held
        // six they make 1, 1, 6, 6, 6 again: a full house of 2 + 18 = 20, recorded after the third
        // and last throw of the turn.
        game.clickDie(3);
        game.throwDice({1, 1, 6, 6});
        game.throwDice({1, 1, 6, 6});
        game.pressScore(14);
        QCOMPARE(game.score(14), QStringLiteral("20"));
        QCOMPARE(game.sheetGrid()->currentRow(), 14);
        QCOMPARE(game.score(17), QStringLiteral("20"));
        QCOMPARE(game.engine().total(), 20);
        // The gauge's progress is in points, not per cent: it equals the total.
        QCOMPARE(game.control<Gauge>("GaugePisteetMaksimista")->progress(), 20);
        expectTurnEnded(game);
    }

    void otherPressesRecordInTheCurrentRow_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onLabel");
        QTest::addRow("right press") << int(Qt::RightButton) << false;
        QTest::addRow("middle press") << int(Qt::MiddleButton) << false;
        QTest::addRow("left press on a label") << int(Qt::LeftButton) << true;
    }

    void otherPressesRecordInTheCurrentRow()
    {
        QFETCH(int, button);
        QFETCH(bool, onLabel);
        GameWindow game;
        StringGrid *sheet = game.sheetGrid();
        sheet->setFocus();
        game.key(Qt::Key_Down);
        game.key(Qt::Key_Down); // "Kolmoset"
        game.throwDice({3, 3, 1, 6, 6});
        // The press is aimed at row 14 while row 2 is current, so the test can tell which of the
        // two decides. Two threes make 6 in row 2, and row 14 must stay empty.
        const QPoint where = sheet->cellRect(onLabel ? 0 : 1, 14).center();
        QTest::mousePress(sheet->viewport(), Qt::MouseButton(button), Qt::NoModifier, where);
        QTest::mouseRelease(sheet->viewport(), Qt::MouseButton(button), Qt::NoModifier, where);
        QCOMPARE(game.score(2), QStringLiteral("6"));
        QCOMPARE(game.score(14), QString());
        QCOMPARE(sheet->currentRow(), 2);
    }

    void enterRecordsInTheCurrentRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("shift+enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::addRow("ctrl+enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        // The keypad's Enter is a key of its own in Qt, apart from Return, and arrives with the
        // keypad modifier set.
        QTest::addRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterRecordsInTheCurrentRow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        GameWindow game;
        game.throwDice({1, 1, 1, 5, 5});
        // The current row of a new game is 0, so no arrow key is needed. The three ones give 3
        // there, the fives nothing, and SUMMA follows at once.
        game.sheetGrid()->setFocus();
        game.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(game.score(0), QStringLiteral("3"));
        QCOMPARE(game.score(6), QStringLiteral("3"));
        expectTurnEnded(game);
    }

    void keysMoveTheCurrentRow_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        const int ctrl = int(Qt::ControlModifier);
        QTest::addRow("down") << QList<int>{Qt::Key_Down} << 1;
        QTest::addRow("down, up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0;
        QTest::addRow("up at the top") << QList<int>{Qt::Key_Up} << 0;
        // Row 17 can be current although nothing can be recorded in it; the keys do not skip the
        // rows of sums.
        QTest::addRow("ctrl+end") << QList<int>{Qt::Key_End | ctrl} << 17;
        QTest::addRow("ctrl+end, ctrl+home") << QList<int>{Qt::Key_End | ctrl, Qt::Key_Home | ctrl} << 0;
        QTest::addRow("page down") << QList<int>{Qt::Key_PageDown} << 17;
        QTest::addRow("page down, page up") << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << 0;
        QTest::addRow("ctrl+page down") << QList<int>{Qt::Key_PageDown | ctrl} << 17;
        // Down comes first so that row 1 is current: a Home or End that went to the top or the
        // bottom, as with Ctrl, would then show.
        QTest::addRow("left and right stay") << QList<int>{Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End} << 1;
    }

    void keysMoveTheCurrentRow()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        GameWindow game;
        game.sheetGrid()->setFocus();
        // A key and its modifiers share one int, as in Key_End | ctrl. Qt keeps the modifiers in
        // bits no key code uses, so the mask parts them again.
        for (int key : keys)
            game.key(Qt::Key(key & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(game.sheetGrid()->currentRow(), row);
        QCOMPARE(game.sheetGrid()->currentColumn(), 1);
    }

    void refusedAttemptsChangeNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addRow("SUMMA") << 6;
        QTest::addRow("BONUS") << 7;
        QTest::addRow("YHTEENSÄ") << 17;
        QTest::addRow("recorded") << 0;
    }

    void refusedAttemptsChangeNothing()
    {
        QFETCH(int, row);
        GameWindow game;
        record(game, {1, 2, 3, 4, 5}, 0);
        // Five ones would make 5 of the 1 already in row 0, so an overwritten score could not go
        // unnoticed.
        game.throwDice({1, 1, 1, 1, 1});
        // A die is held so that a refused press which ended the turn, or let the dice go, would be
        // seen in the checks below.
        game.clickDie(2);
        game.pressScore(row);
        QCOMPARE(game.score(0), QStringLiteral("1"));
        QCOMPARE(game.score(6), QStringLiteral("1"));
        QCOMPARE(game.score(17), QStringLiteral("1"));
        QCOMPARE(game.engine().throwsMade(), 1);
        QVERIFY(!game.engine().recordingLocked());
        QVERIFY(!game.engine().isFree(2));
        QCOMPARE(game.look(2).colour, DieLook::Held);
        // Die 2 is still held with its one, so only four dice are thrown. The four twos make 8 in
        // row 1; had the die been let go, the throw would have needed a fifth face.
        game.throwDice({2, 2, 2, 2});
        QCOMPARE(game.engine().throwsMade(), 2);
        game.pressScore(1);
        QCOMPARE(game.score(1), QStringLiteral("8"));
    }

    void nothingIsRecordedBeforeAThrow()
    {
        GameWindow game;
        game.pressScore(3);
        game.sheetGrid()->setFocus();
        game.key(Qt::Key_Return);
        QTest::mousePress(game.sheetGrid()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // The three rows of sums show 0 from the start; a row not yet recorded is empty, which
        // tells it from a score.
        for (int row = 0; row < 18; ++row)
            QCOMPARE(game.score(row), row == 6 || row == 7 || row == 17 ? QStringLiteral("0") : QString());

        record(game, {2, 2, 2, 3, 3}, 1);
        // The turn is over, but the dice still show 2, 2, 2, 3, 3. Were they counted again, row 2
        // would get 6 and the total would be 12 instead of 6.
        game.pressScore(2);
        game.key(Qt::Key_Return);
        QCOMPARE(game.score(2), QString());
        QCOMPARE(game.score(17), QStringLiteral("6"));
    }

    void theSecondPressOfADoubleClickIsRefused()
    {
        GameWindow game;
        game.throwDice({5, 5, 5, 5, 2});
        StringGrid *sheet = game.sheetGrid();
        const QPoint where = sheet->cellRect(1, 4).center();
        doubleClick(sheet, where);
        QCOMPARE(game.score(4), QStringLiteral("20"));
        QCOMPARE(game.score(17), QStringLiteral("20"));
    }

    void draggingMovesTheCurrentRowAndRecordsNothingMore()
    {
        GameWindow game;
        game.throwDice({6, 6, 6, 6, 6});
        StringGrid *sheet = game.sheetGrid();
        QTest::mousePress(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, sheet->cellRect(1, 16).center());
        // The move is built by hand to say what a drag says: no button caused it, but the left one
        // is held down.
        QMouseEvent move(QEvent::MouseMove, QPointF(sheet->cellRect(1, 12).center()), sheet->viewport()->mapToGlobal(QPointF(sheet->cellRect(1, 12).center())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sheet->viewport(), &move);
        QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, sheet->cellRect(1, 12).center());
        QCOMPARE(game.score(16), QStringLiteral("50"));
        // Neither the move nor the release over row 12 records; the press alone did, with 50 for
        // the five sixes in row 16.
        QCOMPARE(game.score(12), QString());
        QCOMPARE(sheet->currentRow(), 12);
    }

    void bonusTurnsItsRowGreenAtOnce()
    {
        GameWindow game;
        record(game, {1, 1, 1, 2, 3}, 0);   // 3
        record(game, {2, 2, 2, 1, 3}, 1);   // 6
        record(game, {3, 3, 3, 1, 2}, 2);   // 9
        record(game, {4, 4, 4, 1, 2}, 3);   // 12
        record(game, {5, 5, 5, 5, 2}, 4);   // 20
        record(game, {6, 6, 1, 1, 2}, 5);   // 12: the sum is 62
        StringGrid *sheet = game.sheetGrid();
        QCOMPARE(game.score(6), QStringLiteral("62"));
        QCOMPARE(game.score(7), QStringLiteral("0"));
        // One point short, the label and the score of BONUS are both red. In row 5 only the score
        // of 12, from two sixes, is red and its label stays black; the 20 from four fives in row 4
        // is black.
        QCOMPARE(textColoursIn(sheet, 0, 7), QList<QColor>{colours::Red});
        QCOMPARE(textColoursIn(sheet, 1, 7), QList<QColor>{colours::Red});
        QCOMPARE(textColoursIn(sheet, 1, 5), QList<QColor>{colours::Red});
        QCOMPARE(textColoursIn(sheet, 1, 4), QList<QColor>{colours::Black});
        QCOMPARE(textColoursIn(sheet, 1, 6), QList<QColor>{colours::Blue});
        QCOMPARE(textColoursIn(sheet, 0, 17), QList<QColor>{colours::Blue});
        QCOMPARE(textColoursIn(sheet, 0, 5), QList<QColor>{colours::Black});

        QTest::mouseClick(game.buttonUusi(), Qt::LeftButton);
        record(game, {1, 1, 1, 2, 3}, 0);
        record(game, {2, 2, 2, 1, 3}, 1);
        record(game, {3, 3, 3, 1, 2}, 2);
        record(game, {4, 4, 4, 1, 2}, 3);
        record(game, {5, 5, 5, 5, 2}, 4);
        record(game, {6, 6, 6, 1, 2}, 5);   // 63
        QCOMPARE(game.score(7), QStringLiteral("50"));
        QCOMPARE(textColoursIn(sheet, 0, 7), QList<QColor>{colours::Green});
        QCOMPARE(textColoursIn(sheet, 1, 7), QList<QColor>{colours::Green});
        // The six rows now add up to 3 + 6 + 9 + 12 + 20 + 18 = 68, and with the bonus of 50 the
        // total is 118, though rows 8 to 16 are still empty.
        QCOMPARE(game.score(17), QStringLiteral("118"));
    }

    void aWholeGameToTheHighestTotal()
    {
        GameWindow game;
        // Five of each face give 5 × (1 + 2 + 3 + 4 + 5 + 6) = 105, and the bonus adds 50.
        for (int face = 1; face <= 6; ++face)
            record(game, {face, face, face, face, face}, face - 1);
        // Rows 8 to 16 get their highest scores: 12, 22, 18, 24, 15, 20, 28, 30 and 50, which is
        // 219, and 105 + 50 + 219 = 374. Five sixes count as one pair only in row 8; two pairs and
        // the full house need two different faces, so sixes go with fives.
        record(game, {6, 6, 6, 6, 6}, 8);
        record(game, {6, 6, 5, 5, 1}, 9);
        record(game, {6, 6, 6, 6, 6}, 10);
        record(game, {6, 6, 6, 6, 6}, 11);
        record(game, {5, 4, 3, 2, 1}, 12);
        record(game, {2, 3, 4, 5, 6}, 13);
        record(game, {6, 5, 6, 5, 6}, 14);
        record(game, {6, 6, 6, 6, 6}, 15);
        QVERIFY(!game.engine().isOver());
        // The last open row ends the game. Five of a kind is worth 50 whatever its face, so fours
        // do as well as sixes.
        record(game, {4, 4, 4, 4, 4}, 16);

        QCOMPARE(game.score(6), QStringLiteral("105"));
        QCOMPARE(game.score(7), QStringLiteral("50"));
        QCOMPARE(game.score(17), QStringLiteral("374"));
        QCOMPARE(game.control<Gauge>("GaugePisteetMaksimista")->percentDone(), 100);
        QVERIFY(game.engine().isOver());
        expectTurnEnded(game);

        // The next throw starts a new game and throws all five dice.
        game.throwDice({2, 3, 2, 3, 2});
        for (int row = 0; row < 18; ++row)
            QCOMPARE(game.score(row), row == 6 || row == 7 || row == 17 ? QStringLiteral("0") : QString());
        QCOMPARE(game.control<Gauge>("GaugePisteetMaksimista")->percentDone(), 0);
        QCOMPARE(game.engine().total(), 0);
        QVERIFY(!game.control<QToolButton>("ButtonPrint2")->isVisible());
        QCOMPARE(game.engine().throwsMade(), 1);
        QCOMPARE(game.look(5).face, 2);
        // All five faces given have been used, so no die was left out of the throw.
        QVERIFY(game.faces().empty());
    }

    // Presses, keys and clicks in any order keep the sheet, the total, the
    // gauge and the turn in step, and never record twice in a turn.
    void randomInputKeepsEverythingInStep()
    {
        GameWindow game;
        // The seed is fixed, so a failing run can be repeated with the same steps on the same
        // standard library.
        std::mt19937 random(20261215);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        int recordingsSeen = 0;
        for (int step = 0; step < 5000; ++step) {
            // Any step may throw, and a throw takes up to five faces, so five are kept waiting
            // before each one.
            while (game.faces().remaining() < 5)
                game.faces().add({pick(6) + 1});
            // Only the difference between this count and the one after the step matters, so rows
            // that can never be recorded cancel out.
            int recordedBefore = 0;
            for (int row = 0; row < 17; ++row)
                recordedBefore += game.engine().sheet().canRecord(row) ? 0 : 1;
            // Read before the step, because recording itself locks the turn.
            const bool open = !game.engine().recordingLocked();
            switch (pick(8)) {
            case 0: QTest::mouseClick(game.buttonHeita(), Qt::LeftButton); break;
            case 1: game.clickDie(pick(5) + 1); break;
            case 2: game.key(Qt::Key(Qt::Key_1 + pick(5))); break;
            case 3: game.pressScore(pick(18), std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[pick(3)]); break;
            case 4: game.sheetGrid()->setFocus(); game.key(pick(2) ? Qt::Key_Return : Qt::Key_Down); break;
            case 5: game.sheetGrid()->setFocus(); game.key(pick(2) ? Qt::Key_Up : Qt::Key_PageDown); break;
            // A new game is started in about one step of 160, seldom enough for sheets to fill up
            // between.
            case 6: if (pick(20) == 0) QTest::mouseClick(game.buttonUusi(), Qt::LeftButton); break;
            default: doubleClick(game.sheetGrid(), game.sheetGrid()->cellRect(1, pick(18)).center()); break;
            }
            int recordedAfter = 0;
            for (int row = 0; row < 17; ++row)
                recordedAfter += game.engine().sheet().canRecord(row) ? 0 : 1;
            // Fewer recorded rows can only mean a sheet emptied, by the button or by a throw after
            // a full game. A new game on an empty sheet changes no count and passes the checks
            // below as a step without a recording.
            const bool newGame = recordedAfter < recordedBefore;
            if (!newGame) {
                // This holds for a double click too: its two presses may record once at most, and
                // only in a turn that was open before the step.
                QVERIFY(recordedAfter - recordedBefore <= 1);
                if (recordedAfter > recordedBefore) {
                    QVERIFY(open);
                    ++recordingsSeen;
                }
            }
            QCOMPARE(game.score(17), QString::number(game.engine().total()));
            QCOMPARE(game.control<Gauge>("GaugePisteetMaksimista")->progress(), game.engine().total());
            int total = 0;
            // Rows 0 to 5 are left out because SUMMA in row 6 already holds them; adding them
            // would count them twice. An empty row reads as 0.
            for (int row = 6; row <= 16; ++row)
                total += game.score(row).toInt();
            QCOMPARE(game.engine().total(), total);
            QVERIFY(game.engine().throwsMade() >= 0 && game.engine().throwsMade() <= 3);
            for (int light = 1; light <= 3; ++light)
                QCOMPARE(game.lightColour(light), light <= game.engine().throwsMade() ? colours::Red : colours::Lime);
        }
        // Without this the test could pass on a run in which hardly anything was recorded.
        QVERIFY(recordingsSeen > 100);
    }
};

SILMURI_TEST_MAIN(SheetTest)
#include "sheet_test.moc"

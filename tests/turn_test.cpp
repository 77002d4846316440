// SPDX-License-Identifier: GPL-3.0-or-later
// The turn as the player plays it: throws, held dice, the lights and a new
// game, through real clicks and keys on the window.

#include "gamewindow.h"
#include "platform/image.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>

#include <array>

namespace {

// Pure red marks a light whose throw has been made and pure green one still to come. The
// comparisons are exact, so even a slightly different shade fails.
const QColor clRed(255, 0, 0);
const QColor clLime(0, 255, 0);

} // namespace

// Plays turns on a real GameWindow and checks that the window and the engine agree after each
// step. Each test builds a window of its own, so nothing carries over from one test or data row to
// the next. The faces a throw will give are queued beforehand, through throwDice or faces().add,
// and are drawn in order by the dice that are free; that makes every result known in advance.
// Clicks and keys then hold or release dice, and expectDice and expectLights compare the outcome.
class TurnTest : public QObject {
    Q_OBJECT

private:
    // The lights turn red from the first onwards, so one number describes them all: with red = 2,
    // lights 1 and 2 must be red and light 3 green; with 0, all are green. A failed QCOMPARE
    // leaves only this helper, so the calling test still runs on to its next line.
    static void expectLights(GameWindow &game, int red)
    {
        for (int light = 1; light <= 3; ++light)
            QCOMPARE(game.lightColour(light), light <= red ? clRed : clLime);
    }

    // Checks each die twice, as the window draws it and as the engine stores it, so a picture that
    // lags behind the engine's state is caught. The faces are listed from die 1 upwards; a list
    // shorter than five would check only the first dice.
    static void expectDice(GameWindow &game, std::initializer_list<int> faces, DieLook::Colour colour)
    {
        int die = 1;
        for (int face : faces) {
            const DieLook look = game.look(die);
            QCOMPARE(look.face, face);
            QCOMPARE(look.colour, colour);
            // The engine's faces are indexed by die number, counted from 1 like the dice of the
            // window.
            QCOMPARE(game.engine().faces()[die], face);
            QCOMPARE(game.engine().isFree(die), colour == DieLook::Free);
            ++die;
        }
    }

private slots:
    void firstThrowShowsAllFiveDice()
    {
        GameWindow game;
        for (int die = 1; die <= 5; ++die)
            QVERIFY(!game.die(die)->isVisible());
        game.throwDice({1, 2, 3, 4, 5});
        for (int die = 1; die <= 5; ++die)
            QVERIFY(game.die(die)->isVisible());
        expectDice(game, {1, 2, 3, 4, 5}, DieLook::Free);
        expectLights(game, 1);
        QVERIFY(!game.engine().recordingLocked());
        // An empty queue shows that five dice drew exactly five faces.
        QVERIFY(game.faces().empty());
    }

    void heldDiceKeepTheirFacesThroughAThrow()
    {
        GameWindow game;
        game.throwDice({6, 2, 6, 3, 6});
        game.clickDie(1);
        // Die 1 is held by a click and dice 3 and 5 by keys, so both kinds of input are mixed in
        // one turn.
        game.key(Qt::Key_3);
        game.key(Qt::Key_5);
        QCOMPARE(game.look(1).colour, DieLook::Held);
        QCOMPARE(game.look(3).colour, DieLook::Held);
        // Two faces are enough, because only dice 2 and 4 are free. They take 4 and 1 in that
        // order, which turns 6 2 6 3 6 into 6 4 6 1 6.
        game.throwDice({4, 1});
        expectLights(game, 2);
        QCOMPARE(game.look(1).colour, DieLook::Held);
        QCOMPARE(game.look(2).colour, DieLook::Free);
        QCOMPARE(game.look(2).face, 4);
        QCOMPARE(game.look(4).face, 1);
        QCOMPARE(game.look(5).face, 6);
        QVERIFY(game.faces().empty());
    }

    void digitKeysToggleTheirDie_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("die");
        // Qt numbers its digit keys consecutively, so Key_0 + 3 is Key_3, paired here with die 3.
        for (int die = 1; die <= 5; ++die)
            QTest::addRow("key %d", die) << int(Qt::Key_0 + die) << die;
    }

    void digitKeysToggleTheirDie()
    {
        QFETCH(int, key);
        QFETCH(int, die);
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        game.key(Qt::Key(key));
        // Only the die of the pressed key may change; the other four must still be free.
        for (int other = 1; other <= 5; ++other)
            QCOMPARE(game.engine().isFree(other), other != die);
        QCOMPARE(game.look(die).colour, DieLook::Held);
        // The second press of the same key releases the die again.
        game.key(Qt::Key(key));
        QVERIFY(game.engine().isFree(die));
        QCOMPARE(game.look(die).colour, DieLook::Free);
    }

    // A French keyboard's top row writes & é " ' ( without Shift; its keys
    // still hold their dice, found by their place.
    void digitKeysCountByTheirPlace_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("die");
        const std::array<std::pair<Qt::Key, QString>, 5> azerty = {{{Qt::Key_Ampersand, QStringLiteral("&")},
                                                                     {Qt::Key_Eacute, QStringLiteral("é")},
                                                                     {Qt::Key_QuoteDbl, QStringLiteral("\"")},
                                                                     {Qt::Key_Apostrophe, QStringLiteral("'")},
                                                                     {Qt::Key_ParenLeft, QStringLiteral("(")}}};
        // The array counts from 0 and the dice from 1, hence die - 1.
        for (int die = 1; die <= 5; ++die)
            QTest::addRow("key %d", die) << int(azerty.at(die - 1).first) << azerty.at(die - 1).second << die;
    }

    void digitKeysCountByTheirPlace()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, die);
        constexpr quint32 KeyCodeOf1 = 10; // the top row's 1 on X11 and Wayland
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        // The event is built by hand because the key's place travels in the native scan code,
        // which has to be set along with the key and its text. It goes to the widget with the
        // focus, as a typed key would.
        const auto press = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers, quint32 code, const QString &written) {
            QKeyEvent event(QEvent::KeyPress, pressed, modifiers, code, 0, 0, written);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        };
        // The codes of the top row run on from that of 1, so die 3 is pressed with 10 + 3 - 1 =
        // 12.
        press(Qt::Key(key), Qt::NoModifier, KeyCodeOf1 + die - 1, text);
        for (int other = 1; other <= 5; ++other)
            QCOMPARE(game.engine().isFree(other), other != die);
        // With Shift the same key writes the digit, and stays refused.
        press(Qt::Key(Qt::Key_0 + die), Qt::ShiftModifier, KeyCodeOf1 + die - 1, QString::number(die));
        // The die was held by the first press, so a press that was wrongly accepted would release
        // it. Still being held is the proof that it was refused.
        QVERIFY(!game.engine().isFree(die));
        // The keypad's digit keys have codes of their own.
        constexpr std::array<quint32, 5> keypad = {87, 88, 89, 83, 84};
        press(Qt::Key(Qt::Key_0 + die), Qt::KeypadModifier, keypad.at(static_cast<std::size_t>(die - 1)), QString::number(die));
        QVERIFY(!game.engine().isFree(die));
    }

    void otherDigitsDoNothing_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addRow("keypad") << int(Qt::KeypadModifier);
        QTest::addRow("shift") << int(Qt::ShiftModifier);
        QTest::addRow("ctrl") << int(Qt::ControlModifier);
        QTest::addRow("alt") << int(Qt::AltModifier);
    }

    void otherDigitsDoNothing()
    {
        QFETCH(int, modifiers);
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        // Every digit is tried with the modifier, so one accepted key is enough to leave a die
        // held and fail the check below.
        for (int digit = 1; digit <= 5; ++digit)
            game.key(Qt::Key(Qt::Key_0 + digit), Qt::KeyboardModifiers(modifiers));
        for (int die = 1; die <= 5; ++die)
            QVERIFY(game.engine().isFree(die));
    }

    void togglesDoNothingBeforeTheFirstThrow()
    {
        GameWindow game;
        game.clickDie(2);
        game.key(Qt::Key_1);
        for (int die = 1; die <= 5; ++die) {
            QVERIFY(game.engine().isFree(die));
            // A die that has not been thrown has no picture at all, and trying to hold it must not
            // give it one.
            QVERIFY(game.die(die)->picture().isNull());
        }
    }

    void thirdThrowHoldsEveryDie()
    {
        GameWindow game;
        game.throwDice({1, 1, 1, 1, 1});
        game.throwDice({2, 2, 2, 2, 2});
        // Die 5 keeps its 2 from the second throw, so the third throw needs four faces and ends as
        // 3 3 3 3 2. All five dice then show as held without being clicked.
        game.clickDie(5);
        game.throwDice({3, 3, 3, 3});
        expectDice(game, {3, 3, 3, 3, 2}, DieLook::Held);
        expectLights(game, 3);

        // A fourth throw is refused: neither the count nor the dice may change, and no faces are
        // queued for it.
        game.throwDice();
        QCOMPARE(game.engine().throwsMade(), 3);
        expectDice(game, {3, 3, 3, 3, 2}, DieLook::Held);

        // A die can still be released after the third throw, but that does not bring back a throw:
        // die 2 keeps its 3 and the count stays at 3.
        game.clickDie(2);
        QCOMPARE(game.look(2).colour, DieLook::Free);
        game.throwDice();
        QCOMPARE(game.look(2).face, 3);
        QCOMPARE(game.engine().throwsMade(), 3);
    }

    void aThrowWithEveryDieHeldStillCounts()
    {
        GameWindow game;
        game.throwDice({6, 5, 4, 3, 2});
        for (int die = 1; die <= 5; ++die)
            game.clickDie(die);
        // No faces are queued, since no die is free to draw one. The throw must still use up a
        // turn's throw and light the second light.
        game.throwDice();
        expectLights(game, 2);
        expectDice(game, {6, 5, 4, 3, 2}, DieLook::Held);
        QVERIFY(!game.engine().recordingLocked());
    }

    void newGameInTheMiddleOfATurn()
    {
        GameWindow game;
        game.throwDice({4, 4, 2, 1, 6});
        game.clickDie(1);
        game.clickDie(2);
        // Dice 1 and 2 are held with their fours, so the three fives go to the others and the dice
        // read 4 4 5 5 5.
        game.throwDice({5, 5, 5});
        QTest::mouseClick(game.buttonUusi(), Qt::LeftButton);

        // A new game leaves the last faces in view but frees the dice, clears the lights and locks
        // recording until the next throw.
        expectDice(game, {4, 4, 5, 5, 5}, DieLook::Free);
        expectLights(game, 0);
        QCOMPARE(game.engine().throwsMade(), 0);
        QVERIFY(game.engine().recordingLocked());
        // Between the new game and its first throw a click must not hold a die, although the old
        // faces are still visible.
        game.clickDie(3);
        QVERIFY(game.engine().isFree(3));
        // All five faces are drawn again, which shows that no hold survived from the game before.
        game.throwDice({1, 2, 3, 4, 5});
        expectDice(game, {1, 2, 3, 4, 5}, DieLook::Free);
    }

    void newGameBeforeTheFirstThrowLeavesTheDiceHidden()
    {
        GameWindow game;
        QTest::mouseClick(game.buttonUusi(), Qt::LeftButton);
        for (int die = 1; die <= 5; ++die) {
            QVERIFY(!game.die(die)->isVisible());
            QVERIFY(game.engine().isFree(die));
            QVERIFY(game.die(die)->picture().isNull());
        }
        expectLights(game, 0);
    }

    void mnemonicsThrowAndStartANewGame()
    {
        GameWindow game;
        // The throw comes from a key and not from throwDice, so its faces must be queued first.
        game.faces().add({1, 2, 3, 4, 5});
        // A mnemonic presses its button visibly and clicks it a moment later.
        game.key(Qt::Key_H, Qt::AltModifier);
        // QTRY_COMPARE keeps the event loop running until the delayed click has taken effect; a
        // plain comparison would read the count too early.
        QTRY_COMPARE(game.engine().throwsMade(), 1);
        game.key(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(game.engine().throwsMade(), 0);
    }

    void enterOrSpacePressesTheFocusedButton()
    {
        GameWindow game;
        // Ten faces cover two full throws of five free dice. The throw button has the focus from
        // the start, so Return and Space both reach it.
        game.faces().add({1, 2, 3, 4, 5, 6, 6, 6, 6, 6});
        game.key(Qt::Key_Return);
        QCOMPARE(game.engine().throwsMade(), 1);
        game.key(Qt::Key_Space);
        QCOMPARE(game.engine().throwsMade(), 2);
        game.buttonUusi()->setFocus();
        game.key(Qt::Key_Return);
        QCOMPARE(game.engine().throwsMade(), 0);
    }

    void lightsArePaintedInTheirColours()
    {
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        // Reading pixels from the grabbed widgets checks what is really painted, not what
        // lightColour reports. After one throw the first light is red and the second still green.
        const QImage first = game.light(1)->grab().toImage();
        const QImage second = game.light(2)->grab().toImage();
        QCOMPARE(first.pixelColor(6, 6), clRed);
        QCOMPARE(second.pixelColor(6, 6), clLime);
    }

    // Clicks and keys that arrive while a throw is rolling wait until it has
    // ended; they never run inside it.
    void inputDuringAThrowWaitsForItsEnd()
    {
        GameWindow game;
        int rolling = 0;
        int nestedRolls = 0;
        game.faces().onRoll = [&] {
            if (rolling++ > 0)
                ++nestedRolls;
            QWidget *button = game.buttonHeita();
            const QPoint centre = button->rect().center();
            // The events are posted, not sent: they stay in the queue until an event loop runs,
            // like input that arrives while the program is busy.
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            QCoreApplication::postEvent(game.buttonHeita(), new QKeyEvent(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2")));
            --rolling;
        };
        // Fifteen faces are enough for three throws of all five dice, so the queued clicks do not
        // run out of faces.
        game.faces().add({1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3});
        QTest::mouseClick(game.buttonHeita(), Qt::LeftButton);
        // Only the click itself has been handled so far; the input posted during the throw must
        // not have added a second one.
        QCOMPARE(game.engine().throwsMade(), 1);
        // Now the queue is delivered, and the waiting clicks must make further throws: they are
        // delayed, not lost.
        QCoreApplication::processEvents();
        QCOMPARE(nestedRolls, 0);
        QVERIFY(game.engine().throwsMade() > 1);
    }
};

SILMURI_TEST_MAIN(TurnTest)
#include "turn_test.moc"

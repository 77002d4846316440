// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: closing, help, the credit, shortcuts under a dialog and
// errors that escape a handler.

#include "game/scoresheet.h"
#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "platform/helpwindow.h"
#include "testmain.h"
#include "ui/shared/colours.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Apart from the check of Qt's translations, each test builds its own GameWindow, sends it keys or
// clicks and reads the outcome from the form, the engine or the help window. The help window
// belongs to the Application rather than to the GameWindow, so the tests that open it also close
// it before they end. Tests that bring up a modal box go through boxShownBy, which sets up the
// answer first and only then triggers the box.
class ShellTest : public QObject {
    Q_OBJECT

private:
    // Runs `open`, which brings up a modal box, and returns what the box said.
    static SeenBox boxShownBy(GameWindow &game, const std::function<void()> &open, std::function<void()> during = {})
    {
        SeenBox seen;
        // Registered before open() runs: a modal box keeps open() from returning until something
        // presses it away. The lambda may hold references to locals because they outlive that
        // wait.
        game.answerNextDialog([&](QDialog *box) {
            // Runs while the box is still up, before OK is pressed. Calling an empty std::function
            // would throw, hence the test.
            if (during)
                during();
            seen = GameWindow::pressOk(box);
        });
        open();
        return seen;
    }

private slots:
    void escapeClosesFromAnyControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addRow("throw button") << "ButtonHeita";
        QTest::addRow("new game button") << "ButtonUusi";
        QTest::addRow("results list") << "StringGridParhaat";
        QTest::addRow("score sheet") << "StringGridPisteet";
    }

    void escapeClosesFromAnyControl()
    {
        QFETCH(QString, focus);
        GameWindow game;
        // The rows give object names, and the result is used unchecked, so a renamed control
        // crashes here instead of failing a check.
        game.form().findChild<QWidget *>(focus)->setFocus();
        game.key(Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
    }

    void closeButtonCloses()
    {
        GameWindow game;
        QTest::mouseClick(game.control<QToolButton>("ButtonSulje"), Qt::LeftButton);
        QVERIFY(!game.form().isVisible());
    }

    void digitsActWhileTheSheetHasTheFocus()
    {
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        game.sheetGrid()->setFocus();
        game.key(Qt::Key_4);
        QVERIFY(!game.engine().isFree(4));
        // The digit holds die 4 and goes no further: the grid's current row is still 0.
        QCOMPARE(game.sheetGrid()->currentRow(), 0);
    }

    void helpOpensTheDocument()
    {
        GameWindow game;
        game.key(Qt::Key_F1);
        HelpWindow *help = Application::instance()->helpWindow();
        // QVERIFY leaves the test when it fails, so a null pointer never reaches the next lines.
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->toPlainText().contains(QStringLiteral("Pisteluokat")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("Silmuri.ini")));
        // The help states the rules' highest total, and shows the dice's
        // colours as the window has them.
        QVERIFY(help->toHtml().contains(colours::HeldDie.name()));
        QVERIFY(help->toHtml().contains(colours::FreeDie.name()));
        // The figure comes from the scoring code, so a change of rules that the help text does not
        // follow fails here.
        QVERIFY(help->toPlainText().contains(QStringLiteral("Suurin mahdollinen tulos on %1").arg(game::ScoreSheet::highestTotal())));
        // The name dialog's buttons as the window shows them.
        QVERIFY(help->toPlainText().contains(QStringLiteral("valitset Cancel")));
        QVERIFY(!help->toPlainText().contains(QStringLiteral("Peruuta")));
        // Closed first, since a window still open from F1 would let the button's check pass
        // without the button doing anything.
        help->close();
        QTest::mouseClick(game.control<QToolButton>("ButtonOhje"), Qt::LeftButton);
        QVERIFY(help->isVisible());
        help->close();
    }

    // Esc closes the help; F1 with the help open brings it up where the
    // reader is, from the game's window and from the help itself.
    void escClosesTheHelpAndF1BringsItUp()
    {
        GameWindow game;
        game.key(Qt::Key_F1);
        HelpWindow *help = Application::instance()->helpWindow();
        QVERIFY(help && help->isVisible());
        // Small enough that the text must scroll; the check that reading is above 0 proves it did.
        // Events are processed before the scroll bar's range is used, so that the new size has
        // taken effect.
        help->resize(400, 300);
        QCoreApplication::processEvents();
        help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum() / 2);
        const int reading = help->verticalScrollBar()->value();
        QVERIFY(reading > 0);

        // The help was active until now; this F1 is to come from the game's window.
        QApplication::setActiveWindow(&game.form());
        game.key(Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->verticalScrollBar()->value(), reading);
        QTest::keyClick(help, Qt::Key_F1);
        QCOMPARE(help->verticalScrollBar()->value(), reading);
        QVERIFY(help->isVisible());

        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(game.form().isVisible());
        game.key(Qt::Key_F1);
        QVERIFY(help->isVisible());
        QCOMPARE(help->verticalScrollBar()->value(), 0); // opened anew at the main topic
        help->close();
    }

    void missingHelpIsSaidInTheHelpWindow()
    {
        GameWindow game;
        Application::instance()->setHelpFile(QStringLiteral("ei-ole.html"));
        game.key(Qt::Key_F1);
        // Put back before any check, because a failing check returns at once and would leave the
        // shared Application with the wrong file name for later tests.
        Application::instance()->setHelpFile(HelpFileName);
        HelpWindow *help = Application::instance()->helpWindow();
        QVERIFY(help->toPlainText().contains(QStringLiteral("ei-ole.html")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("ei löytynyt")));
        help->close();
        // The game still takes a throw after the failed help.
        game.throwDice({1, 2, 3, 4, 5});
        QCOMPARE(game.engine().throwsMade(), 1);
    }

    void creditShowsItsBox()
    {
        GameWindow game;
        auto *label = game.control<QLabel>("Label1");
        const SeenBox seen = boxShownBy(game, [&] { QTest::mouseClick(label, Qt::LeftButton); });
        QCOMPARE(seen.title, QStringLiteral("Silmuri 1.22"));
        QVERIFY(!seen.text.isEmpty());
    }

    void noShortcutActsWhileADialogIsOpen()
    {
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 5});
        auto *label = game.control<QLabel>("Label1");
        // One key goes to the form and one to a button in it, so both routes are tried. Without
        // the box, 1 and 2 would hold those dice, as 4 does in digitsActWhileTheSheetHasTheFocus.
        boxShownBy(game, [&] { QTest::mouseClick(label, Qt::LeftButton); },
                   [&] {
                       QTest::keyClick(&game.form(), Qt::Key_1);
                       QTest::keyClick(game.buttonHeita(), Qt::Key_2);
                   });
        QVERIFY(game.engine().isFree(1));
        QVERIFY(game.engine().isFree(2));
        QVERIFY(game.form().isVisible());
    }

    void qtDialogsSpeakFinnish()
    {
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Tulosta"));
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Otsikko"), QStringLiteral("Teksti"), QMessageBox::Yes | QMessageBox::No);
        // The mnemonic mark is removed, so a label such as "&Ei" compares as "Ei".
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Ei"));
    }

    // A handler that fails shows the error in a box; the game goes on.
    void anEscapedErrorIsShownAndTheGameGoesOn()
    {
        GameWindow game;
        // No dice were scripted for this window, so the throw itself raises the error.
        const SeenBox seen = boxShownBy(game, [&] { QTest::mouseClick(game.buttonHeita(), Qt::LeftButton); });
        QCOMPARE(seen.title, QStringLiteral("Silmuri 1.22"));
        QCOMPARE(seen.text, QStringLiteral("No scripted face left."));
        // The failed throw counts as made, which is why the scripted one after it brings the count
        // to 2.
        QCOMPARE(game.engine().throwsMade(), 1);
        game.throwDice({6, 6, 6, 6, 6});
        QCOMPARE(game.engine().throwsMade(), 2);
        QCOMPARE(game.look(3).face, 6);
    }
};

SILMURI_TEST_MAIN(ShellTest)
#include "shell_test.moc"

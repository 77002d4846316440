// SPDX-License-Identifier: GPL-3.0-or-later
// The best-results list in the window: loaded from its file, the difference
// and the marked place while a game runs, the entry at the game's end, and
// the file written when the window closes.

#include "filebytes.h"
#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "results/bestresultsfile.h"
#include "resultsfolder.h"
#include "testmain.h"
#include "ui/shared/colours.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>

namespace {

// Plays the game through its window and checks the list of a hundred best results from loading to
// saving. Each test builds its own GameWindow, some over a folder with a prepared results file,
// drives it with dice, score presses, keys or signals, then reads the grid, the Panel4 label, the
// recorded name dialogs and the file. An entry passes through all of these: a finished game's
// total finds its place, the dialog supplies the name, the list counts as changed, and closing the
// window writes it out.
const QString Blanks20(20, QLatin1Char(' '));

} // namespace

// Qt Test runs each private slot as a test, and calls a slot whose name ends in _data first to
// fill the table for its namesake, so the two must be renamed together. No state is kept in the
// class, so the tests do not depend on their order.
class BestListTest : public QObject {
    Q_OBJECT

private:
    // The grid is addressed by column, then row. Row 0 is the header, so a place from 1 to 100 is
    // also its row number; column 1 holds the name and column 2 the result.
    static QString name(GameWindow &game, int place) { return game.resultsGrid()->cell(1, place); }
    static QString result(GameWindow &game, int place) { return game.resultsGrid()->cell(2, place); }

private slots:
    void aFreshListAndNoFileWithoutAnEntry()
    {
        GameWindow game;
        for (int place = 1; place <= 100; ++place) {
            QCOMPARE(name(game, place), QStringLiteral("-"));
            QCOMPARE(result(game, place), QStringLiteral("0"));
        }
        QCOMPARE(game.control<QLabel>("Panel4")->text(), QStringLiteral("0"));
        // One scored throw makes a game in progress but no entry, so closing with Escape must
        // leave no file behind.
        game.throwDice({1, 2, 3, 4, 5});
        game.pressScore(12);
        game.key(Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
        QVERIFY(!QFile::exists(game.resultsFile()));
    }

    void loadingSplitsAtTheLastSemicolon()
    {
        // The folder is declared before the window so that it is destroyed after it; in the other
        // order the directory would be removed while the window still used it.
        QTemporaryDir folder;
        // Each line is a different edge of the format. "A;B;300" splits into "A;B" and "300",
        // while "250" without a semicolon is all result and leaves the name empty. Blanks and
        // letters are kept as read, and the byte E4 is "ä" in Latin-1, not valid UTF-8 here.
        // Places 8 to 100 have no line and keep the defaults "-" and "0".
        GameWindow game(folderWith(folder, "[Silmuri Parhaat]\n1=A;B;300\n2=;\n3=250\n4=\n5=Pekka   ;abc\n"
                                            "6=M\xE4kel\xE4;99\n7=Virtanen;  12\n")); 
        QCOMPARE(name(game, 1), QStringLiteral("A;B"));
        QCOMPARE(result(game, 1), QStringLiteral("300"));
        QCOMPARE(name(game, 2), QString());
        QCOMPARE(result(game, 2), QString());
        QCOMPARE(name(game, 3), QString());
        QCOMPARE(result(game, 3), QStringLiteral("250"));
        QCOMPARE(result(game, 4), QString());
        QCOMPARE(name(game, 5), QStringLiteral("Pekka   "));
        QCOMPARE(result(game, 5), QStringLiteral("abc"));
        QCOMPARE(name(game, 6), QStringLiteral("Mäkelä"));
        QCOMPARE(result(game, 7), QStringLiteral("  12"));
        QCOMPARE(name(game, 8), QStringLiteral("-"));
        QCOMPARE(result(game, 100), QStringLiteral("0"));
    }

    void differenceToTheBest_data()
    {
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        // The label shows the total minus the best result. With nothing scored yet, 0 - 250 gives
        // -250 in red; zero and above are green.
        QTest::addRow("behind") << "250" << "-250" << colours::Red;
        QTest::addRow("level") << "0" << "0" << colours::Green;
        QTest::addRow("letters") << "abc" << "0" << colours::Green;
        // Subtracting this from 0 would give 2147483648, one more than a 32-bit int can hold. The
        // value is expected to count as zero, as letters do.
        QTest::addRow("out of range") << "-2147483648" << "0" << colours::Green;
        QTest::addRow("negative best") << "-20" << "20" << colours::Green;
    }

    void differenceToTheBest()
    {
        QFETCH(QString, best);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile({best})));
        auto *panel4 = game.control<QLabel>("Panel4");
        QCOMPARE(panel4->text(), shown);
        QCOMPARE(panel4->palette().color(QPalette::WindowText), colour);
    }

    void theDifferenceFollowsTheTotal()
    {
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile({"20"})));
        auto *panel4 = game.control<QLabel>("Panel4");
        // Three sixes score 18 in box 5, so the label shows 18 - 20 = -2. The same dice give 21 as
        // chance in box 15, which makes the total 39 and the label 19. A new game puts the total
        // back to 0 and the label to -20.
        game.throwDice({6, 6, 6, 1, 2});
        game.pressScore(5);
        QCOMPARE(panel4->text(), QStringLiteral("-2"));
        game.throwDice({6, 6, 6, 1, 2});
        game.pressScore(15);
        QCOMPARE(panel4->text(), QStringLiteral("19"));
        QCOMPARE(panel4->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QTest::mouseClick(game.buttonUusi(), Qt::LeftButton);
        QCOMPARE(panel4->text(), QStringLiteral("-20"));
    }

    void theListMarksThePlaceOfTheTotal_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("top");
        // The marked row is the sixth shown, down to the last place.
        QTest::addRow("row 3") << 3 << 1;
        // Five rows stay above the marked one, so the top row is 50 - 5 = 45. Row 3 has too few
        // rows above it, and the list stays at its top.
        QTest::addRow("row 50") << 50 << 45;
        QTest::addRow("row 71") << 71 << 66;
        QTest::addRow("row 95") << 95 << 90;
        QTest::addRow("row 98") << 98 << 93;
        QTest::addRow("row 99") << 99 << 94;
        QTest::addRow("row 100") << 100 << 95;
    }

    // Results of 100 above the row and of 1 from it on; the chance's 5
    // takes the row.
    void theListMarksThePlaceOfTheTotal()
    {
        QFETCH(int, row);
        QFETCH(int, top);
        QStringList results;
        for (int place = 1; place <= 100; ++place)
            results << (place < row ? QStringLiteral("100") : QStringLiteral("1"));
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile(results)));
        // Five ones as chance make a total of 5, which is below every 100 and above every 1, so
        // the first lower result is exactly at the tested row.
        game.throwDice({1, 1, 1, 1, 1});
        game.pressScore(15);
        StringGrid *list = game.resultsGrid();
        QCOMPARE(list->selection(), (StringGrid::CellRange{0, row, 2, row}));
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(list->topRow(), top);
        // The marked row stands sixth under the header, or higher near the top.
        const int shownAbove = row - top;
        // Rows lie their own height plus one pixel apart, so the distance in pixels is compared as
        // well as the row numbers.
        QCOMPARE(list->cellRect(0, row).top(), list->cellRect(0, top).top() + shownAbove * (list->cellRect(0, top).height() + 1));
    }

    // The list shows its current cell's frame after a press, as the sheet.
    void theListShowsItsCurrentCell()
    {
        GameWindow game;
        StringGrid *list = game.resultsGrid();
        // The click goes to the viewport because a scroll area gets its mouse events there, and
        // cellRect is used in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(2, 4).center());
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), 4);
        QVERIFY(GameWindow::showsFocusFrame(list, 2, 4));
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(GameWindow::showsFocusFrame(list, 2, 5));
        QVERIFY(!GameWindow::showsFocusFrame(list, 2, 4));
    }

    void noLowerResultMarksTheLastRow()
    {
        GameWindow game;
        game.throwDice({1, 2, 3, 4, 6});
        // A total of 0 is not higher than the zeros of a fresh list, so no place is found and the
        // last row is marked instead. The top row is then 92, not the 95 expected when row 100 is
        // itself the place found.
        game.pressScore(16); // Yatzy: 0
        StringGrid *list = game.resultsGrid();
        QCOMPARE(list->selection(), (StringGrid::CellRange{0, 100, 2, 100}));
        QCOMPARE(list->topRow(), 92);
    }

    // The name dialog stands in the middle of the window's screen, wherever
    // the window is.
    void theNameDialogIsCentredOnTheScreen()
    {
        GameWindow game;
        game.form().move(game.form().screen()->availableGeometry().topLeft() + QPoint(5, 5));
        const QPoint windowCentre = game.form().frameGeometry().center();
        const QPoint screenCentre = game.form().screen()->availableGeometry().center();
        // The window must stand well away from the middle of the screen, or a dialog centred on
        // the window would pass this test too.
        QVERIFY((windowCentre - screenCentre).manhattanLength() > 40);
        game.playGame({1, 1, 1, 1, 2});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        // One pixel of difference is allowed, since the centre of a rectangle of even size is
        // rounded to a whole pixel.
        QVERIFY2((game.nameDialogsSeen.front().centre - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(game.nameDialogsSeen.front().centre.x()).arg(game.nameDialogsSeen.front().centre.y())));
    }

    void aFinishedGameEntersTheList()
    {
        GameWindow game;
        game.nameAnswers = {QStringLiteral("Maija")};
        auto *print2 = game.control<QToolButton>("ButtonPrint2");
        // For the games played here with playGame, the expected total is the sum of the dice
        // passed plus 64: these add up to 6 and give 70, five twos give 74 and five sixes 94.
        game.playGame({1, 1, 1, 1, 2}); // 70
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        const SeenNameDialog &seen = game.nameDialogsSeen.front();
        QCOMPARE(seen.caption, QStringLiteral("Silmuri 1.22"));
        QCOMPARE(seen.prompt, QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"));
        QCOMPARE(seen.text, QString());
        QCOMPARE(seen.buttons, (QStringList{"Cancel", "OK"}));
        QCOMPARE(seen.maxLength, 255);

        // Names are stored 25 characters wide: the 5 letters of "Maija" are followed by 20 blanks.
        // The file and the last name keep the blanks too.
        QCOMPARE(name(game, 1), QStringLiteral("Maija") + Blanks20);
        QCOMPARE(result(game, 1), QStringLiteral("70"));
        QCOMPARE(name(game, 2), QStringLiteral("-"));
        QVERIFY(print2->isVisible());
        QVERIFY(game.form().listChanged());
        QCOMPARE(game.form().lastName(), QStringLiteral("Maija") + Blanks20);
        // The label still compares with the best result from before the entry, 70 - 0. Only the
        // next start measures against the new one and shows 0 - 70 = -70.
        QCOMPARE(game.control<QLabel>("Panel4")->text(), QStringLiteral("70"));

        game.key(Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
        const QByteArray file = readAll(game.resultsFile());
        QVERIFY(file.startsWith("[Silmuri Parhaat]\n1=Maija                    ;70\n2=-;0\n"));
        QVERIFY(file.endsWith("\n100=-;0\n"));
        // One line for the section's heading and one for each of the 100 places, the unused ones
        // included.
        QCOMPARE(file.count('\n'), 101);

        // The next start finds the entry.
        GameWindow next(game.configFolder());
        QCOMPARE(name(next, 1), QStringLiteral("Maija") + Blanks20);
        QCOMPARE(next.control<QLabel>("Panel4")->text(), QStringLiteral("-70"));
    }

    void anEntryTakesThePlaceOfTheFirstLowerResult_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("place");
        // The list is never sorted: 74 takes the place of 50, the first result below it, although
        // 80 stands further down. An equal result keeps its place, so the newcomer goes under it.
        QTest::addRow("unsorted list") << QStringList{"90", "50", "80"} << 2;
        QTest::addRow("equal goes below") << QStringList{"90", "74", "60"} << 3;
        QTest::addRow("letters count as zero") << QStringList{"90", "x"} << 2;
    }

    void anEntryTakesThePlaceOfTheFirstLowerResult()
    {
        QFETCH(QStringList, results);
        QFETCH(int, place);
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile(results)));
        game.nameAnswers = {QStringLiteral("Uusi")};
        game.playGame({2, 2, 2, 2, 2}); // 74
        QCOMPARE(result(game, place), QStringLiteral("74"));
        for (int above = 1; above < place; ++above)
            QCOMPARE(result(game, above), results.at(above - 1));
        // Every old result from the entry's place on must have moved down by one, with its name.
        // The numbers in column 0 stay where they are.
        for (int moved = place; moved <= results.size(); ++moved)
            QCOMPARE(result(game, moved + 1), results.at(moved - 1));
        QCOMPARE(name(game, place + 1), QStringLiteral("P%1").arg(place));
        QCOMPARE(game.resultsGrid()->cell(0, place + 1), QString::number(place + 1));
    }

    void entryAtTheLastPlace()
    {
        QStringList results;
        for (int place = 1; place <= 99; ++place)
            results << QStringLiteral("200");
        results << QStringLiteral("10");
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile(results)));
        game.nameAnswers = {QStringLiteral("Sata")};
        // The total of 69 beats only the 10 at place 100. That result drops off the end of the
        // list, and place 99 is untouched.
        game.playGame({1, 1, 1, 1, 1});
        QCOMPARE(result(game, 100), QStringLiteral("69"));
        QCOMPARE(result(game, 99), QStringLiteral("200"));
        QCOMPARE(name(game, 99), QStringLiteral("P99"));
    }

    void aTotalThatBeatsNothingAsksNothing()
    {
        QStringList results;
        for (int place = 1; place <= 100; ++place)
            results << QStringLiteral("300");
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, resultsFile(results)));
        game.playGame({1, 1, 1, 1, 1});
        QVERIFY(game.nameDialogsSeen.empty());
        QVERIFY(!game.form().listChanged());
    }

    void cancellingEntersNothing()
    {
        GameWindow game;
        // An empty optional stands for pressing Cancel. The total of 69 would have earned first
        // place, so it is the missing name alone that keeps the list unchanged and the file
        // unwritten.
        game.nameAnswers = {std::nullopt};
        game.playGame({1, 1, 1, 1, 1});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        QCOMPARE(name(game, 1), QStringLiteral("-"));
        QVERIFY(!game.control<QToolButton>("ButtonPrint2")->isVisible());
        QVERIFY(!game.form().listChanged());
        QCOMPARE(game.form().lastName(), QString());
        game.key(Qt::Key_Escape);
        QVERIFY(!QFile::exists(game.resultsFile()));
    }

    void theSecondEntryOffersTheFirstName()
    {
        GameWindow game;
        game.nameAnswers = {QStringLiteral("Pekka"), QStringLiteral("Liisa Pitkäniminen-Esimerkki")};
        game.playGame({1, 1, 1, 1, 1});
        game.playGame({6, 6, 6, 6, 5});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(2));
        // The name is offered with its padding, and all of it is selected so that typing replaces
        // it.
        QCOMPARE(game.nameDialogsSeen.back().text, QStringLiteral("Pekka") + Blanks20);
        QVERIFY(game.nameDialogsSeen.back().allSelected);
        // The longer name is cut to 25 characters. Its 93 goes above the 69 of the first game.
        QCOMPARE(name(game, 1), QStringLiteral("Liisa Pitkäniminen-Esimer"));
        QCOMPARE(result(game, 1), QStringLiteral("93"));
        QCOMPARE(result(game, 2), QStringLiteral("69"));
    }

    void aNewGameHidesThePrintButton()
    {
        GameWindow game;
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 1});
        QVERIFY(game.control<QToolButton>("ButtonPrint2")->isVisible());
        game.throwDice({1, 2, 3, 4, 5});
        QVERIFY(!game.control<QToolButton>("ButtonPrint2")->isVisible());
        // Hiding the button does not clear the changed mark, because the entry has not been saved
        // yet.
        QVERIFY(game.form().listChanged());
    }

    void savingKeepsTheRestOfTheFile()
    {
        QTemporaryDir folder;
        GameWindow game(folderWith(folder, "; oma kommentti\n[Asetukset]\nvari=sininen\n[Silmuri Parhaat]\n1=Vanha;80\nmuu=arvo\n"));
        game.nameAnswers = {QStringLiteral("Uusi")};
        game.playGame({6, 6, 6, 6, 6});
        game.key(Qt::Key_Escape);
        const QByteArray file = readAll(game.resultsFile());
        // Existing keys are rewritten where they stand and new ones are added at the end of the
        // section, so 2 comes after the unrelated key "muu". A loaded name such as "Vanha" is
        // written back without padding.
        QVERIFY(file.startsWith("; oma kommentti\n[Asetukset]\nvari=sininen\n[Silmuri Parhaat]\n1=Uusi                     ;94\nmuu=arvo\n2=Vanha;80\n3=-;0\n"));
    }

    // A save that fails says so and keeps the window open; the next close
    // tries again.
    void aFailedSaveKeepsTheWindowOpen()
    {
        GameWindow game;
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 1});
        // A directory with the file's name makes the write fail, even for a user whom file
        // permissions would not stop.
        QVERIFY(QDir(game.configFolder()).mkpath(results::BestResultsFile::FileName));

        SeenBox seen;
        // The answer must be arranged before the key press, since the message box opens while the
        // key is being handled.
        game.answerNextDialog([&](QDialog *box) { seen = GameWindow::pressOk(box); });
        game.key(Qt::Key_Escape);
        QCOMPARE(seen.title, QStringLiteral("Silmuri 1.22"));
        QCOMPARE(seen.text, QStringLiteral("Unable to write to Silmuri.ini."));
        QVERIFY(game.form().isVisible());
        // The list must still count as changed, or the second Escape would close the window
        // without writing the entry.
        QVERIFY(game.form().listChanged());

        QVERIFY(QDir(game.configFolder()).rmdir(results::BestResultsFile::FileName));
        game.key(Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
        QVERIFY(readAll(game.resultsFile()).contains("1=Maija                    ;69\n"));
    }

    void aTerminationSignalSavesAndCloses_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGINT") << SIGINT;
        QTest::addRow("SIGHUP") << SIGHUP;
    }

    void aTerminationSignalSavesAndCloses()
    {
        QFETCH(int, signalNumber);
        GameWindow game;
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 1});
        std::raise(signalNumber);
        // The signal does not close the window before raise returns for certain; the closing may
        // need the event loop, which this check keeps running while it waits.
        QTRY_VERIFY(!game.form().isVisible());
        QVERIFY(readAll(game.resultsFile()).contains("1=Maija                    ;69\n"));
    }

    // A signal while the name dialog is open waits for the recording to end:
    // the dialog is closed as if cancelled, then the window closes.
    void aSignalDuringTheNameDialog()
    {
        GameWindow game;
        // This runs while the dialog is open, inside playGame. Waiting here for the modal window
        // to go proves that the signal closes the dialog without an answer from the test.
        game.whenNameDialogOpens = [] {
            std::raise(SIGTERM);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        };
        game.playGame({1, 1, 1, 1, 1});
        QTRY_VERIFY(!game.form().isVisible());
        // The dialog ended as if cancelled, so there is no entry to save.
        QVERIFY(!QFile::exists(game.resultsFile()));
        QVERIFY(game.engine().recordingLocked());
        QCOMPARE(game.engine().throwsMade(), 0);
    }
};

// The generated moc file is included after the class because Q_OBJECT stands in a source file;
// without it the class would have no meta-object code to link.
SILMURI_TEST_MAIN(BestListTest)
#include "bestlist_test.moc"

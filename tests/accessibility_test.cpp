// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: every control named in Finnish,
// the dice with their faces, the throw lights, the difference, the gauge and
// the score sheet as a table of labels and scores; the side windows as
// windows, their figures with their values, their tables left with Tab.

#include "game/scoresheet.h"
#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "testmain.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/tables/figuretable.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Drives the real game window with throws, keys and clicks, then asks Qt's accessibility layer
// what it would hand to a screen reader. The two helpers read an object's accessible name, which
// says what a control is, and its description, which says the state it is in now. Tables and the
// gauge are read through their own accessible interfaces instead. Each test builds its own
// GameWindow, so no test sees throws or scores left by another.
QString name(QObject *object)
{
    // Qt owns the interface and it is not to be deleted. The object must exist: the result is used
    // at once, so callers check a looked-up control first where it could be absent.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString description(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

} // namespace

// Qt Test runs each private slot as a test, and takes a slot ending in _data as the rows for the
// slot of the same name.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAFinnishName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addRow("throw") << "ButtonHeita" << "Heitä";
        QTest::addRow("new game") << "ButtonUusi" << "Aloita alusta";
        QTest::addRow("print list") << "ButtonPrint" << "Tulosta parhaat tulokset";
        QTest::addRow("print top result") << "ButtonPrint2" << "Tulosta huipputulos";
        QTest::addRow("close") << "ButtonSulje" << "Sulje Silmuri";
        QTest::addRow("help") << "ButtonOhje" << "Avaa ohjetiedosto";
        QTest::addRow("die 3") << "ImageNoppa3" << "Noppa 3";
        QTest::addRow("light 2") << "Panel2" << "Heitto 2";
        QTest::addRow("difference") << "Panel4" << "Ero parhaaseen tulokseen";
        QTest::addRow("gauge") << "GaugePisteetMaksimista" << "Pisteet enimmäismäärästä";
        QTest::addRow("score sheet") << "StringGridPisteet" << "Pistetaulukko";
        QTest::addRow("results list") << "StringGridParhaat" << "Parhaat tulokset";
    }

    void everyControlHasAFinnishName()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        GameWindow game;
        // Looked up as a plain QObject, because the rows name controls of different classes; the
        // search goes by object name.
        QObject *widget = game.form().findChild<QObject *>(control);
        QVERIFY(widget);
        // The fetched column hides the helper of the same name, hence the leading colons.
        QCOMPARE(::name(widget), name);
    }

    void diceSayTheirFaceAndWhetherHeld()
    {
        GameWindow game;
        QCOMPARE(description(game.die(1)), QStringLiteral("ei heitetty"));
        game.throwDice({4, 2, 6, 1, 5});
        QCOMPARE(description(game.die(1)), QStringLiteral("4, vapaa"));
        game.key(Qt::Key_3);
        QCOMPARE(description(game.die(3)), QStringLiteral("6, pidetty"));
        // A new game lets the die go but leaves its face: die 3 still says 6, now free.
        QTest::mouseClick(game.buttonUusi(), Qt::LeftButton);
        QCOMPARE(description(game.die(3)), QStringLiteral("6, vapaa"));
    }

    void lightsAndDifferenceSayTheirValues()
    {
        GameWindow game;
        game.throwDice({4, 2, 6, 1, 5});
        QCOMPARE(description(game.light(1)), QStringLiteral("käytetty"));
        QCOMPARE(description(game.light(2)), QStringLiteral("jäljellä"));
        QCOMPARE(description(game.control<QLabel>("Panel4")), QStringLiteral("0"));
        // Row 15 takes the sum of the dice, 4 + 2 + 6 + 1 + 5 = 18, and the difference moves from
        // 0 to 18. Recording also ends the turn, so the first light is unused again.
        game.pressScore(15);
        QCOMPARE(description(game.control<QLabel>("Panel4")), QStringLiteral("18"));
        QCOMPARE(description(game.light(1)), QStringLiteral("jäljellä"));
    }

    void theScoreSheetIsATableOfLabelsAndScores()
    {
        GameWindow game;
        game.throwDice({6, 6, 6, 2, 3});
        // Row 5 counts only the sixes, 3 * 6 = 18. Nothing else is recorded, so the total in the
        // last row, 17, is 18 too.
        game.pressScore(5);
        QAccessibleInterface *sheet = QAccessible::queryAccessibleInterface(game.sheetGrid());
        QCOMPARE(sheet->role(), QAccessible::Table);
        QAccessibleTableInterface *table = sheet->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 18);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowDescription(5), QStringLiteral("Kuutoset"));
        QCOMPARE(table->cellAt(5, 1)->text(QAccessible::Name), QStringLiteral("18"));
        QCOMPARE(table->cellAt(17, 0)->text(QAccessible::Name), QStringLiteral("YHTEENSÄ"));
        QCOMPARE(table->cellAt(17, 1)->text(QAccessible::Name), QStringLiteral("18"));
    }

    // Every window of the game is a window to a screen reader (a frame in
    // AT-SPI), not filler; a figure's name carries its value; Tab leaves a
    // table, whose cells the arrows walk.
    void thePanelsReadByTheirTitles()
    {
        GameWindow game;
        game.key(Qt::Key_F3);
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics);
        QApplication::setActiveWindow(&game.form());
        game.key(Qt::Key_F2);
        auto *advisor = game.form().findChild<AdvisorWindow *>();
        QVERIFY(advisor);
        QApplication::setActiveWindow(&game.form());
        game.key(Qt::Key_F4);
        auto *practice = game.form().findChild<PracticeWindow *>();
        QVERIFY(practice);
        QCOMPARE(QAccessible::queryAccessibleInterface(&game.form())->role(), QAccessible::Window);
        QCOMPARE(name(advisor), QStringLiteral("Neuvonantaja"));
        QCOMPARE(name(statistics), QStringLiteral("Tilastot"));
        QCOMPARE(name(practice), QStringLiteral("Harjoitus"));

        // Waits for the figure, which need not be there as soon as the window opens.
        QTRY_COMPARE(name(statistics->findChild<QLabel *>(QStringLiteral("LukuPelit"))), QStringLiteral("Pelattuja pelejä: 0"));

        // Qt gives keyboard focus only within the active window, so this comes before the table
        // asks for it.
        QApplication::setActiveWindow(statistics);
        auto *means = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoLuokat"));
        means->setFocus();
        means->setCurrentCell(0, 0);
        QTest::keyClick(means, Qt::Key_Down);
        QCOMPARE(means->currentRow(), 1);
        // With Tab navigation on, a Qt table would move to its next cell and keep the focus.
        QTest::keyClick(means, Qt::Key_Tab);
        QVERIFY(!means->hasFocus());
        auto *games = statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"));
        QVERIFY(!games->tabKeyNavigation());
    }

    void theGaugeSaysItsPercentage()
    {
        GameWindow game;
        game.throwDice({6, 6, 6, 6, 6});
        game.pressScore(16);
        QAccessibleInterface *gauge = QAccessible::queryAccessibleInterface(game.form().findChild<QWidget *>("GaugePisteetMaksimista"));
        QCOMPARE(gauge->role(), QAccessible::ProgressBar);
        // The text is a rounded share of the highest total, while the value interface gives the
        // points themselves, here 50 for the Yatzy. Another highest total could change the 13.
        QCOMPARE(gauge->text(QAccessible::Value), QStringLiteral("13%"));
        QCOMPARE(gauge->valueInterface()->currentValue().toInt(), 50);
        QCOMPARE(gauge->valueInterface()->maximumValue().toInt(), game::ScoreSheet::highestTotal());
    }
};

// The class has Q_OBJECT in a source file, so moc's output is included after it.
SILMURI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

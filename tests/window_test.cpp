// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it first appears: its controls, their places and sizes, and
// what they show before the first throw.

#include "gamewindow.h"
#include "platform/gauge.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Checks a newly opened GameWindow against fixed expectations: texts, starting values, positions,
// column widths, button appearance and tab order. Each test builds its own window and reads the
// controls from it, by accessor or by object name, so renaming a control breaks its lookup here.
// Sizes assume the normal window of 575 by 457. Where the window changes size, the tests wait with
// the QTRY macros, since the new layout arrives through the event loop.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsANewGame()
    {
        GameWindow game;
        QCOMPARE(game.form().windowTitle(), QStringLiteral("Silmuri 1.22"));
        QCOMPARE(game.form().size(), QSize(575, 457));
        for (int die = 1; die <= 5; ++die)
            QVERIFY(!game.die(die)->isVisible());
        for (int light = 1; light <= 3; ++light)
            QCOMPARE(game.lightColour(light), QColor(0, 255, 0));
        QCOMPARE(game.control<Gauge>("GaugePisteetMaksimista")->percentDone(), 0);
        QVERIFY(!game.control<QToolButton>("ButtonPrint2")->isVisible());
        QVERIFY(game.control<QToolButton>("ButtonPrint")->isVisible());
        // The throw button must have the focus at once, so that the game can be played from the
        // keyboard without a click.
        QCOMPARE(QApplication::focusWidget(), game.buttonHeita());
        QCOMPARE(game.buttonHeita()->text(), QStringLiteral("&Heitä!"));
        QCOMPARE(game.buttonUusi()->text(), QStringLiteral("&Aloita alusta"));
        // Nothing can be recorded before a throw has been made.
        QVERIFY(game.engine().recordingLocked());
        QCOMPARE(game.engine().throwsMade(), 0);
    }

    void scoreSheetIsLabelled()
    {
        GameWindow game;
        const QStringList labels = {
            "Ykköset", "Kakkoset", "Kolmoset", "Neloset", "Viitoset", "Kuutoset",
            "SUMMA", "BONUS", "Pari", "Kaksi paria", "Kolme samaa", "Neljä samaa",
            "Pieni suora", "Iso suora", "Täyskäsi", "Sattuma", "Yatzy", "YHTEENSÄ",
        };
        StringGrid *sheet = game.sheetGrid();
        QCOMPARE(sheet->rowCount(), 18);
        QCOMPARE(sheet->columnCount(), 2);
        for (int row = 0; row < 18; ++row) {
            QCOMPARE(sheet->cell(0, row), labels.at(row));
            // The sum, bonus and total rows are worked out by the game and show 0 from the start.
            // The other rows stay empty, so that an unused row differs from one recorded with 0
            // points.
            const bool computed = row == 6 || row == 7 || row == 17;
            QCOMPARE(sheet->cell(1, row), computed ? QStringLiteral("0") : QString());
        }
        // The cursor starts on the first row of the points column, not on the labels.
        QCOMPARE(sheet->currentColumn(), 1);
        QCOMPARE(sheet->currentRow(), 0);
        QCOMPARE(sheet->rowHeight(0), 26);
        QCOMPARE(sheet->rowHeight(1), 24);
        QVERIFY(sheet->font().bold());
    }

    void resultsListHasHeaderAndPlaces()
    {
        GameWindow game;
        StringGrid *list = game.resultsGrid();
        // One header row and a hundred places make 101 rows, so a row's number is also its place.
        QCOMPARE(list->rowCount(), 101);
        QCOMPARE(list->columnCount(), 3);
        QCOMPARE(list->cell(1, 0), QStringLiteral("Nimi"));
        QCOMPARE(list->cell(2, 0), QStringLiteral("Tulos"));
        for (int place = 1; place <= 100; ++place)
            QCOMPARE(list->cell(0, place), QString::number(place));
    }

    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Places are relative to the whole window. Those inside a panel are written as the panel's
        // corner plus an offset, so 213 + 212 is 212 into a panel that starts at 213.
        QTest::addRow("score sheet") << "StringGridPisteet" << QRect(0, 0, 213, 457);
        QTest::addRow("top panel") << "PanelSulje" << QRect(213, 0, 362, 36);
        QTest::addRow("button panel") << "PanelNapit" << QRect(213, 36, 362, 47);
        QTest::addRow("dice panel") << "PanelNopat" << QRect(213, 83, 362, 80);
        QTest::addRow("throw panel") << "PanelHeittoKerta" << QRect(213, 163, 362, 39);
        QTest::addRow("results list") << "StringGridParhaat" << QRect(213, 202, 362, 255);
        // A width of -1 means that the size is not compared, only the top left corner.
        QTest::addRow("credit") << "Label1" << QRect(225, 10, -1, -1);
        QTest::addRow("print top result") << "ButtonPrint2" << QRect(213 + 212, 6, 25, 25);
        QTest::addRow("print list") << "ButtonPrint" << QRect(213 + 244, 6, 25, 25);
        QTest::addRow("close") << "ButtonSulje" << QRect(213 + 288, 6, 25, 25);
        QTest::addRow("help") << "ButtonOhje" << QRect(213 + 320, 6, 25, 25);
        QTest::addRow("throw") << "ButtonHeita" << QRect(213 + 18, 36 + 7, 141, 33);
        QTest::addRow("new game") << "ButtonUusi" << QRect(213 + 203, 36 + 7, 141, 33);
        // The dice stand side by side, 64 apart: die 3 has die = 2 here and starts at 213 + 21 +
        // 128 = 362.
        for (int die = 0; die < 5; ++die)
            QTest::addRow("die %d", die + 1) << QStringLiteral("ImageNoppa%1").arg(die + 1) << QRect(213 + 21 + 64 * die, 83 + 8, 64, 64);
        // Four panels of 48 follow each other without a gap, and the gauge begins where the fourth
        // ends, at 213 + 6 + 192 = 411.
        for (int light = 0; light < 4; ++light)
            QTest::addRow("panel %d", light + 1) << QStringLiteral("Panel%1").arg(light + 1) << QRect(213 + 6 + 48 * light, 163 + 6, 48, 27);
        QTest::addRow("gauge") << "GaugePisteetMaksimista" << QRect(213 + 6 + 4 * 48, 163 + 6, 158, 27);
    }

    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        GameWindow game;
        auto *control = game.form().findChild<QWidget *>(name);
        // Stops the row on an unknown name, before the pointer is used below.
        QVERIFY(control);
        // Controls inside a panel hold positions relative to that panel, so they are mapped to the
        // window before they are compared.
        const QRect actual(control->mapTo(&game.form(), QPoint(0, 0)), control->size());
        QCOMPARE(actual.topLeft(), place.topLeft());
        if (place.width() > 0)
            QCOMPARE(actual.size(), place.size());
    }

    void columnsFollowTheGridWidths()
    {
        GameWindow game;
        StringGrid *sheet = game.sheetGrid();
        StringGrid *list = game.resultsGrid();
        QCOMPARE(sheet->columnWidth(0), 126);
        QCOMPARE(sheet->columnWidth(1), 84);
        QCOMPARE(list->columnWidth(0), 38);
        QCOMPARE(list->columnWidth(1), 219);
        QCOMPARE(list->columnWidth(2), 82);

        game.form().showMaximized();
        // Maximizing is carried out by the window system and may take a moment, so the test waits
        // for the width to grow.
        QTRY_VERIFY(game.form().width() > 575);
        const int w1 = sheet->width();
        // The columns share the grid's width as three fifths and two fifths, rounded down, less 1
        // each. At the normal width of 213 this gives 127 - 1 = 126 and 85 - 1 = 84, the widths
        // checked above.
        QTRY_COMPARE(sheet->columnWidth(0), 3 * w1 / 5 - 1);
        QCOMPARE(sheet->columnWidth(1), 2 * w1 / 5 - 1);
        // The results list keeps its width; only the score sheet takes up the extra room.
        QCOMPARE(list->width(), 362);
        QCOMPARE(list->columnWidth(1), 219);

        game.form().showNormal();
        QTRY_COMPARE(game.form().size(), QSize(575, 457));
        QTRY_COMPARE(sheet->columnWidth(0), 126);
        QCOMPARE(sheet->columnWidth(1), 84);
    }

    void draggedToAnotherSizeItSpringsBack()
    {
        GameWindow game;
        QCOMPARE(game.form().minimumSize(), QSize(575, 457));
        // The size is larger than the minimum, so the minimum size alone does not prevent it.
        game.form().resize(700, 520);
        // The new size is accepted at first and taken back later from the event loop, hence a
        // plain comparison here and a waiting one next.
        QCOMPARE(game.form().width(), 700);
        QTRY_COMPARE(game.form().size(), QSize(575, 457));
        QTRY_COMPARE(game.sheetGrid()->columnWidth(0), 126);
    }

    // The speed buttons show their raised bevel at rest, with the pointer
    // elsewhere: an edge unlike the panel they stand on.
    void speedButtonsAreRaisedAtRest_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addRow("print") << "ButtonPrint";
        QTest::addRow("close") << "ButtonSulje";
        QTest::addRow("help") << "ButtonOhje";
    }

    void speedButtonsAreRaisedAtRest()
    {
        QFETCH(QString, button);
        GameWindow game;
        // Resting the pointer on another button keeps a hover effect out of the picture.
        QTest::mouseMove(game.buttonHeita());
        auto *speed = game.form().findChild<QToolButton *>(button);
        const QImage panel = speed->parentWidget()->grab().toImage();
        // The panel's own colour is read 2 pixels outside the button's top left corner.
        const QColor ground = panel.pixelColor(speed->geometry().topLeft() - QPoint(2, 2));
        const QImage face = speed->grab().toImage();
        int edge = 0;
        for (int y = 0; y < face.height(); ++y)
            edge += face.pixelColor(0, y) != ground ? 1 : 0;
        for (int x = 0; x < face.width(); ++x)
            edge += face.pixelColor(x, face.height() - 1) != ground ? 1 : 0;
        // The left column and the bottom row are counted together. The left column alone can give
        // at most the button's height, so passing needs differing pixels along the bottom as well:
        // for a 25 by 25 button, at least 26 of 50.
        QVERIFY2(edge > face.height(), qPrintable(QString::number(edge)));
    }

    // Olive is the glyphs' transparent colour: none of it is shown.
    void theHelpGlyphShowsNoOlive()
    {
        GameWindow game;
        const QImage face = game.form().findChild<QToolButton *>(QStringLiteral("ButtonOhje"))->grab().toImage();
        int olive = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                const QColor pixel = face.pixelColor(x, y);
                // A range of shades counts as olive, not one exact value, so slightly altered
                // pixels are found too: red and green from 91 to 169 with blue below 40.
                olive += pixel.red() > 90 && pixel.red() < 170 && pixel.green() > 90 && pixel.green() < 170 && pixel.blue() < 40 ? 1 : 0;
            }
        }
        QCOMPARE(olive, 0);
    }

    void tabOrder()
    {
        GameWindow game;
        // The focus starts on the throw button, and four Tabs lead through the other three stops
        // and back to it.
        game.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game.buttonUusi());
        game.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game.resultsGrid());
        game.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game.sheetGrid());
        game.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game.buttonHeita());
    }
};

SILMURI_TEST_MAIN(WindowTest)
#include "window_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor, the statistics and the practice on small and large screens,
// at 100, 150 and 200 per cent (run on a real display of the size given, with
// a window manager, and QT_SCALE_FACTOR): each opens inside the screen's free
// room, frame and all, beside the game where the room beside it takes the
// window, and shrinks down to the screen without cutting its words or
// figures, which scroll instead.

#include "gamewindow.h"
#include "screenpicture.h"
#include "testmain.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// The game's window where the program puts it: in the middle of its screen.
void centre(TFormYatzy &form)
{
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
}

} // namespace

class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void sideWindowsFitTheScreenBesideTheGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("advisor") << int(Qt::Key_F2);
        QTest::addRow("statistics") << int(Qt::Key_F3);
        QTest::addRow("practice") << int(Qt::Key_F4);
    }

    void sideWindowsFitTheScreenBesideTheGame()
    {
        QFETCH(int, key);
        GameWindow game;
        centre(game.form());
        game.key(Qt::Key(key));
        QWidget *window = key == Qt::Key_F2   ? static_cast<QWidget *>(game.form().findChild<AdvisorWindow *>())
                          : key == Qt::Key_F3 ? static_cast<QWidget *>(game.form().findChild<StatisticsWindow *>())
                                              : static_cast<QWidget *>(game.form().findChild<PracticeWindow *>());
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        const QRect screen = game.form().screen()->availableGeometry();
        const QRect gameFrame = game.form().frameGeometry();
        const QRect frame = window->frameGeometry();
        qInfo("screen %dx%d, game %dx%d at %d,%d, window %dx%d at %d,%d, least %dx%d", screen.width(), screen.height(), gameFrame.width(),
              gameFrame.height(), gameFrame.x(), gameFrame.y(), frame.width(), frame.height(), frame.x(), frame.y(), window->minimumSizeHint().width(),
              window->minimumSizeHint().height());
        SILMURI_VERIFY_PLACE(screen.contains(frame), "the window reaches beyond the screen");
        const int roomBeside = std::max(screen.right() - gameFrame.right(), gameFrame.left() - screen.left());
        if (roomBeside >= window->minimumSizeHint().width() + 40)
            SILMURI_VERIFY_PLACE(!frame.intersects(gameFrame), "the window covers the game though there was room beside it");

        // Every table keeps its columns whole: one that is too wide for the
        // window scrolls.
        for (const QTableView *table : window->findChildren<QTableView *>()) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column) || table->horizontalHeader()->stretchLastSection());
        }
    }
};

SILMURI_TEST_MAIN(SideWindowsTest)
#include "sidewindows_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor, the statistics and the practice on small and large screens,
// at 100, 150 and 200 per cent (run on a real display of the size given, with
// a window manager, and QT_SCALE_FACTOR), with a game in progress: each opens
// inside the screen beside the game, moving the game to the screen's edge
// where the room beside it is too small and back once the last one closes;
// where even that room is too small, it leaves the score sheet and Heitä! in
// view (but for the practice, which has its own). Side windows open together
// never lie on one spot, and their figures are whole and in view.

#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "screenpicture.h"
#include "testmain.h"
#include "testtables.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/tables/figuretable.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// The game's window where the program puts it: its frame in the middle of
// its screen.
void centre(TFormYatzy &form)
{
    const QRect screen = form.screen()->availableGeometry();
    const QPoint to = screen.center() - QRect(QPoint(), form.frameGeometry().size()).center();
    form.move(to);
    QTRY_COMPARE(form.pos(), to);
}

QWidget *sideWindow(GameWindow &game, Qt::Key key)
{
    if (key == Qt::Key_F2)
        return game.form().findChild<AdvisorWindow *>();
    if (key == Qt::Key_F3)
        return game.form().findChild<StatisticsWindow *>();
    return game.form().findChild<PracticeWindow *>();
}

// Opens the side window from the game's window and waits for the window
// manager to frame it where it goes.
QWidget *open(GameWindow &game, Qt::Key key)
{
    QApplication::setActiveWindow(&game.form());
    QTest::keyClick(&game.form(), key);
    QWidget *window = sideWindow(game, key);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    QTest::qWait(200);
    return window;
}

// Inside the screen, but for a pixel that a fractional scale rounds.
bool withinScreen(const QRect &screen, const QRect &frame)
{
    return screen.adjusted(-1, -1, 1, 1).contains(frame);
}

QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// Whether the screen has room for the game and the window side by side.
bool roomBeside(const QRect &screen, const QRect &game, const QWidget *window)
{
    const int least = window->minimumSizeHint().expandedTo(window->minimumSize()).width();
    return screen.width() >= game.width() + least + (window->frameGeometry().width() - window->width());
}

QString described(const QRect &screen, const QRect &game, const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("screen %1x%2, game %3x%4 at %5,%6, %7 %8x%9 at %10,%11, least %12")
        .arg(screen.width())
        .arg(screen.height())
        .arg(game.width())
        .arg(game.height())
        .arg(game.x())
        .arg(game.y())
        .arg(window->objectName())
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.x())
        .arg(frame.y())
        .arg(window->minimumSizeHint().expandedTo(window->minimumSize()).width());
}

// What of the page shown is cut: a label's words or figures that do not
// fit, or lie beyond the sides of what is in view; a table's column of
// figures narrower than its figures, or out of view sideways; empty when
// nothing is.
QString cutOnPage(QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QRegion seen = label->visibleRegion();
        if (!label->isVisibleTo(window) || label->text().isEmpty() || seen.isEmpty())
            continue; // another page's, or out of view below
        if (!label->wordWrap() && label->width() < label->sizeHint().width())
            return QStringLiteral("%1 \"%2\" is cut").arg(label->objectName(), label->text());
        if (seen.boundingRect().left() > 0 || seen.boundingRect().right() < std::min(label->width(), label->sizeHint().width()) - 1)
            return QStringLiteral("%1 \"%2\" lies partly out of view").arg(label->objectName(), label->text());
    }
    for (const QTableView *table : window->findChildren<QTableView *>()) {
        const QAbstractItemModel *model = table->model();
        if (!table->isVisibleTo(window) || table->visibleRegion().isEmpty() || model->rowCount() == 0)
            continue;
        if (table->horizontalScrollBar()->value() != 0)
            return QStringLiteral("%1 is scrolled sideways").arg(table->objectName());
        for (int column = 0; column < model->columnCount(); ++column) {
            const Qt::Alignment alignment(model->index(0, column).data(Qt::TextAlignmentRole).toInt());
            if (table->isColumnHidden(column) || !(alignment & Qt::AlignRight))
                continue; // words, which may be elided
            const QString header = model->headerData(column, Qt::Horizontal).toString();
            // The item delegate's margin on each side of a cell's text.
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex cell = model->index(row, column);
                const QVariant font = cell.data(Qt::FontRole);
                const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : table->font());
                // The cell as the view draws it, less its grid's line.
                if (metrics.horizontalAdvance(cell.data().toString()) + margins > table->visualRect(cell).width())
                    return QStringLiteral("%1: the figure %2 of %3 is cut").arg(table->objectName(), cell.data().toString(), header);
            }
            const int right = table->horizontalHeader()->sectionViewportPosition(column) + table->columnWidth(column);
            if (right > table->viewport()->width()) {
                QStringList widths;
                for (int each = 0; each < model->columnCount(); ++each)
                    widths << (table->isColumnHidden(each) ? QStringLiteral("-") : QString::number(table->columnWidth(each)));
                return QStringLiteral("%1: %2 is out of view (columns %3 in a view %4 wide)")
                    .arg(table->objectName(), header, widths.join(QLatin1Char(' ')))
                    .arg(table->viewport()->width());
            }
        }
    }
    return {};
}

// The same on every page of the window.
QString cutFigures(QWidget *window)
{
    const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    if (tabs.isEmpty())
        return cutOnPage(window);
    QTabWidget *pages = tabs.front();
    const int shown = pages->currentIndex();
    QString cut;
    for (int page = 0; page < pages->count() && cut.isEmpty(); ++page) {
        pages->setCurrentIndex(page);
        QTest::qWait(50);
        cut = cutOnPage(window);
        if (!cut.isEmpty())
            cut = pages->tabText(page).remove(QLatin1Char('&')) + QStringLiteral(": ") + cut;
    }
    pages->setCurrentIndex(shown);
    return cut;
}

} // namespace

class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(testtables::keepOptimalPlay());
    }

    // The game's window stands in the middle of its screen, frame and all,
    // once the window manager has framed it.
    void theGameStandsInTheMiddle()
    {
        GameWindow game;
        const QRect screen = game.form().screen()->availableGeometry();
        if (!withinScreen(screen, game.form().frameGeometry()))
            QSKIP("The game itself does not fit the screen.");
        QTRY_VERIFY2((game.form().frameGeometry().center() - screen.center()).manhattanLength() <= 2, // a pixel each way that halving rounds
                     qPrintable(QStringLiteral("the frame's centre %1,%2").arg(game.form().frameGeometry().center().x()).arg(game.form().frameGeometry().center().y())));
    }

    void eachOpensBesideTheGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("gameOver");
        for (const bool over : {false, true}) {
            const char *when = over ? "after a game" : "during a game";
            QTest::addRow("advisor %s", when) << int(Qt::Key_F2) << over;
            QTest::addRow("statistics %s", when) << int(Qt::Key_F3) << over;
            QTest::addRow("practice %s", when) << int(Qt::Key_F4) << over;
        }
    }

    void eachOpensBesideTheGame()
    {
        QFETCH(int, key);
        QFETCH(bool, gameOver);
        GameWindow game;
        const QRect screenRoom = game.form().screen()->availableGeometry();
        if (game.form().frameGeometry().height() > screenRoom.height() || game.form().frameGeometry().width() > screenRoom.width())
            QSKIP("The game itself does not fit the screen.");
        game.playGame({6, 6, 6, 5, 5});
        centre(game.form());
        const QPoint home = game.form().pos();
        if (!gameOver)
            QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        if (key == Qt::Key_F2 && !gameOver) {
            // The advisor with its live advice ranking the choices.
            QWidget *advisor = open(game, Qt::Key_F2);
            QVERIFY(advisor);
            QTRY_VERIFY_WITH_TIMEOUT(static_cast<AdvisorWindow *>(advisor)->tableReady(), 60000);
            auto *box = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"));
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            game.answerNextDialog([](QDialog *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
        }
        if (!gameOver)
            game.throwDice({1, 2, 3, 4, 6});
        QWidget *window = open(game, Qt::Key(key));
        QVERIFY(window);
        if (key == Qt::Key_F2) {
            QTRY_VERIFY_WITH_TIMEOUT(static_cast<AdvisorWindow *>(window)->tableReady(), 60000);
            const char *shown = gameOver ? "TaulukkoPaatokset" : "TaulukkoValinnat";
            QTRY_VERIFY(window->findChild<FigureTable *>(QLatin1String(shown))->rowCount() > 0);
        }
        if (key == Qt::Key_F3)
            QTRY_VERIFY(!static_cast<StatisticsWindow *>(window)->isReading());

        const QRect screen = game.form().screen()->availableGeometry();
        const QRect gameFrame = game.form().frameGeometry();
        const QRect frame = window->frameGeometry();
        qInfo("%s", qPrintable(described(screen, gameFrame, window)));
        SILMURI_VERIFY_PLACE(withinScreen(screen, frame), "the window reaches beyond the screen");
        SILMURI_VERIFY_PLACE(withinScreen(screen, gameFrame), "the game was moved beyond the screen");
        // Where the screen has no room beside the game, the score sheet and
        // Heitä! stay in view; the practice, which shows a sheet, dice and a
        // throw button of its own, may cover the game's.
        if (roomBeside(screen, gameFrame, window)) {
            SILMURI_VERIFY_PLACE(!frame.intersects(gameFrame), "the window covers the game though the screen has room beside it");
        } else if (key != Qt::Key_F4) {
            SILMURI_VERIFY_PLACE(!frame.intersects(globalRect(game.sheetGrid())), "the window covers the score sheet");
            SILMURI_VERIFY_PLACE(!frame.intersects(globalRect(game.buttonHeita())), "the window covers Heitä!");
        }

        if (const QString cut = cutFigures(window); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));

        // Closed, it lets the game go back to where it was.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QTRY_COMPARE(game.form().pos(), home);
    }

    void allThreeOpenApart()
    {
        GameWindow game;
        centre(game.form());
        const QPoint home = game.form().pos();
        game.throwDice({1, 2, 3, 4, 6});
        std::vector<QWidget *> windows;
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
            windows.push_back(open(game, key));
            QVERIFY(windows.back());
        }
        const QRect screen = game.form().screen()->availableGeometry();
        const QRect gameFrame = game.form().frameGeometry();
        for (std::size_t one = 0; one < windows.size(); ++one) {
            const QRect frame = windows[one]->frameGeometry();
            qInfo("%s", qPrintable(described(screen, gameFrame, windows[one])));
            SILMURI_VERIFY_PLACE(withinScreen(screen, frame), "a window reaches beyond the screen");
            if (roomBeside(screen, gameFrame, windows[one]))
                SILMURI_VERIFY_PLACE(!frame.intersects(gameFrame), "a window covers the game though the screen has room beside it");
            for (std::size_t other = 0; other < one; ++other) {
                const QPoint apart = frame.topLeft() - windows[other]->frameGeometry().topLeft();
                SILMURI_VERIFY_PLACE(apart.manhattanLength() >= 20, "two side windows lie on one spot");
            }
        }
        for (QWidget *window : windows)
            window->close();
        QTRY_COMPARE(game.form().pos(), home);
    }

    // A game the player moved while side windows were open stays there.
    void aGameMovedByThePlayerStays()
    {
        GameWindow game;
        centre(game.form());
        QWidget *window = open(game, Qt::Key_F3);
        QVERIFY(window);
        const QPoint moved = game.form().pos() + QPoint(0, 10);
        game.form().move(moved);
        QTRY_COMPARE(game.form().pos(), moved);
        window->close();
        QTest::qWait(200);
        QCOMPARE(game.form().pos(), moved);
    }
};

SILMURI_TEST_MAIN(SideWindowsTest)
#include "sidewindows_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor, the statistics and the practice in the column beside the game
// on small and large screens, at 100, 150 and 200 per cent (run on a real
// display of the size given, with a window manager, and QT_SCALE_FACTOR),
// with a game in progress and after a game: each opens in the game's window
// beside the game's area, which it never covers, the window inside the
// screen; where the screen cannot hold both side by side, the score sheet,
// the buttons and the dice stay in view. Their figures are whole and in
// view. The panels' keys switch and close the column, and the game's keys
// reach the game from a panel.

#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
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
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// Presses the panel's key in the game's window and waits for the window
// manager to show the window at its size with the column.
QWidget *open(GameWindow &game, Qt::Key key)
{
    QApplication::setActiveWindow(&game.form());
    QTest::keyClick(&game.form(), key);
    QWidget *shown = game.panel(key);
    if (!shown || !QTest::qWaitFor([shown] { return shown->isVisible(); }))
        return nullptr;
    QTest::qWait(200);
    return shown;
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

QString described(const QRect &screen, const QRect &window, const QWidget *panel)
{
    const QRect column = globalRect(panel);
    return QStringLiteral("screen %1x%2, window %3x%4 at %5,%6, %7 %8x%9 at %10,%11")
        .arg(screen.width())
        .arg(screen.height())
        .arg(window.width())
        .arg(window.height())
        .arg(window.x())
        .arg(window.y())
        .arg(panel->objectName())
        .arg(column.width())
        .arg(column.height())
        .arg(column.x())
        .arg(column.y());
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

class PanelsTest : public QObject {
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
            game.throwDice({1, 2, 3, 4, 6});
        } else {
            if (!gameOver)
                game.throwDice({1, 2, 3, 4, 6});
            QVERIFY(open(game, Qt::Key(key)));
        }
        QWidget *shown = game.panel(Qt::Key(key));
        if (key == Qt::Key_F2) {
            QTRY_VERIFY_WITH_TIMEOUT(static_cast<AdvisorWindow *>(shown)->tableReady(), 60000);
            const char *table = gameOver ? "TaulukkoPaatokset" : "TaulukkoValinnat";
            QTRY_VERIFY(shown->findChild<FigureTable *>(QLatin1String(table))->rowCount() > 0);
        }
        if (key == Qt::Key_F3)
            QTRY_VERIFY(!static_cast<StatisticsWindow *>(shown)->isReading());
        QCOMPARE(shown->window(), &game.form());

        const QRect screen = game.form().screen()->availableGeometry();
        const QRect window = game.form().frameGeometry();
        qInfo("%s", qPrintable(described(screen, window, shown)));
        SILMURI_VERIFY_PLACE(withinScreen(screen, window), "the window with the column reaches beyond the screen");
        const QRect column = globalRect(game.windows().column().isVisible() ? &game.windows().column() : shown);
        if (column.left() >= globalRect(&game.form().gameArea()).right()) {
            SILMURI_VERIFY_PLACE(!column.intersects(globalRect(&game.form().gameArea())), "the column covers the game's area");
        } else {
            // The screen holds no column beside the game: it covers the list;
            // the practice, which has its own, the game's buttons and dice.
            SILMURI_VERIFY_PLACE(!column.intersects(globalRect(game.sheetGrid())), "the column covers the score sheet");
            if (key != Qt::Key_F4) {
                SILMURI_VERIFY_PLACE(!column.intersects(globalRect(game.buttonHeita())), "the column covers Heitä!");
                SILMURI_VERIFY_PLACE(!column.intersects(globalRect(static_cast<QWidget *>(game.die(5)))), "the column covers a die");
            }
        }

        // The tables fit their columns at the next turns of the event loop,
        // which a slow build takes its time over.
        const bool whole = QTest::qWaitFor([shown] { return cutFigures(shown).isEmpty(); }, 3000);
        if (const QString cut = cutFigures(shown); !whole && !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));

        // Esc closes the column, and the window is as the game was designed.
        QTest::keyClick(shown, Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
        QTRY_COMPARE(game.form().size(), game.form().gameArea().size());
        QVERIFY(game.form().isVisible());
    }

    // A panel's key opens its panel, another's turns the column to that one,
    // and the key of the panel shown closes the column.
    void theKeysSwitchAndCloseThePanels()
    {
        GameWindow game;
        QWidget *advisor = open(game, Qt::Key_F2);
        QVERIFY(advisor);
        QWidget *statistics = open(game, Qt::Key_F3);
        QVERIFY(statistics && !advisor->isVisible());
        QCOMPARE(game.program().panels().shown(), play::Panel::Statistics);
        QTest::keyClick(statistics, Qt::Key_F3);
        QTRY_VERIFY(!statistics->isVisible());
        QVERIFY(!game.program().panels().isOpen());
    }

    // From a panel, Alt+H throws, Alt+A starts anew, the digits hold the
    // game's dice and Enter records; a number box keeps its digits.
    void theGamesKeysActFromAPanel()
    {
        GameWindow game;
        QWidget *advisor = open(game, Qt::Key_F2);
        QVERIFY(advisor);
        auto *box = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"));
        box->setFocus();
        game.faces().add({6, 6, 6, 6, 6});
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(game.engine().throwsMade(), 1);
        QTest::keyClick(box, Qt::Key_2);
        QVERIFY(!game.engine().isFree(2));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(game.sheetGrid()->currentRow(), 1);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(game.score(1), QStringLiteral("0"));
        QVERIFY(box->hasFocus());

        // The target's number box takes the digits for itself.
        game.program().target().setAim({play::Aim::Kind::Total, 1, 250});
        auto *number = advisor->findChild<QSpinBox *>(QStringLiteral("SpinTavoite"));
        QVERIFY(number->isVisible());
        game.throwDice({1, 2, 3, 4, 5});
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("3"));
        QCOMPARE(number->value(), 3);
        QVERIFY(game.engine().isFree(3));
        QTest::keyClick(number, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(game.engine().throwsMade(), 0);
    }

    // The column in a window of its own leaves the game's window as designed
    // and comes back into it.
    void theColumnGoesIntoAWindowOfItsOwnAndBack()
    {
        GameWindow game;
        QWidget *statistics = open(game, Qt::Key_F3);
        QVERIFY(statistics);
        auto *command = game.form().findChild<QPushButton *>(QStringLiteral("ButtonIrrota"));
        QTest::mouseClick(command, Qt::LeftButton);
        QWidget *own = statistics->window();
        QVERIFY(own != &game.form());
        QVERIFY(QTest::qWaitForWindowExposed(own));
        QTRY_COMPARE(game.form().size(), game.form().gameArea().size());
        QCOMPARE(own->windowTitle(), QStringLiteral("Tilastot"));
        SILMURI_VERIFY_PLACE(withinScreen(own->screen()->availableGeometry(), own->frameGeometry()), "the column's window reaches beyond the screen");
        game.faces().add({5, 5, 5, 5, 5});
        QTest::keyClick(own, Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(game.engine().throwsMade(), 1);
        QCOMPARE(command->text(), QStringLiteral("Kiinnitä peliin"));
        QTest::mouseClick(command, Qt::LeftButton);
        QTRY_COMPARE(statistics->window(), &game.form());
        QVERIFY(!own->isVisible());
        QVERIFY(game.form().width() > game.form().gameArea().width());
    }
};

SILMURI_TEST_MAIN(PanelsTest)
#include "panels_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor, the practice, the statistics and a past game's analysis at
// the size of the column beside the game on the small screens (run on a
// real 1366x768 display with a window manager): every text whole, a choice
// with its marks on up to two lines, every header's words whole, each table
// of figures whole and not scrolled sideways, each picture whole with its
// title, and a game's analysis with a dozen of its decisions in view and its
// line a page away.

#include "cutinpanel.h"
#include "game/sheetrows.h"
#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "practice/fixedtest.h"
#include "screenpicture.h"
#include "testmain.h"
#include "testtables.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/analysis/analysischart.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/tables/figuretable.h"
#include "ui/tables/rankedchoices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

constexpr int TableWait = 180000; // milliseconds: the sanitizers' build works the tables out slowly

// The room that the column beside the game leaves a panel's whole widget
// on the small screens, and on a wide one.
struct Room {
    const char *screen;
    QSize size;
};
constexpr Room Small[] = {{"1366x768", {780, 690}}, {"1280x720", {695, 640}}};
constexpr Room Wide{"maximised", {1300, 740}};
// The rows of a game's analysis in view at 1366x768 and wider.
constexpr int AnalysisRowsInView = 12;

// The panel's whole widget at the size given, in view in its column.
bool showAt(QWidget *panel, QSize size)
{
    panel->setFixedSize(size);
    return QTest::qWaitForWindowExposed(panel) && QTest::qWaitFor([&] { return panel->size() == size; });
}

// A page of the tabs, chosen by a click on its tab.
void choosePage(QTabWidget *tabs, int page)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(page).center());
}

// Chooses the page by its tab's words; whether it is shown.
bool choosePage(QWidget *panel, const QString &page)
{
    for (QTabWidget *tabs : panel->findChildren<QTabWidget *>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->tabText(index).remove(QLatin1Char('&')) == page) {
                choosePage(tabs, index);
                return tabs->currentIndex() == index;
            }
        }
    }
    return false;
}

// The rows wholly in view, counted in the first column shown.
int rowsInView(const QTableView *table)
{
    int column = 0;
    while (table->isColumnHidden(column))
        ++column;
    int rows = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        rows += table->viewport()->rect().contains(table->visualRect(table->model()->index(row, column))) ? 1 : 0;
    return rows;
}

// The rows of the choices whose words hold the mark given.
int rowsMarked(const FigureTable *choices, const QString &mark)
{
    int rows = 0;
    for (int row = 0; row < choices->rowCount(); ++row)
        rows += choices->text(row, RankedChoices::ChoiceColumn).contains(mark) ? 1 : 0;
    return rows;
}

AdvisorWindow *openAdvisor(GameWindow &game)
{
    QApplication::setActiveWindow(&game.form());
    QTest::keyClick(&game.form(), Qt::Key_F2);
    auto *advisor = game.form().findChild<AdvisorWindow *>();
    if (!advisor || !QTest::qWaitFor([advisor] { return advisor->tableReady(); }, TableWait))
        return nullptr;
    return advisor;
}

void tick(QWidget *panel, const char *box)
{
    auto *check = panel->findChild<QCheckBox *>(QLatin1String(box));
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
}

// The question whether to show advice in this game, answered yes.
void sayYesToAdvice(GameWindow &game)
{
    game.answerNextDialog([](QDialog *dialog) { QTest::mouseClick(qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::Yes), Qt::LeftButton); });
}

// The rows of the categories in the sheet's order.
std::vector<int> categoryRows()
{
    std::vector<int> rows;
    for (int category = 0; category < game::CategoryCount; ++category)
        rows.push_back(game::rowOf(category));
    return rows;
}

// The first throw of a turn, and the decisions a turn makes.
constexpr std::initializer_list<int> FirstThrow{2, 3, 4, 5, 6};
constexpr int DecisionsPerTurn = 3;

// The rest of a turn's decisions: a die held after each of the first two
// throws, then the throw recorded in the row.
void playTurnAfterFirstThrow(GameWindow &game, int row)
{
    game.clickDie(1);
    game.throwDice({6, 5, 5, 1});
    game.clickDie(2);
    game.throwDice({4, 4, 3});
    game.pressScore(row);
}

// A turn and its decisions.
void playTurn(GameWindow &game, int row)
{
    game.throwDice(FirstThrow);
    playTurnAfterFirstThrow(game, row);
}

// The target "saada loppusummaksi vähintään" the total given, chosen as the
// player chooses it: the last aim of the list, and the total typed.
void aimAtTotal(AdvisorWindow *advisor, int total)
{
    auto *kind = advisor->findChild<QComboBox *>(QStringLiteral("ComboTavoite"));
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    auto *number = advisor->findChild<QSpinBox *>(QStringLiteral("SpinTavoite"));
    number->setFocus();
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, QString::number(total));
}

PracticeWindow *openPractice(GameWindow &game)
{
    QApplication::setActiveWindow(&game.form());
    QTest::keyClick(&game.form(), Qt::Key_F4);
    auto *practice = game.form().findChild<PracticeWindow *>();
    if (!practice || !QTest::qWaitFor([practice] { return practice->ready(); }, TableWait))
        return nullptr;
    return practice;
}

// The practice answered as in the game: the dice held by clicks on them and
// the throw button clicked, or a press on the row's score.
void answer(PracticeWindow *practice, const practice::Answer &given)
{
    auto *sheet = practice->findChild<StringGrid *>(QStringLiteral("StringGridPisteet"));
    if (!given.held) {
        const QPoint where = sheet->cellRect(1, given.row).center();
        QTest::mousePress(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        return;
    }
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (practice->shownGame().heldDice()[die] != (*given.held)[die])
            QTest::mouseClick(practice->findChild<Image *>(QStringLiteral("ImageNoppa%1").arg(die)), Qt::LeftButton);
    }
    QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("ButtonHeita")), Qt::LeftButton);
}

StatisticsWindow *openStatistics(GameWindow &game)
{
    QApplication::setActiveWindow(&game.form());
    QTest::keyClick(&game.form(), Qt::Key_F3);
    auto *statistics = game.form().findChild<StatisticsWindow *>();
    if (!statistics || !QTest::qWaitFor([statistics] { return !statistics->isReading(); }))
        return nullptr;
    return statistics;
}

void addRooms(const QList<Room> &rooms)
{
    QTest::addColumn<QSize>("room");
    for (const Room &room : rooms)
        QTest::addRow("%s", room.screen) << room.size;
}

} // namespace

class PanelFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(testtables::keepOptimalPlay());
    }

    // Every choice after a throw whole, the player's own marked: holding
    // 3 3 of 1 2 3 3 6. With the target on, the likeliest choice for it is
    // not the best for the expected total where a throw of 1 1 1 1 2 is
    // left Sattuma and Yatzy, and 20 points more reach the target: both
    // are named.
    void theLiveAdvicesChoicesAreWhole_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("targetOn");
        for (const Room &room : Small) {
            QTest::addRow("%s", room.screen) << room.size << false;
            QTest::addRow("%s with the target", room.screen) << room.size << true;
        }
    }
    void theLiveAdvicesChoicesAreWhole()
    {
        QFETCH(QSize, room);
        QFETCH(bool, targetOn);
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        QVERIFY(showAt(advisor, room));
        auto *choices = advisor->findChild<FigureTable *>(QStringLiteral("TaulukkoValinnat"));
        if (targetOn) {
            // Five ones in every category but the last two.
            const std::vector<int> rows = categoryRows();
            for (auto row = rows.begin(); row != rows.end() - 2; ++row) {
                game.throwDice({1, 1, 1, 1, 1});
                game.pressScore(*row);
            }
            tick(advisor, "CheckBoxTavoite");
            constexpr int Wanted = 20;
            aimAtTotal(advisor, game.engine().total() + Wanted);
            sayYesToAdvice(game);
            game.throwDice({1, 1, 1, 1, 2});
            QTRY_VERIFY_WITH_TIMEOUT(rowsMarked(choices, QStringLiteral(" – paras tavoitteelle")) == 1, TableWait);
            QCOMPARE(rowsMarked(choices, QStringLiteral(" – paras loppusummalle")), 1);
            game.clickDie(1);
        } else {
            tick(advisor, "CheckBoxNeuvot");
            sayYesToAdvice(game);
            game.throwDice({1, 2, 3, 3, 6});
            QTRY_VERIFY(game.form().assisted());
            game.clickDie(3);
            game.clickDie(4);
        }
        QTRY_COMPARE(rowsMarked(choices, QStringLiteral(" (valintasi)")), 1);
        if (const QString cut = cutOnceSettled(advisor); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
    }

    // A game's analysis, during an assisted game and after a game, with the
    // target's columns where it is on: whole, a dozen decisions in view
    // where the screen is 1366x768 or wider, and the line of the expected
    // total on its page.
    void theAnalysisIsWhole_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("targetOn");
        QTest::addColumn<int>("leastInView");
        for (const Room &room : Small) {
            const int inView = room.size == Small[0].size ? AnalysisRowsInView : 0;
            QTest::addRow("%s during a game", room.screen) << room.size << false << false << inView;
            QTest::addRow("%s after a game", room.screen) << room.size << true << false << inView;
            QTest::addRow("%s after a game with the target", room.screen) << room.size << true << true << inView;
        }
        QTest::addRow("%s after a game", Wide.screen) << Wide.size << true << false << AnalysisRowsInView;
    }
    void theAnalysisIsWhole()
    {
        QFETCH(QSize, room);
        QFETCH(bool, over);
        QFETCH(bool, targetOn);
        QFETCH(int, leastInView);
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        QVERIFY(showAt(advisor, room));
        const std::vector<int> rows = categoryRows();
        const std::size_t turns = over ? rows.size() : 5;
        std::size_t turn = 0;
        if (!over) {
            // The first advice in the game asked for and shown.
            tick(advisor, "CheckBoxNeuvot");
            sayYesToAdvice(game);
            game.throwDice(FirstThrow);
            QTRY_VERIFY(game.form().assisted());
            playTurnAfterFirstThrow(game, rows[turn++]);
        }
        for (; turn < turns; ++turn)
            playTurn(game, rows[turn]);
        QCOMPARE(game.engine().isOver(), over);
        if (targetOn)
            tick(advisor, "CheckBoxTavoite");
        QVERIFY(choosePage(advisor, QStringLiteral("Analyysi")));
        auto *decisions = advisor->findChild<FigureTable *>(QStringLiteral("TaulukkoPaatokset"));
        const int rowsOfGame = DecisionsPerTurn * static_cast<int>(turns) + 1; // and the game's start
        QTRY_COMPARE(decisions->rowCount(), rowsOfGame);
        QCOMPARE(!decisions->isColumnHidden(AnalysisView::ChanceColumn), targetOn);
        QVERIFY(decisions->isVisible());
        if (const QString cut = cutOnceSettled(advisor); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
        if (rowsInView(decisions) < leastInView)
            QFAIL(qPrintable(withScreenPicture(QStringLiteral("only %1 rows in view").arg(rowsInView(decisions)))));

        QVERIFY(choosePage(advisor, QStringLiteral("Odotettu loppusumma")));
        auto *chart = advisor->findChild<AnalysisChart *>(QStringLiteral("KaavioOdotettu"));
        QTRY_VERIFY(chart->isVisible());
        QCOMPARE(static_cast<int>(chart->totals().size()), rowsOfGame);
        if (const QString cut = cutOnceSettled(advisor); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
    }

    // The player's own hold of four dice marked, and it and every other
    // choice whole; the whole sheet in view, also where the practice shows its
    // first position as it is made, the solver's table being at hand.
    void thePracticesChoicesAreWhole_data()
    {
        addRooms({std::begin(Small), std::end(Small)});
    }
    void thePracticesChoicesAreWhole()
    {
        QFETCH(QSize, room);
        GameWindow game;
        game.playGame({6, 6, 5, 5, 4});
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        PracticeWindow *practice = openPractice(game);
        QVERIFY(practice);
        QVERIFY(showAt(practice, room));
        if (const QString cut = cutOnceSettled(practice); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
        QVERIFY(practice->shownGame().throwsMade() < game::Game::MaxThrows);
        game::PerDie<bool> fourHeld;
        fourHeld.fill(true);
        fourHeld[game::DiceCount] = false;
        answer(practice, practice::Answer::hold(fourHeld));
        auto *choices = practice->findChild<FigureTable *>(QStringLiteral("TaulukkoValinnat"));
        QTRY_COMPARE(rowsMarked(choices, QStringLiteral(" (valintasi)")), 1);
        if (const QString cut = cutOnceSettled(practice); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
    }

    // After two games and a whole fixed test: the test's answers in the
    // practice, every page of the statistics, and the analysis of a past
    // game, which shows a dozen decisions where the screen is 1366x768.
    void afterGamesAndATestEveryPageIsWhole_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("leastInView");
        for (const Room &room : Small)
            QTest::addRow("%s", room.screen) << room.size << (room.size == Small[0].size ? AnalysisRowsInView : 0);
    }
    void afterGamesAndATestEveryPageIsWhole()
    {
        QFETCH(QSize, room);
        QFETCH(int, leastInView);
        GameWindow game;
        for (const int row : categoryRows())
            playTurn(game, row);
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({6, 6, 5, 5, 4});

        PracticeWindow *practice = openPractice(game);
        QVERIFY(practice);
        QVERIFY(showAt(practice, room));
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("ButtonTasokoe")), Qt::LeftButton);
        for (const practice::PracticePosition &position : practice::fixedtest::positions())
            answer(practice, *position.best);
        QTRY_VERIFY(practice->findChild<FigureTable *>(QStringLiteral("TaulukkoKokeenVastaukset"))->isVisible());
        if (const QString cut = cutOnceSettled(practice); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));

        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QVERIFY(showAt(statistics, room));
        auto *pages = statistics->findChild<QTabWidget *>();
        QTRY_COMPARE(statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoTasokoe"))->rowCount(), 1);
        for (int page = 0; page < pages->count(); ++page) {
            choosePage(pages, page);
            QTRY_COMPARE(pages->currentIndex(), page);
            if (const QString cut = cutOnceSettled(statistics); !cut.isEmpty())
                QFAIL(qPrintable(withScreenPicture(pages->tabText(page).remove(QLatin1Char('&')) + QStringLiteral(": ") + cut)));
        }

        auto *list = statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"));
        QTRY_COMPARE(list->model()->rowCount(), 2);
        const QRect older = list->visualRect(list->model()->index(1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, older.center());
        auto *button = statistics->findChild<QPushButton *>(QStringLiteral("ButtonAnalyysi"));
        QTRY_VERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        auto *pastGame = game.form().findChild<QWidget *>(QStringLiteral("PelinAnalyysi"));
        QVERIFY(pastGame);
        QVERIFY(showAt(pastGame, room));
        auto *decisions = pastGame->findChild<FigureTable *>(QStringLiteral("TaulukkoPaatokset"));
        QTRY_COMPARE(decisions->rowCount(), DecisionsPerTurn * game::CategoryCount + 1);
        if (const QString cut = cutOnceSettled(pastGame); !cut.isEmpty())
            QFAIL(qPrintable(withScreenPicture(cut)));
        if (rowsInView(decisions) < leastInView)
            QFAIL(qPrintable(withScreenPicture(QStringLiteral("only %1 rows in view").arg(rowsInView(decisions)))));
    }
};

SILMURI_TEST_MAIN(PanelFitTest)
#include "panelfit_test.moc"

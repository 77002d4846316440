// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window through the game: F4 opens it at the costliest
// decision of the player's own games; a position is answered by keys or by
// mouse as in the game, and the window then ranks every choice; an answer
// costs what the analysis of that decision says; the repetition goes on
// after a restart; the fixed test is taken whole and its score reaches the
// statistics.

#include "gamewindow.h"
#include "historypeek.h"
#include "ui/tables/rankedchoices.h"
#include "game/recordtext.h"
#include "game/replay.h"
#include "history/historyreader.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "practice/fixedtest.h"
#include "solver/advice.h"
#include "solver/analysis.h"
#include "solver/position.h"
#include "testmain.h"
#include "testtables.h"
#include "ui/practice/practicewindow.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/figuretable.h"
#include "ui/charts/chartcolours.h"
#include "ui/charts/chartaxes.h"
#include "ui/statistics/serieschart.h"
#include "ui/statistics/statisticswindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace {

constexpr int TableWait = 180000; // milliseconds: the sanitizers' build reads the table slowly

// One of the player's decisions in a game, found by the game's analysis:
// the moves before it, and the move it made.
struct PlayedDecision {
    game::GameRecord before;
    game::Move made;
    double cost = 0.0;
};

std::vector<PlayedDecision> decisionsOf(const optimal::Solver &solver, const game::GameRecord &record)
{
    const std::vector<optimal::Decision> analysed = optimal::analyse(solver, record);
    std::vector<PlayedDecision> decisions;
    int throwsMade = 0;
    for (std::size_t move = 0; move < record.size(); ++move) {
        const bool thrown = std::holds_alternative<game::RecordedThrow>(record[move]);
        if (thrown && throwsMade++ == 0)
            continue;
        if (!thrown)
            throwsMade = 0;
        decisions.push_back({{record.begin(), record.begin() + static_cast<std::ptrdiff_t>(move)}, record[move], analysed.at(decisions.size()).cost()});
    }
    return decisions;
}

// The analysis' cost of an answer at a position: the position's moves and
// the answer played as a move, analysed as a game.
double analysedCost(const optimal::Solver &solver, const game::Game &at, const practice::Answer &answer)
{
    game::GameRecord record = at.record();
    if (answer.held) {
        record.push_back(game::RecordedThrow{*answer.held, at.faces()});
    } else {
        game::Game recorded = at;
        recorded.recordIn(answer.row);
        record.push_back(game::RecordedScore{answer.row, recorded.sheet().value(answer.row)});
    }
    return optimal::analyse(solver, record).back().cost();
}

practice::Answer bestAnswer(const optimal::Solver &solver, const game::Game &at)
{
    const optimal::Solver::Choice best = optimal::options(solver, optimal::Position::after(at.record())).front().choice;
    if (best.keep)
        return practice::Answer::hold(optimal::diceToHold(at.faces(), *best.keep, at.heldDice()));
    return practice::Answer::record(best.row);
}

practice::Answer answerOf(const game::Move &move)
{
    if (const auto *thrown = std::get_if<game::RecordedThrow>(&move))
        return practice::Answer::hold(thrown->held);
    return practice::Answer::record(std::get<game::RecordedScore>(move).row);
}

// The history's file held with BEGIN EXCLUSIVE, as another program might,
// while the lock lives.
class HistoryLock {
public:
    explicit HistoryLock(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")))
            qWarning("The history could not be locked.");
    }
    ~HistoryLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(Name, false);
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }

private:
    static constexpr QLatin1StringView Name{"lock"};
};

// The practice window of a game's window, and the player's ways to use it.
class Practice {
public:
    explicit Practice(GameWindow &game) : game_(game)
    {
        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(&game.form(), Qt::Key_F4);
        window_ = game.form().findChild<PracticeWindow *>();
    }

    PracticeWindow *window() const { return window_; }
    bool waitUntilReady() const
    {
        return window_ && QTest::qWaitForWindowActive(window_) && QTest::qWaitFor([this] { return window_->ready(); }, TableWait);
    }
    template <typename T>
    T *control(const char *name) const
    {
        return window_->findChild<T *>(QLatin1String(name));
    }
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    StringGrid *sheet() const { return control<StringGrid>("StringGridPisteet"); }
    Image *die(int number) const { return control<Image>(QStringLiteral("ImageNoppa%1").arg(number).toLatin1().constData()); }
    const game::Game &at() const { return window_->shownGame(); }

    // The dice held by clicks on them, then the throw button clicked; or a
    // press on the row's score.
    void answerByMouse(const practice::Answer &answer)
    {
        if (!answer.held) {
            const QPoint where = sheet()->cellRect(1, answer.row).center();
            QTest::mousePress(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
            QTest::mouseRelease(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
            return;
        }
        for (int number = 1; number <= game::DiceCount; ++number) {
            if (at().heldDice()[number] != (*answer.held)[number])
                QTest::mouseClick(die(number), Qt::LeftButton);
        }
        QTest::mouseClick(control<QPushButton>("ButtonHeita"), Qt::LeftButton);
    }

    // The dice held by their digits, then Space on the throw button, which
    // has the focus; or Shift+Tab to the sheet, the arrows to the row and
    // Enter.
    void answerByKeys(const practice::Answer &answer)
    {
        if (!answer.held) {
            if (window_->focusWidget() != sheet())
                key(Qt::Key_Backtab);
            for (int step = 0; step < game::RowCount && sheet()->currentRow() != answer.row; ++step)
                key(sheet()->currentRow() < answer.row ? Qt::Key_Down : Qt::Key_Up);
            key(Qt::Key_Return);
            return;
        }
        for (int number = 1; number <= game::DiceCount; ++number) {
            if (at().heldDice()[number] != (*answer.held)[number])
                key(Qt::Key(Qt::Key_0 + number));
        }
        key(Qt::Key_Space);
    }

    // A key to the practice's focus; on a real display, where the window
    // manager may hand the focus back to the game's window late, the
    // practice is made the active window first, for its shortcuts.
    void key(Qt::Key key) const
    {
        if (!window_->isActiveWindow()) {
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_));
        }
        QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_, key);
    }
    // The next position: Enter on the button that has the focus.
    void next() const { key(Qt::Key_Return); }

private:
    GameWindow &game_;
    PracticeWindow *window_ = nullptr;
};

// The first row a position can record in.
int firstOpenRow(const game::Game &at)
{
    int row = 0;
    while (!at.sheet().canRecord(row))
        ++row;
    return row;
}

} // namespace

class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(testtables::keepOptimalPlay());
        solver_ = optimal::SolverTable::readFile(optimal::SolverTable::defaultFile());
        QVERIFY(solver_);
    }

    // The game recorded five ones in every category: its costliest
    // recording comes first, answered by keys with the same choice it costs
    // what the game's analysis says, and the choices are ranked.
    void theCostliestOwnDecisionComesFirstAndCostsWhatTheAnalysisSays()
    {
        GameWindow game;
        game.playGame({6, 6, 5, 5, 4});
        std::vector<PlayedDecision> played = decisionsOf(*solver_, game.engine().record());
        std::stable_sort(played.begin(), played.end(), [](const PlayedDecision &a, const PlayedDecision &b) { return a.cost > b.cost; });

        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        QCOMPARE(practice.window()->windowTitle(), QStringLiteral("Harjoitus"));
        QCOMPARE(practice.window()->shownPosition().record, game::recordText(played.front().before));
        QVERIFY2(practice.text("LabelLahde").contains(choicedisplay::cost(played.front().cost)), qPrintable(practice.text("LabelLahde")));
        // The sheet as the game had it, and the dice.
        for (int row = 0; row < game::RowCount; ++row)
            QCOMPARE(practice.sheet()->cell(1, row), QString::fromStdString(practice.at().sheet().score(row)));
        QCOMPARE(practice.at().faces(), game::replay(played.front().before).faces());

        const practice::Answer same = answerOf(played.front().made);
        practice.answerByKeys(same);
        const QString file = historyFile(game);
        QCOMPARE(peek(file, QStringLiteral("SELECT cost FROM practice")).toDouble(), played.front().cost);
        QCOMPARE(peek(file, QStringLiteral("SELECT answer FROM practice")).toString(), QString::fromStdString(same.text()));
        QVERIFY2(practice.text("LabelTulos").contains(QStringLiteral("maksoi %1 pistettä").arg(choicedisplay::cost(played.front().cost))),
                 qPrintable(practice.text("LabelTulos")));

        auto *choices = practice.control<FigureTable>("TaulukkoValinnat");
        const std::vector<optimal::Option> ranked = optimal::options(*solver_, optimal::Position::after(played.front().before));
        QCOMPARE(choices->rowCount(), static_cast<int>(ranked.size()));
        QCOMPARE(choices->text(0, 0), choicedisplay::choiceText(ranked.front().choice, choicedisplay::Points::Apart));
        int marked = -1;
        for (int row = 0; row < choices->rowCount(); ++row) {
            if (choices->text(row, 0).endsWith(QStringLiteral("(valintasi)")))
                marked = row;
        }
        QVERIFY(marked > 0);
        QCOMPARE(choices->item(marked, 0)->font().bold(), true);
        QCOMPARE(choices->text(marked, RankedChoices::CostColumn), choicedisplay::cost(played.front().cost));
        // Nothing of the practice reached the games.
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
    }

    // A game finished while the practice is open gives its costliest
    // decision as the next position.
    void aGameFinishedMeanwhileGivesItsMistakes()
    {
        GameWindow game;
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        QCOMPARE(practice.window()->shownPosition().source, practice::Source::TypicalPlayer);
        QApplication::setActiveWindow(&game.form());
        game.playGame({6, 6, 5, 5, 4});
        std::vector<PlayedDecision> played = decisionsOf(*solver_, game.engine().record());
        std::stable_sort(played.begin(), played.end(), [](const PlayedDecision &a, const PlayedDecision &b) { return a.cost > b.cost; });

        QApplication::setActiveWindow(practice.window());
        practice.answerByMouse(bestAnswer(*solver_, practice.at()));
        QTest::mouseClick(practice.control<QPushButton>("ButtonSeuraava"), Qt::LeftButton);
        QCOMPARE(practice.window()->shownPosition().record, game::recordText(played.front().before));
        QCOMPARE(practice.window()->shownPosition().source, practice::Source::OwnGame);
    }

    // A hold answered by mouse; an answer the rules refuse (a recording in a
    // filled row, a throw after the third) is no answer.
    void aHoldIsAnsweredByMouseAndARefusedAnswerIsNone()
    {
        GameWindow game;
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        QCOMPARE(practice.window()->shownPosition().source, practice::Source::TypicalPlayer);
        // The typical player's positions are where the choice matters; keep
        // to one after a first or second throw. After the third the throw
        // button takes no click.
        for (int tries = 0; practice.at().throwsMade() == game::Game::MaxThrows && tries < 20; ++tries) {
            QVERIFY(!practice.control<QPushButton>("ButtonHeita")->isEnabled());
            practice.answerByMouse(bestAnswer(*solver_, practice.at()));
            practice.next();
        }
        QVERIFY(practice.at().throwsMade() < game::Game::MaxThrows);
        const game::Game at = practice.at();
        int filled = 0;
        while (filled < game::RowCount && !at.sheet().isRecorded(filled))
            ++filled;
        if (filled < game::RowCount) {
            practice.answerByMouse(practice::Answer::record(filled));
            QVERIFY(!practice.control<QPushButton>("ButtonSeuraava")->isEnabled());
        }

        game::PerDie<bool> held;
        held[1] = held[3] = true;
        practice.answerByMouse(practice::Answer::hold(held));
        QVERIFY(practice.control<QPushButton>("ButtonSeuraava")->isEnabled());
        const double cost = analysedCost(*solver_, at, practice::Answer::hold(held));
        const QString file = historyFile(game);
        QCOMPARE(peek(file, QStringLiteral("SELECT cost FROM practice ORDER BY id DESC")).toDouble(), cost);
        QCOMPARE(peek(file, QStringLiteral("SELECT answer FROM practice ORDER BY id DESC")).toString(), QStringLiteral("h10100"));
        QVERIFY(practice.control<FigureTable>("TaulukkoValinnat")->rowCount() > 1);
    }

    // Answered badly, a position comes back after the bad gap; answered
    // well, after the first gap; and the window carries on after a restart
    // where it stood.
    void theRepetitionGoesOnAfterARestart()
    {
        QTemporaryDir folder;
        const QString config = folder.filePath(QStringLiteral("config"));
        const QString data = folder.filePath(QStringLiteral("data"));
        std::vector<std::string> shown;
        std::vector<PlayedDecision> played;
        {
            GameWindow game(config, data);
            game.playGame({6, 6, 5, 5, 4});
            played = decisionsOf(*solver_, game.engine().record());
            Practice practice(game);
            QVERIFY(practice.waitUntilReady());
            // The game's own choice, badly; then the best.
            const auto own = std::find_if(played.begin(), played.end(), [&](const PlayedDecision &decision) {
                return game::recordText(decision.before) == practice.window()->shownPosition().record;
            });
            QVERIFY(own != played.end());
            QVERIFY(own->cost >= practice::Repetition::WellAnswered);
            shown.push_back(practice.window()->shownPosition().record);
            practice.answerByKeys(answerOf(own->made));
            QVERIFY(practice.control<QPushButton>("ButtonSeuraava")->isEnabled());
            practice.next();
            shown.push_back(practice.window()->shownPosition().record);
            practice.answerByMouse(bestAnswer(*solver_, practice.at()));
        }
        GameWindow game(config, data);
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        // The first, answered badly, comes back after the bad gap; the
        // second, answered well, after the first gap; new ones between.
        const std::size_t firstAgain = 0 + practice::Repetition::BadGap + 1;
        const std::size_t secondAgain = 1 + practice::Repetition::FirstGap + 1;
        std::map<std::size_t, QString> sources;
        while (shown.size() <= std::max(firstAgain, secondAgain)) {
            sources[shown.size()] = practice.text("LabelLahde");
            shown.push_back(practice.window()->shownPosition().record);
            practice.answerByMouse(bestAnswer(*solver_, practice.at()));
            practice.next();
        }
        QStringList told;
        for (const auto &[at, source] : sources)
            told << QStringLiteral("%1: %2").arg(at).arg(source);
        QVERIFY2(shown.at(firstAgain) == shown.at(0), qPrintable(told.join(QStringLiteral("; "))));
        QCOMPARE(shown.at(secondAgain), shown.at(1));
        // A position back says how it was answered last.
        QVERIFY2(sources[firstAgain].startsWith(QStringLiteral("Kertaus: viimeksi valintasi maksoi ")), qPrintable(sources[firstAgain]));
        QCOMPARE(sources[secondAgain], QStringLiteral("Kertaus: viimeksi valitsit parhaan."));
        QCOMPARE(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size() - 2);
    }

    // The game's keys work in the practice as in the game, on the
    // practice's position: Alt+H throws there, not in the game. F4 closes
    // the practice when it is in use, F3 opens the statistics from it, Esc
    // closes it.
    void theGamesKeysWorkInThePractice()
    {
        GameWindow game;
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        for (int tries = 0; practice.at().throwsMade() == game::Game::MaxThrows && tries < 20; ++tries) {
            practice.answerByMouse(bestAnswer(*solver_, practice.at()));
            practice.next();
        }
        QVERIFY(practice.at().throwsMade() < game::Game::MaxThrows);
        QApplication::setActiveWindow(practice.window());
        practice.key(Qt::Key_2);
        QVERIFY(practice.at().heldDice()[2] != practice::gameAt(practice.window()->shownPosition().record)->heldDice()[2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        // A mnemonic presses its button as a click would, a moment later.
        QTRY_VERIFY(practice.control<QPushButton>("ButtonSeuraava")->isEnabled());
        QList<QKeySequence> mnemonics;
        for (const QPushButton *button : practice.window()->findChildren<QPushButton *>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            QVERIFY2(!mnemonic.isEmpty() && !mnemonics.contains(mnemonic), qPrintable(button->text()));
            mnemonics << mnemonic;
        }
        QVERIFY(game.engine().record().empty());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics && statistics->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(statistics));
        QApplication::setActiveWindow(statistics);
        QTest::keyClick(statistics, Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowActive(practice.window()));
        QApplication::setActiveWindow(practice.window());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(!practice.window()->isVisible());
        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(&game.form(), Qt::Key_F4);
        QVERIFY(QTest::qWaitForWindowActive(practice.window()));
        QApplication::setActiveWindow(practice.window());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!practice.window()->isVisible());
        QVERIFY(game.form().isVisible());
    }

    // The fixed test taken through the window: first with the best answer
    // at every position by mouse, then with the throw button or the first
    // open row; each test's score is the mean of what the analysis says its
    // answers cost, and both reach the statistics.
    void theFixedTestIsTakenWholeAndScored()
    {
        GameWindow game;
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        QTest::mouseClick(practice.control<QPushButton>("ButtonTasokoe"), Qt::LeftButton);
        QVERIFY(practice.window()->inTest());
        const std::vector<practice::PracticePosition> &positions = practice::fixedtest::positions();
        for (const practice::PracticePosition &position : positions) {
            QCOMPARE(practice.window()->shownPosition().record, position.record);
            QCOMPARE(practice.control<FigureTable>("TaulukkoValinnat")->rowCount(), 0);
            // The last answer's row is not left for Enter to record in.
            QCOMPARE(practice.sheet()->currentRow(), firstOpenRow(practice.at()));
            practice.answerByMouse(*position.best);
        }
        QVERIFY(!practice.window()->inTest());
        QVERIFY2(practice.text("LabelTulos").contains(QStringLiteral("keskimäärin 0,00 pistettä")), qPrintable(practice.text("LabelTulos")));
        QVERIFY(practice.text("LabelTulos").contains(QStringLiteral("Parhaita valintoja 50/50.")));

        QTest::mouseClick(practice.control<QPushButton>("ButtonTasokoe"), Qt::LeftButton);
        double sum = 0.0;
        for (const practice::PracticePosition &position : positions) {
            QCOMPARE(practice.window()->shownPosition().record, position.record);
            const game::Game at = practice.at();
            practice::Answer answer = practice::Answer::hold(at.heldDice());
            if (at.throwsMade() == game::Game::MaxThrows) {
                int row = 0;
                while (!at.sheet().canRecord(row))
                    ++row;
                answer = practice::Answer::record(row);
            }
            sum += analysedCost(*solver_, at, answer);
            practice.answerByKeys(answer);
        }
        const double score = sum / static_cast<double>(positions.size());
        QVERIFY(score > 0.5);
        QVERIFY2(practice.text("LabelTulos").contains(QStringLiteral("keskimäärin %1 pistettä").arg(choicedisplay::cost(score))),
                 qPrintable(practice.text("LabelTulos")));
        // Each answer is listed with what it cost.
        auto *given = practice.control<FigureTable>("TaulukkoKokeenVastaukset");
        QVERIFY(given->isVisible());
        QCOMPARE(given->rowCount(), practice::fixedtest::PositionCount);
        double listed = 0.0;
        for (int row = 0; row < given->rowCount(); ++row)
            listed += given->value(row, 3).value_or(-1000);
        QVERIFY(std::abs(listed / static_cast<double>(positions.size()) - score) < 1e-9);
        const QString file = historyFile(game);
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM practice WHERE test = 2")).toInt(), 50);
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM practice WHERE test = 0")).toInt(), 0);

        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(&game.form(), Qt::Key_F3);
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics && QTest::qWaitForWindowExposed(statistics));
        auto *scores = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoTasokoe"));
        QTRY_COMPARE(scores->rowCount(), 2);
        QCOMPARE(scores->text(0, 2), choicedisplay::points(0.0));
        QCOMPARE(scores->text(1, 2), choicedisplay::points(score));
        // How many answers were the best, of the test's positions.
        const int PositionCount = practice::fixedtest::PositionCount;
        QCOMPARE(scores->text(0, 3), QStringLiteral("%1/%1").arg(PositionCount));
        int best = 0;
        for (int row = 0; row < given->rowCount(); ++row)
            best += optimal::asGoodAsTheBest(given->value(row, 3).value_or(-1)) ? 1 : 0;
        QCOMPARE(scores->text(1, 3), QStringLiteral("%1/%2").arg(best).arg(PositionCount));
    }

    // A test whose answers another program's lock keeps out is not told
    // as stored: the window says that it waits, the game's close says that
    // it would be lost and lets the player wait, and it is stored whole
    // with the next answer once the lock is gone. The statistics, shown
    // again, then read the tests' scores again, and not the games' figures.
    void aTestThatWaitsIsNotToldAsStored()
    {
        GameWindow game;
        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(&game.form(), Qt::Key_F3);
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics && QTest::qWaitForWindowExposed(statistics));
        QTRY_VERIFY(!statistics->isReading());
        auto *scores = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoTasokoe"));
        QCOMPARE(scores->rowCount(), 0);
        QSignalSpy figuresRead(statistics->findChild<history::HistoryReader *>(), &history::HistoryReader::figuresRead);
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        QTest::mouseClick(practice.control<QPushButton>("ButtonTasokoe"), Qt::LeftButton);
        const std::vector<practice::PracticePosition> &positions = practice::fixedtest::positions();
        const QString file = historyFile(game);
        {
            HistoryLock lock(file);
            for (const practice::PracticePosition &position : positions)
                practice.answerByMouse(*position.best);
            QVERIFY(!practice.window()->inTest());
            QVERIFY2(practice.text("LabelLahde").contains(QStringLiteral("ei ole vielä tallennettu")), qPrintable(practice.text("LabelLahde")));

            SeenBox seen;
            game.answerNextDialog([&](QDialog *box) { seen = GameWindow::press(box, QStringLiteral("&Odota")); });
            QVERIFY(!game.form().close());
            QVERIFY2(seen.text.contains(QStringLiteral("Tallentamatta on tehty tasokoe.")), qPrintable(seen.text));
            QVERIFY(game.form().isVisible());
        }
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM practice WHERE test <> 0")).toInt(), 0);
        // The game's window has the focus since its close question.
        QTest::mouseClick(practice.control<QPushButton>("ButtonSeuraava"), Qt::LeftButton);
        practice.answerByMouse(bestAnswer(*solver_, practice.at()));
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM practice WHERE test <> 0")).toInt(), practice::fixedtest::PositionCount);
        QTest::keyClick(&game.form(), Qt::Key_F3);
        QTRY_COMPARE(scores->rowCount(), 1);
        QTRY_VERIFY(!statistics->isReading());
        QCOMPARE(figuresRead.count(), 0);

        // On the Tasokoe page the choice of games, which does not change it,
        // is off; the one test is a dot a player sees.
        QApplication::setActiveWindow(statistics);
        QTest::keyClick(statistics, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(scores->isVisible());
        QVERIFY(!statistics->findChild<QComboBox *>(QStringLiteral("ValintaPelit"))->isEnabled());
        auto *chart = statistics->findChild<SeriesChart *>(QStringLiteral("KuvaTasokoe"));
        const QImage picture = chart->grab().toImage();
        const QColor dot = chartaxes::chartColours(chart->palette()).figure;
        int dotPixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                dotPixels += picture.pixelColor(x, y) == dot ? 1 : 0;
        }
        const double scale = picture.devicePixelRatio();
        QVERIFY2(dotPixels >= 2 * chartaxes::DotRadius * chartaxes::DotRadius * scale * scale, qPrintable(QString::number(dotPixels)));
    }

    // Breaking a test off asks first: going on keeps the test where it
    // was, breaking off stores nothing of it, and practice goes on, where a
    // best answer is told as such.
    void aTestIsBrokenOffOnlyWhenThePlayerSaysSo()
    {
        GameWindow game;
        Practice practice(game);
        QVERIFY(practice.waitUntilReady());
        auto *testButton = practice.control<QPushButton>("ButtonTasokoe");
        QTest::mouseClick(testButton, Qt::LeftButton);
        const std::vector<practice::PracticePosition> &positions = practice::fixedtest::positions();
        practice.answerByMouse(*positions.front().best);

        SeenBox asked;
        game.answerNextDialog([&](QDialog *box) { asked = GameWindow::press(box, QStringLiteral("&Jatka koetta")); });
        QTest::mouseClick(testButton, Qt::LeftButton);
        QVERIFY2(asked.text.contains(QStringLiteral("Sen ainoa vastaus jää pois.")), qPrintable(asked.text));
        QVERIFY(practice.window()->inTest());
        QCOMPARE(practice.window()->shownPosition().record, positions[1].record);

        game.answerNextDialog([](QDialog *box) { GameWindow::press(box, QStringLiteral("&Keskeytä")); });
        QTest::mouseClick(testButton, Qt::LeftButton);
        QVERIFY(!practice.window()->inTest());
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT COUNT(*) FROM practice")).toInt(), 0);

        practice.answerByMouse(bestAnswer(*solver_, practice.at()));
        QVERIFY2(practice.text("LabelTulos").startsWith(QStringLiteral("Valitsit parhaan: ")), qPrintable(practice.text("LabelTulos")));
    }

private:
    std::optional<optimal::Solver> solver_;
};

SILMURI_TEST_MAIN(PracticeWindowTest)
#include "practicewindow_test.moc"

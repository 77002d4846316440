// SPDX-License-Identifier: GPL-3.0-or-later
// The history's benchmark: fills a history in a temporary folder with many
// games, each a real game of random dice played by a simple rule and stored
// with an analysis, as a player's games are, then times
// how long the statistics window takes to open and show its figures, and to
// show its pictures. Prints the lines
//   games <n>
//   bytes-per-game <database size / n, after the journal is copied back>
//   open-ms <from creating the window to its first page painted>
//   pictures-ms <from choosing the pictures to them painted>
//   all-games-ms <from choosing all games to their figures painted>
//   practice-open-ms <from creating the practice window, the solver's
//       table at hand, to its first position painted: the latest games
//       analysed for their costliest decisions>
// then, with 100 000 practice answers and 2 000 fixed tests stored beside
// the games,
//   answers-open-ms <the practice window again, its answers read back>
//   tests-open-ms <the statistics window again, every test's score read>
// and then, from a start over the same history as version 8 kept it (the
// costs by category as text) with twelve 16 MB junk files among the games
// waiting to be stored,
//   start-prepare-ms <from the start until the history is ready: checked,
//       brought up to date and the waiting games' folder read>
// and for each window opened, the longest time the window's thread did not
// take input (…-gap-ms).
// history-bench [GAMES [PICTURE.png]]   (default 100 000 games; the
// window's pictures saved when a file is named)

#include "game/game.h"
#include "game/randomfaces.h"
#include "game/sheetrows.h"
#include "history/gamehistory.h"
#include "history/costtext.h"
#include "history/gamekind.h"
#include "history/pendinggames.h"
#include "history/storedcosts.h"
#include "history/practicelog.h"
#include "play/targetadvice.h"
#include "practice/fixedtest.h"
#include "solver/analysis.h"
#include "solver/solvertable.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// Throws up to three times, holding the dice that show the face most
// common in the throw, and records in the open row that scores the most.
game::Game playedGame(game::FaceSource &faces)
{
    game::Game game;
    for (int turn = 0; turn < game::CategoryCount; ++turn) {
        game.throwDice(faces);
        for (int again = 0; again < 2; ++again) {
            std::array<int, 7> counts{};
            for (int die = 1; die <= game::DiceCount; ++die)
                ++counts.at(static_cast<std::size_t>(game.faces()[die]));
            const int common = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
            for (int die = 1; die <= game::DiceCount; ++die) {
                if ((game.faces()[die] == common) == game.isFree(die))
                    game.toggle(die);
            }
            game.throwDice(faces);
        }
        int bestRow = -1;
        int bestPoints = -1;
        for (int category = 0; category < game::CategoryCount; ++category) {
            const int row = game::rowOf(category);
            if (!game.sheet().canRecord(row))
                continue;
            const int points = game::sheetRow(row).score(game.faces());
            if (points > bestPoints) {
                bestPoints = points;
                bestRow = row;
            }
        }
        game.recordIn(bestRow);
    }
    return game;
}

// An analysis as the game stores it, with made-up figures: points given
// away over 40 decisions, spread evenly over every category's first hold,
// second hold and recording, and some luck.
void analyseAsMadeUp(history::StoredGame &stored, std::mt19937 &random)
{
    stored.givenAway = std::uniform_real_distribution<double>(5.0, 60.0)(random);
    stored.decisions = 40;
    stored.luck = std::uniform_real_distribution<double>(-40.0, 40.0)(random);
    const double each = *stored.givenAway / (3.0 * game::CategoryCount);
    optimal::CostsByCategory costs{};
    costs.fill({each, each, each});
    stored.givenByCategory = costs;
}

// The longest time between two turns of the window's event loop while it
// runs, which is what the player feels as the window not answering.
class GapWatch {
public:
    GapWatch()
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.nsecsElapsed());
            since_.restart();
        });
        since_.start();
        tick_.start(1);
    }
    double longestMs() const { return static_cast<double>(std::max(longest_, since_.nsecsElapsed())) / 1e6; }

private:
    QTimer tick_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// Runs the event loop until the window is done, as a player waits for it.
template <typename Done>
void waitUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void printMs(const char *name, const QElapsedTimer &clock)
{
    std::printf("%s %.1f\n", name, static_cast<double>(clock.nsecsElapsed()) / 1e6);
}

// Opens a window as F3 or F4 does and prints the time to its figures or its
// first position painted (<name>-ms), and the window's longest wait
// meanwhile (<name>-gap-ms).
template <typename Window>
std::unique_ptr<Window> timeOpening(const char *name, const std::function<std::unique_ptr<Window>()> &open, const std::function<bool(Window &)> &done)
{
    GapWatch gaps;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Window> window = open();
    window->show();
    waitUntil([&] { return done(*window); });
    window->repaint();
    std::printf("%s-ms %.1f\n%s-gap-ms %.1f\n", name, static_cast<double>(clock.nsecsElapsed()) / 1e6, name, gaps.longestMs());
    return window;
}

std::unique_ptr<StatisticsWindow> timeStatistics(const char *name, history::Recorder &recorder, optimal::SolverTable &table, play::TargetAdvice &target)
{
    return timeOpening<StatisticsWindow>(
        name, [&] { return std::make_unique<StatisticsWindow>(recorder, table, target); }, [](StatisticsWindow &window) { return !window.isReading(); });
}

void timePractice(const char *name, history::Recorder &recorder, optimal::SolverTable &table)
{
    auto session = std::make_unique<play::PracticeSession>(recorder, table);
    timeOpening<PracticeWindow>(
        name, [&] { return std::make_unique<PracticeWindow>(*session, table); }, [](PracticeWindow &window) { return window.ready(); });
}

// Practice answers and whole fixed tests as the practice stores them, at
// positions of the stored games: after the first throw of each turn.
void storePractice(history::GameHistory &history, int answers, int tests)
{
    QSqlQuery(history.database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    std::vector<std::string> positions;
    QSqlQuery records(history.database());
    records.exec(QStringLiteral("SELECT record FROM games ORDER BY id LIMIT 4000"));
    while (records.next()) {
        const QStringList turns = records.value(0).toString().split(QLatin1Char(' '));
        for (qsizetype turn = 1; turn < turns.size(); turn += 2)
            positions.push_back(QStringList(turns.mid(0, turn)).join(QLatin1Char(' ')).toStdString());
    }
    std::mt19937 random(11);
    history::PracticeLog log(history);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int n = 0; n < answers; ++n) {
        const std::string &position = positions[static_cast<std::size_t>(n) % positions.size()];
        log.store({start.addSecs(n * 60), position, practice::Source::TypicalPlayer, practice::Answer::hold({}),
                   std::uniform_real_distribution<double>(0.0, 3.0)(random)});
    }
    const std::vector<practice::PracticePosition> &fixed = practice::fixedtest::positions();
    for (int test = 0; test < tests; ++test) {
        std::vector<history::PracticeAnswer> given;
        for (const practice::PracticePosition &position : fixed)
            given.push_back({start.addSecs(test * 3600), position.record, practice::Source::FixedTest, *position.best,
                             std::uniform_real_distribution<double>(0.0, 2.0)(random)});
        log.storeTest(given);
    }
}

// The history as version 8 kept it: each game's costs by category as text.
void keepCostsAsText(history::GameHistory &history)
{
    QSqlDatabase db = history.database();
    QSqlQuery(db).exec(QStringLiteral("BEGIN"));
    QSqlQuery read(db);
    read.setForwardOnly(true);
    read.exec(QStringLiteral("SELECT id, given_by_category FROM games"));
    QSqlQuery write(db);
    write.prepare(QStringLiteral("UPDATE games SET given_by_category = ? WHERE id = ?"));
    while (read.next()) {
        write.addBindValue(history::costsText(*history::costsFromStored(read.value(1))));
        write.addBindValue(read.value(0));
        write.exec();
    }
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 8"));
}

void putJunkAmongTheWaiting(const QString &historyFile)
{
    const QString folder = history::PendingGames::folderOf(historyFile);
    QDir().mkpath(folder);
    const QByteArray junk(16 << 20, 'x');
    for (int n = 0; n < 12; ++n) {
        QFile file(QStringLiteral("%1/roska-%2.peli").arg(folder).arg(n));
        if (!file.open(QIODevice::WriteOnly) || file.write(junk) != junk.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.path()));
    const QString file = folder.filePath(QStringLiteral("games.sqlite"));

    {
        history::GameHistory history(file);
        history.open();
        QSqlQuery(history.database()).exec(QStringLiteral("PRAGMA synchronous = OFF")); // only to fill it quickly
        game::RandomFaces faces(12345);
        std::mt19937 random(7);
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-games);
        for (int n = 0; n < games; ++n) {
            history::StoredGame stored = history::StoredGame::of(playedGame(faces), start.addSecs(n * 600));
            analyseAsMadeUp(stored, random);
            if (!history.store(stored)) {
                std::fprintf(stderr, "%s\n", qPrintable(history.problem()));
                return 1;
            }
        }
        QSqlQuery(history.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    std::printf("games %d\nbytes-per-game %lld\n", games, QFileInfo(file).size() / std::max(games, 1));

    optimal::SolverTable table(folder.filePath(QStringLiteral("solver-table")));
    history::Recorder recorder(table, file);
    QElapsedTimer clock;
    clock.start();
    waitUntil([&recorder] { return !recorder.isPreparing(); });
    recorder.history().open();
    std::printf("check-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    play::Settings settings(folder.filePath(QStringLiteral("asetukset.conf")));
    const results::ListSession list(results::BestResultsFile(folder.filePath(QStringLiteral("Silmuri.ini"))));
    play::TargetAdvice target(settings, list);
    const std::unique_ptr<StatisticsWindow> opened = timeStatistics("open", recorder, table, target);
    StatisticsWindow &window = *opened;

    auto *tabs = window.findChild<QTabWidget *>();
    const int pictures = [tabs] {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (QString(tabs->tabText(tab)).remove(QLatin1Char('&')) == QStringLiteral("Kuvat"))
                return tab;
        }
        return -1;
    }();
    clock.restart();
    tabs->setCurrentIndex(pictures);
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("pictures-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    auto *kind = window.findChild<QComboBox *>(QStringLiteral("ValintaPelit"));
    {
        GapWatch gaps;
        clock.restart();
        kind->setCurrentIndex(kind->findData(QVariant::fromValue(history::GameKind::All)));
        waitUntil([&window] { return !window.isReading(); });
        window.repaint();
        std::printf("all-games-ms %.1f\nall-games-gap-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6, gaps.longestMs());
    }
    if (argc > 2)
        window.grab().save(QString::fromLocal8Bit(argv[2]));

    QEventLoop tableReady;
    QObject::connect(&table, &optimal::SolverTable::ready, &tableReady, &QEventLoop::quit);
    table.request();
    if (!table.solver())
        tableReady.exec();
    timePractice("practice-open", recorder, table);

    {
        history::GameHistory filling(file);
        if (!filling.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(filling.problem()));
            return 1;
        }
        storePractice(filling, 100000, 2000);
        history::PracticeLog stored(filling);
        std::printf("answers %zu\ntests %zu\n", stored.answers().size(), stored.testScores().size());
    }
    // What the background work posted while the filling held the thread
    // is the filling's, not the windows'.
    QCoreApplication::processEvents();
    timePractice("answers-open", recorder, table);
    timeStatistics("tests-open", recorder, table, target);

    {
        history::GameHistory old(file);
        old.open();
        keepCostsAsText(old);
    }
    putJunkAmongTheWaiting(file);
    {
        GapWatch gaps;
        clock.restart();
        history::Recorder starting(table, file);
        waitUntil([&starting] { return !starting.isPreparing(); });
        printMs("start-prepare-ms", clock);
        std::printf("start-prepare-gap-ms %.1f\n", gaps.longestMs());
    }
    return 0;
}

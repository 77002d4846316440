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
// history-bench [GAMES [PICTURE.png]]   (default 100 000 games; the
// window's pictures saved when a file is named)

#include "game/game.h"
#include "game/randomfaces.h"
#include "game/sheetrows.h"
#include "history/gamehistory.h"
#include "history/gamekind.h"
#include "solver/analysis.h"
#include "solver/solvertable.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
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
    recorder.history().open();
    std::printf("check-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    StatisticsWindow window(recorder, table);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("open-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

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
    clock.restart();
    kind->setCurrentIndex(kind->findData(QVariant::fromValue(history::GameKind::All)));
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("all-games-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (argc > 2)
        window.grab().save(QString::fromLocal8Bit(argv[2]));

    QEventLoop tableReady;
    QObject::connect(&table, &optimal::SolverTable::ready, &tableReady, &QEventLoop::quit);
    table.request();
    if (!table.solver())
        tableReady.exec();
    clock.restart();
    PracticeWindow practice(recorder, table);
    practice.show();
    QCoreApplication::processEvents();
    practice.repaint();
    std::printf("practice-open-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

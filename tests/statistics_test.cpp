// SPDX-License-Identifier: GPL-3.0-or-later
// The history through the game's window: every finished game stored once as
// it ends, kept through a kill right after the last recording, a damaged or
// unusable history told once while play goes on, and the statistics window
// with its figures, its list of past games, their analysis and the export.

#include "filebytes.h"
#include "gamewindow.h"
#include "historypeek.h"
#include "history/gamecolumns.h"
#include "history/gamehistory.h"
#include "history/historyreader.h"
#include "history/pendinggames.h"
#include "history/costtext.h"
#include "history/storedcosts.h"
#include "history/recorder.h"
#include "testmain.h"
#include "testtables.h"
#include "solver/position.h"
#include "solver/targetanalysis.h"
#include "ui/analysis/aimwords.h"
#include "ui/analysis/analysisview.h"
#include "ui/texts/choicedisplay.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/tables/figuretable.h"
#include "ui/statistics/histogramchart.h"
#include "ui/statistics/serieschart.h"
#include "ui/statistics/statisticswindow.h"

#include <QCheckBox>

#include <array>
#include <bit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QHeaderView>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

constexpr int TableWait = 180000; // milliseconds: the sanitizers' build works the solver's table out slowly

// Opens the statistics and waits, as a player does, for their figures.
// F3 shows the statistics, unless the game opened with them in view, as
// it left them.
StatisticsWindow *openStatistics(GameWindow &game)
{
    QApplication::setActiveWindow(&game.form());
    auto *statistics = game.form().findChild<StatisticsWindow *>();
    if (!statistics || !statistics->isVisible()) {
        QTest::keyClick(&game.form(), Qt::Key_F3);
        statistics = game.form().findChild<StatisticsWindow *>();
    }
    if (statistics && !QTest::qWaitFor([statistics] { return !statistics->isReading(); }))
        return nullptr;
    return statistics;
}

QString figure(StatisticsWindow *statistics, const char *name)
{
    return statistics->findChild<QLabel *>(QLatin1String(name))->text();
}

bool exec(const QString &file, const QString &sql)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
        db.setDatabaseName(file);
        done = db.open() && QSqlQuery(db).exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("change"));
    return done;
}

// Waits until every stored game has been analysed, and the window shows
// the figures of the analyses.
bool everyGameAnalysed(StatisticsWindow *statistics, const QString &file)
{
    return QTest::qWaitFor(
        [&] {
            return peek(file, QStringLiteral("SELECT COUNT(*) FROM games WHERE decisions IS NULL")).toInt() == 0 && !statistics->isReading()
                   && !figure(statistics, "LukuAnnettuPois").startsWith(QStringLiteral("–"));
        },
        TableWait);
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        optimalTotals_ = testtables::keepOptimalPlay();
        QVERIFY(optimalTotals_);
    }

    // A past game whose record cannot be read, or goes on past the game's
    // end, is passed over by the analysis and then left out as a row that is
    // no game: counted, out of the figures and the list; the other games are
    // analysed.
    void anUnreadableRecordIsLeftOut_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addRow("no record") << "'rikki'";
        QTest::addRow("a throw after the end") << "record || ' 11111'";
    }
    void anUnreadableRecordIsLeftOut()
    {
        QFETCH(QString, record);
        GameWindow game;
        game.playGame({6, 6, 6, 5, 5});
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({1, 2, 3, 4, 5});
        const QString file = historyFile(game);
        QVERIFY(exec(file, QStringLiteral("UPDATE games SET record = %1, given_away = NULL, decisions = NULL WHERE id = 1").arg(record)));
        QVERIFY(exec(file, QStringLiteral("UPDATE games SET given_away = NULL, decisions = NULL WHERE id = 2")));
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        auto *message = statistics->findChild<QLabel *>(QStringLiteral("LabelViesti"));
        QVERIFY(QTest::qWaitFor([&] { return message->text().contains(QStringLiteral("1 rivi ohitettiin virheellisenä.")); }, TableWait));
        QTRY_VERIFY(!statistics->isReading());
        QCOMPARE(figure(statistics, "LukuPelit"), QStringLiteral("1"));
        QCOMPARE(statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"))->model()->rowCount(), 1);
        QTRY_COMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games WHERE decisions IS NOT NULL")).toInt(), 1);
        QVERIFY(peek(file, QStringLiteral("SELECT decisions FROM games WHERE id = 1")).isNull());
    }

    // Stored once, at the last recording, before the name dialog; analysed
    // once the statistics window has the solver's table.
    void aFinishedGameIsStoredOnce()
    {
        GameWindow game;
        game.whenNameDialogOpens = [&] {
            QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        };
        game.playGame({6, 6, 6, 5, 5});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT total FROM games")).toInt(), game.engine().total());
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT assisted FROM games")).toInt(), 0);
        QVERIFY(peek(historyFile(game), QStringLiteral("SELECT given_away FROM games")).isNull());

        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics && statistics->isVisible());
        QVERIFY(everyGameAnalysed(statistics, historyFile(game)));
        QVERIFY(peek(historyFile(game), QStringLiteral("SELECT given_away FROM games")).toDouble() > 100);
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT decisions FROM games")).toInt(), 15);
        QTRY_VERIFY(!figure(statistics, "LukuAnnettuPois").startsWith(QStringLiteral("–")));
        QCOMPARE(figure(statistics, "LukuPelit"), QStringLiteral("1"));

        // With the table at hand, the next game is analysed as it is stored;
        // the games' pages are read again, the fixed tests' scores are not.
        QSignalSpy scoresRead(statistics->findChild<history::HistoryReader *>(), &history::HistoryReader::testScoresRead);
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({1, 2, 3, 4, 5});
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT COUNT(*) FROM games WHERE decisions = 15")).toInt(), 2);
        QTRY_COMPARE(figure(statistics, "LukuPelit"), QStringLiteral("2"));
        QTRY_VERIFY(!statistics->isReading());
        QCOMPARE(scoresRead.count(), 0);
    }

    // An assisted game between two others: stored as assisted, and left out
    // of the statistics of the games played without advice, whose pictures
    // name the games by their numbers in the list.
    void anAssistedGameIsStoredAsSuch()
    {
        GameWindow game;
        game.playGame({6, 6, 6, 5, 5});
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        QTest::keyClick(&game.form(), Qt::Key_F2);
        auto *advisor = game.form().findChild<AdvisorWindow *>();
        QVERIFY(advisor);
        advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"))->click();
        game.answerNextDialog([](QDialog *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); });
        game.throwDice({1, 1, 1, 1, 1});
        QTRY_VERIFY(game.form().assisted());
        game.pressScore(0);
        for (int row = 1; row <= 16; ++row) {
            if (row == 6 || row == 7)
                continue;
            game.throwDice({1, 1, 1, 1, 1});
            game.pressScore(row);
        }
        QVERIFY(game.engine().isOver());
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT assisted FROM games WHERE id = 2")).toInt(), 1);

        advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"))->click();
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({1, 2, 3, 4, 5});
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT SUM(assisted) FROM games")).toInt(), 1);
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QCOMPARE(figure(statistics, "LukuPelit"), QStringLiteral("2"));
        QCOMPARE(statistics->findChild<SeriesChart *>(QStringLiteral("KuvaLoppusummat"))->numbers(), (std::vector<qint64>{1, 3}));
        QVERIFY(statistics->findChild<QLabel *>(QStringLiteral("LukuAnnettuPoisViime"))->accessibleName().contains(QStringLiteral("viimeiset 2 peliä")));
    }

    // The game is in the database before anything after the last recording
    // can go wrong: a kill while the name dialog is open keeps it.
    void aKillRightAfterTheLastRecordingKeepsTheGame()
    {
        QTemporaryDir folder;
        QProcess player;
        player.start(QCoreApplication::applicationDirPath() + QStringLiteral("/history_player"), {folder.path()});
        QVERIFY(player.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return player.canReadLine() || player.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(player.readLine().trimmed(), QByteArray("recorded"));
        player.kill();
        QVERIFY(player.waitForFinished());
        const QString file = folder.path() + QStringLiteral("/silmuri/games.sqlite");
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        QCOMPARE(peek(file, QStringLiteral("SELECT total FROM games")).toInt(), 64 + 6 + 6 + 6 + 5 + 5); // as playGame scores it
    }

    // With every game analysed as it was stored, opening the statistics
    // works their figures out once: the analysis, finding nothing to do,
    // does not ask for them again.
    void analysedGamesAreNotAnalysedAgain()
    {
        GameWindow game;
        QTest::keyClick(&game.form(), Qt::Key_F2);
        auto *advisor = game.form().findChild<AdvisorWindow *>();
        QVERIFY(advisor && QTest::qWaitFor([advisor] { return advisor->tableReady(); }, TableWait));
        game.playGame({6, 6, 6, 5, 5});
        QVERIFY(!peek(historyFile(game), QStringLiteral("SELECT decisions FROM games")).isNull());
        const history::Recorder &recorder = game.program().recorder();
        QSignalSpy stored(&recorder, &history::Recorder::gamesStored);
        QSignalSpy analysed(&recorder, &history::Recorder::gamesAnalysed);
        QSignalSpy waiting(&recorder, &history::Recorder::waitingChanged);
        QSignalSpy opened(&recorder, &history::Recorder::opened);
        QVERIFY(openStatistics(game));
        QCOMPARE(stored.size() + analysed.size() + waiting.size() + opened.size(), 0);
    }

    // Files among the waiting games' that hold no game are set aside at the
    // start, and the statistics say how many.
    void waitingFilesThatHoldNoGameAreCounted()
    {
        QTemporaryDir folder;
        const QString pending = history::PendingGames::folderOf(folder.path() + QStringLiteral("/silmuri/games.sqlite"));
        QVERIFY(QDir().mkpath(pending));
        for (const char *name : {"/a.peli", "/b.peli"}) {
            QFile junk(pending + QLatin1String(name));
            QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("ei peli\n") > 0);
        }
        GameWindow game(folder.path(), folder.path());
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QTRY_VERIFY(figure(statistics, "LabelViesti").contains(QStringLiteral("oli 2 tiedostoa, jotka eivät ole pelejä")));
        QCOMPARE(QDir(pending).entryList({QStringLiteral("*.peli")}, QDir::Files).size(), 0);
    }

    // A history kept by an earlier version is checked and brought up to
    // date once the window is up: the statistics wait for it, then read
    // every game's costs as numbers.
    void aHistoryOfAnEarlierVersionIsBroughtUpToDate()
    {
        QTemporaryDir folder;
        QString file;
        {
            GameWindow before(folder.path(), folder.path());
            for (const auto &chance : {std::array{1, 1, 2, 2, 3}, std::array{6, 6, 6, 6, 5}}) {
                QTest::mouseClick(static_cast<QWidget *>(before.buttonUusi()), Qt::LeftButton);
                before.playGame({chance[0], chance[1], chance[2], chance[3], chance[4]});
            }
            file = historyFile(before);
            QVERIFY(everyGameAnalysed(openStatistics(before), file));
        }
        for (qint64 id = 1; id <= 2; ++id) {
            const QVariant stored = peek(file, QStringLiteral("SELECT given_by_category FROM games WHERE id = %1").arg(id));
            QVERIFY(exec(file, QStringLiteral("UPDATE games SET given_by_category = '%1' WHERE id = %2")
                                   .arg(history::costsText(*history::costsFromStored(stored)))
                                   .arg(id)));
        }
        QVERIFY(exec(file, QStringLiteral("PRAGMA user_version = 8")));

        GameWindow game(folder.path(), folder.path());
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QCOMPARE(peek(file, QStringLiteral("PRAGMA user_version")).toInt(), history::GameHistory::SchemaVersion);
        QTRY_COMPARE(figure(statistics, "LukuPelit"), QStringLiteral("2"));
        QVERIFY2(figure(statistics, "LabelAnnettuPois").endsWith(QStringLiteral(", 2 analysoidusta pelistä")), qPrintable(figure(statistics, "LabelAnnettuPois")));
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games WHERE decisions IS NULL")).toInt(), 0);
    }

    // A damaged file is set aside and said so once; play goes on, and the
    // history with it, in a new file.
    void aDamagedHistoryIsSetAsideAndPlayGoesOn()
    {
        GameWindow game;
        QVERIFY(QDir().mkpath(game.dataFolder() + QStringLiteral("/silmuri")));
        QFile damaged(historyFile(game));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("ei tietokanta ").repeated(500));
        damaged.close();

        SeenBox told;
        game.answerNextDialog([&](QDialog *box) { told = GameWindow::pressOk(box); });
        game.nameAnswers = {QStringLiteral("Eka")};
        game.playGame({6, 6, 6, 5, 5});
        QVERIFY2(told.text.contains(QStringLiteral("vioittunut")), qPrintable(told.text));
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));

        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({6, 6, 6, 5, 5});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(2));
        QCOMPARE(peek(historyFile(game), QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2);
        const QStringList aside = QDir(game.dataFolder() + QStringLiteral("/silmuri")).entryList({QStringLiteral("games.sqlite.broken-*")});
        QCOMPARE(aside.size(), 1);
    }

    // Where no history can be kept, the game says so once and plays on.
    void anUnusableHistoryIsToldOnce()
    {
        GameWindow game;
        QFile blocker(game.dataFolder() + QStringLiteral("/silmuri"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        SeenBox told;
        game.answerNextDialog([&](QDialog *box) { told = GameWindow::pressOk(box); });
        game.playGame({6, 6, 6, 5, 5});
        QVERIFY2(told.text.startsWith(QStringLiteral("Pelihistoriaa ei voi käyttää")), qPrintable(told.text));
        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({6, 6, 6, 5, 5});
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(2));
    }

    // Games whose records cannot be read or go on past the game's end,
    // stored before a good one, are passed over, and the good one is
    // analysed.
    void anUnreadableRecordIsPassedOver_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addRow("no record") << "'rikki'";
        QTest::addRow("a throw after the end") << "record || ' 11111'";
    }
    void anUnreadableRecordIsPassedOver()
    {
        QFETCH(QString, record);
        GameWindow game;
        game.playGame({6, 6, 6, 5, 5});
        const QString file = historyFile(game);
        QStringList columns{QStringLiteral("ended_at"), QStringLiteral("total"), QStringLiteral("assisted")};
        columns << history::categoryColumnNames() << QStringLiteral("bonus");
        for (int n = 0; n < 25; ++n) {
            QVERIFY(exec(file, QStringLiteral("INSERT INTO games (%1, record) SELECT %1, %2 FROM games WHERE id = 1").arg(columns.join(QLatin1Char(',')), record)));
        }
        QVERIFY(exec(file, QStringLiteral("UPDATE games SET id = 1000 WHERE id = 1")));

        QVERIFY(openStatistics(game));
        QVERIFY(QTest::qWaitFor([&] { return !peek(file, QStringLiteral("SELECT decisions FROM games WHERE id = 1000")).isNull(); }, TableWait));
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games WHERE decisions IS NULL")).toInt(), 25);
    }

    // Rows that are no game are left out of the figures, the pictures and
    // the list, and counted; no figure shows nan, inf or a negative total.
    void rowsThatAreNoGameAreLeftOutAndCounted()
    {
        GameWindow game;
        game.playGame({6, 6, 6, 5, 5});
        const QString file = historyFile(game);
        const QString columns = history::storedColumnNames().join(QLatin1Char(','));
        for (const char *change : {"total = 1e30", "given_away = 1e999, decisions = 0, luck = 0, given_by_category = ''", "total = -5"}) {
            QVERIFY(exec(file, QStringLiteral("INSERT INTO games (%1) SELECT %1 FROM games WHERE id = 1").arg(columns)));
            QVERIFY(exec(file, QStringLiteral("UPDATE games SET %1 WHERE id = (SELECT MAX(id) FROM games)").arg(QLatin1String(change))));
        }
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QVERIFY(everyGameAnalysed(statistics, file));
        auto *message = statistics->findChild<QLabel *>(QStringLiteral("LabelViesti"));
        QTRY_VERIFY2(message->text().contains(QStringLiteral("3 riviä ohitettiin virheellisinä.")), qPrintable(message->text()));
        QCOMPARE(figure(statistics, "LukuPelit"), QStringLiteral("1"));
        QCOMPARE(figure(statistics, "LukuParas"), QString::number(game.engine().total()));
        for (const QLabel *label : statistics->findChildren<QLabel *>()) {
            if (!label->objectName().startsWith(QStringLiteral("Luku")))
                continue;
            for (const QString &wrong : {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-"), QStringLiteral("−")})
                QVERIFY2(!label->text().contains(wrong, Qt::CaseInsensitive), qPrintable(label->text()));
        }
        QCOMPARE(statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"))->model()->rowCount(), 1);
        QCOMPARE(statistics->findChild<SeriesChart *>(QStringLiteral("KuvaLoppusummat"))->values(), std::vector<double>{double(game.engine().total())});
    }

    // Pages damaged while the game runs: the statistics say they could not
    // read every game, and the export writes no file rather than part of one.
    void damageFoundWhileReadingLeavesNoPartialExport()
    {
        GameWindow game;
        game.playGame({6, 6, 6, 5, 5});
        const QString file = historyFile(game);
        QVERIFY(peek(file, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).isValid());
        QByteArray bytes = readAll(file);
        QVERIFY(bytes.size() >= 3 * 4096);
        bytes.replace(4096, bytes.size() - 4096, QByteArray(bytes.size() - 4096, '\x5a'));
        QVERIFY(writeAll(file, bytes));

        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        auto *message = statistics->findChild<QLabel *>(QStringLiteral("LabelViesti"));
        QVERIFY2(message->text().contains(QStringLiteral("Kaikkia pelejä ei voitu lukea. Tiedosto")), qPrintable(message->text()));
        QVERIFY(message->text().contains(QStringLiteral("on vioittunut.")));

        const QString exported = game.configFolder() + QStringLiteral("/pelit.csv");
        SeenBox told;
        game.answerNextDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            files->selectFile(exported);
            QMetaObject::invokeMethod(files, "accept");
            game.answerNextDialog([&](QDialog *box) { told = GameWindow::pressOk(box); });
        });
        QTest::mouseClick(statistics->findChild<QPushButton *>(QStringLiteral("ButtonVie")), Qt::LeftButton);
        QTRY_VERIFY(!told.text.isEmpty());
        QVERIFY2(told.text.startsWith(QStringLiteral("Kaikkia pelejä ei voitu lukea, joten tiedostoa")), qPrintable(told.text));
        QVERIFY(!QFileInfo::exists(exported));
        QVERIFY(figure(statistics, "LabelVienti").isEmpty());
    }

    // With the target on, a past game's analysis tells today's target's
    // chance after each decision whose state its table knows, as the engine
    // works it out; the table is asked for from the first throw, so the
    // last turns come first. The target is the game's own total, which its
    // last turns might have missed.
    void aPastGamesAnalysisTellsTheTargetsChance()
    {
        GameWindow game;
        game.playGame({6, 6, 6, 6, 5});
        const game::GameRecord record = game.engine().record();
        play::TargetAdvice &target = game.program().target();
        target.setAim({play::Aim::Kind::Total, 1, game.engine().total()});
        target.setOn(true);
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QVERIFY(everyGameAnalysed(statistics, historyFile(game)));
        auto *list = statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"));
        list->setCurrentIndex(list->model()->index(0, 1));
        QTest::keyClick(list, Qt::Key_Return);
        auto *analysis = game.form().findChild<QWidget *>(QStringLiteral("PelinAnalyysi"));
        QVERIFY(analysis && analysis->isVisible());
        auto *decisions = analysis->findChild<FigureTable *>(QStringLiteral("TaulukkoPaatokset"));
        QVERIFY(!decisions->isColumnHidden(AnalysisView::ChanceColumn));

        // The engine from the start of the game's last two turns.
        constexpr int Open = 2;
        optimal::Position at;
        std::size_t move = 0;
        for (; std::popcount(at.filled) < game::CategoryCount - Open; ++move)
            at.apply(record[move]);
        optimal::TargetChances engine;
        QVERIFY(engine.reach(at.filled, at.upper));
        const optimal::TargetAnalysis along = optimal::analyseTarget(engine, record, target.total());
        const int lastRow = decisions->rowCount() - 1;
        QTRY_VERIFY_WITH_TIMEOUT(!decisions->text(lastRow - Open + 1, AnalysisView::ChanceColumn).isEmpty(), TableWait);
        int compared = 0;
        for (std::size_t index = 0; index < along.decisions.size(); ++index) {
            if (!along.decisions[index])
                continue;
            QCOMPARE(decisions->text(static_cast<int>(index) + 1, AnalysisView::ChanceColumn), choicedisplay::chance(along.decisions[index]->chosen));
            ++compared;
        }
        QCOMPARE(compared, Open);
        QVERIFY(analysis->findChild<QLabel *>(QStringLiteral("LabelYhteenveto"))->text().contains(aimWords(target)));

        // Turned off, the target leaves the analysis.
        target.setOn(false);
        QVERIFY(decisions->isColumnHidden(AnalysisView::ChanceColumn));
    }

    // Three games: the figures, the list, a past game's analysis and the
    // export, through the window.
    void theStatisticsWindow()
    {
        GameWindow game;
        std::vector<int> totals;
        for (const auto &chance : {std::array{1, 1, 2, 2, 3}, std::array{6, 6, 6, 6, 5}, std::array{3, 3, 4, 4, 4}}) {
            QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
            game.playGame({chance[0], chance[1], chance[2], chance[3], chance[4]});
            totals.push_back(game.engine().total());
        }
        StatisticsWindow *statistics = openStatistics(game);
        QVERIFY(statistics);
        QVERIFY(everyGameAnalysed(statistics, historyFile(game)));
        QCOMPARE(figure(statistics, "LukuPelit"), QStringLiteral("3"));
        QCOMPARE(figure(statistics, "LukuParas"), QString::number(*std::max_element(totals.begin(), totals.end())));
        std::vector<int> sorted = totals;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(figure(statistics, "LukuMediaani"), QString::number(sorted[1]));

        // Each game's luck: its total less the start's expected total, with
        // the points it gave away added back.
        const auto *luck = statistics->findChild<SeriesChart *>(QStringLiteral("KuvaTuuri"));
        QTRY_COMPARE(luck->values().size(), std::size_t(3));
        for (std::size_t index = 0; index < 3; ++index) {
            const QString row = QStringLiteral("FROM games WHERE id = %1").arg(index + 1);
            const double givenAway = peek(historyFile(game), QStringLiteral("SELECT given_away ") + row).toDouble();
            QVERIFY(std::abs(luck->values()[index] - (totals[index] - 248.4399893779 + givenAway)) < 1e-3);
        }
        QVERIFY(QStringLiteral("+−±").contains(figure(statistics, "LukuTuuri").front()));
        QCOMPARE(figure(statistics, "LukuYatzy"), QStringLiteral("100,0\u00a0% peleistä")); // five ones every turn
        auto *means = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoLuokat"));
        QCOMPARE(means->text(14, 0), QStringLiteral("Yatzy"));
        QCOMPARE(means->text(14, 1), QStringLiteral("50,00"));
        // Beside each mean, the optimal player's, and how far from it.
        const QLocale finnish(QLocale::Finnish, QLocale::Finland);
        QTRY_COMPARE(means->text(14, 2), finnish.toString(optimalTotals_->categoryMeans[14], 'f', 2));
        QVERIFY(optimalTotals_->categoryMeans[14] > 10 && optimalTotals_->categoryMeans[14] < 30);
        QCOMPARE(means->value(14, 3).value_or(-1), 50 - optimalTotals_->categoryMeans[14]);

        // Where the points went: category by category, and in all the
        // points given away per game.
        auto *givenAway = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoAnnettuPois"));
        QCOMPARE(givenAway->rowCount(), 16);
        QCOMPARE(givenAway->text(15, 0), QStringLiteral("Yhteensä"));
        const double meanGivenAway = peek(historyFile(game), QStringLiteral("SELECT AVG(given_away) FROM games")).toDouble();
        QVERIFY(std::abs(givenAway->value(15, 4).value_or(-1) - meanGivenAway) < 1e-3);
        double byCategory = 0.0;
        for (int category = 0; category < 15; ++category)
            byCategory += givenAway->value(category, 4).value_or(-1);
        QVERIFY(std::abs(byCategory - meanGivenAway) < 1e-3);
        QCOMPARE(statistics->findChild<QLabel *>(QStringLiteral("LabelAnnettuPois"))->text(),
                 QStringLiteral("Mihin pisteet menivät: annettu pois pelissä keskimäärin, 3 analysoidusta pelistä"));

        // Every figure of a picture is also in a table or in the list.
        const auto *histogram = statistics->findChild<HistogramChart *>();
        auto *bins = statistics->findChild<FigureTable *>(QStringLiteral("TaulukkoJakauma"));
        QCOMPARE(bins->rowCount(), int(histogram->counts().size()));
        for (int bin = 0; bin < bins->rowCount(); ++bin)
            QCOMPARE(bins->text(bin, 1), QString::number(histogram->counts()[static_cast<std::size_t>(bin)]));
        const auto *byGame = statistics->findChild<SeriesChart *>(QStringLiteral("KuvaLoppusummat"));
        QCOMPARE(byGame->values(), std::vector<double>(totals.begin(), totals.end()));

        auto *list = statistics->findChild<QTableView *>(QStringLiteral("TaulukkoPelit"));
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, 2).data().toString(), QString::number(totals.back()));
        // Where each game stands among the optimal player's games.
        constexpr int StandingColumn = 7;
        QStringList headers;
        for (int column = 0; column < list->model()->columnCount(); ++column)
            headers << list->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{QStringLiteral("Nro"), QStringLiteral("Päättyi"), QStringLiteral("Loppusumma"), QStringLiteral("Annettu pois"),
                                       QStringLiteral("Päätöstä kohden"), QStringLiteral("Tuuri"), QStringLiteral("Avustettu"), QStringLiteral("Persentiili")}));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->model()->index(row, StandingColumn).data().toString(),
                     QStringLiteral("%1\u00a0%").arg(std::floor(100 * optimalTotals_->shareBelow(totals[std::size_t(2 - row)]) + 1e-9)));

        list->setCurrentIndex(list->model()->index(0, 1));
        QTest::keyClick(list, Qt::Key_Return);
        auto *analysis = game.form().findChild<QWidget *>(QStringLiteral("PelinAnalyysi"));
        QVERIFY(analysis && analysis->isVisible());
        auto *decisions = analysis->findChild<FigureTable *>(QStringLiteral("TaulukkoPaatokset"));
        QCOMPARE(decisions->rowCount(), 16);
        QCOMPARE(decisions->text(15, AnalysisView::TotalColumn), QStringLiteral("%1,00").arg(totals.back()));

        // The next game opens in the same page of the column, the window
        // inside the screen, named by its number; a first click on the
        // cost's header sorts the costliest decisions first; Esc closes the
        // column.
        list->setCurrentIndex(list->model()->index(1, 1));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(game.form().findChildren<QWidget *>(QStringLiteral("PelinAnalyysi")).size(), 1);
        QVERIFY(analysis->isVisible());
        QVERIFY(analysis->screen()->availableGeometry().contains(analysis->window()->frameGeometry()));
        QVERIFY2(analysis->windowTitle().startsWith(QStringLiteral("Pelin analyysi – peli %1, päättyi ").arg(list->model()->index(1, 0).data().toString())),
                 qPrintable(analysis->windowTitle()));
        constexpr int CostColumn = AnalysisView::CostColumn;
        constexpr int RankColumn = AnalysisView::MarkColumn;
        QTest::mouseClick(decisions->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(decisions->columnViewportPosition(CostColumn) + 5, decisions->horizontalHeader()->height() / 2));
        std::vector<double> costs;
        for (int row = 0; row < decisions->rowCount(); ++row) {
            if (const std::optional<double> cost = decisions->value(row, CostColumn))
                costs.push_back(*cost);
        }
        QCOMPARE(costs.size(), std::size_t(15));
        QVERIFY(std::ranges::is_sorted(costs, std::greater<>()));
        QVERIFY(costs.front() != costs.back());
        QApplication::setActiveWindow(analysis);
        QTest::keyClick(analysis, Qt::Key_Escape);
        QVERIFY(!analysis->isVisible());

        // Opened again for another game, still sorted by cost, it shows that
        // game alone: the start's row holds no decision, and each rank is
        // given once.
        list->setCurrentIndex(list->model()->index(2, 1));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(analysis->isVisible());
        QStringList ranks;
        for (int row = 0; row < decisions->rowCount(); ++row) {
            if (decisions->value(row, 0) == 0.0) {
                for (const int column : {1, 3, CostColumn, RankColumn})
                    QCOMPARE(decisions->text(row, column), QString());
            }
            if (!decisions->text(row, RankColumn).isEmpty())
                ranks << decisions->text(row, RankColumn);
        }
        QCOMPARE(QSet<QString>(ranks.begin(), ranks.end()).size(), ranks.size());
        QTest::keyClick(analysis, Qt::Key_Escape);

        const QString exported = game.configFolder() + QStringLiteral("/pelit.csv");
        game.answerNextDialog([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            // Finnish, whatever the system's language (the test runs under C.UTF-8).
            QCOMPARE(files->labelText(QFileDialog::FileName), QStringLiteral("Tiedosto&nimi:"));
            QCOMPARE(files->labelText(QFileDialog::Accept), QStringLiteral("&Tallenna"));
            QCOMPARE(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("jouluk."));
            // It lists a folder as a folder, in Finnish too, and opens in the
            // documents folder, or the home folder where there is none.
            QCOMPARE(files->iconProvider()->type(QFileInfo(QDir::homePath())), QStringLiteral("Kansio"));
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QCOMPARE(files->directory().absolutePath(), QDir(documents).exists() ? QDir(documents).absolutePath() : QDir::home().absolutePath());
            files->selectFile(exported);
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::mouseClick(statistics->findChild<QPushButton *>(QStringLiteral("ButtonVie")), Qt::LeftButton);
        QTRY_COMPARE(figure(statistics, "LabelVienti"), QStringLiteral("Pelit vietiin tiedostoon %1.").arg(QDir::toNativeSeparators(exported)));
        QFile csv(exported);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + 3 + 1);
        QVERIFY(lines[0].startsWith("Nro,Päättyi (UTC),Loppusumma,Avustettu,Annettu pois,Päätöksiä,Tuuri,Annettu pois luokittain,Ykköset,"));
        QVERIFY(lines[0].endsWith(",Bonus,Pelin kulku\r"));
        QCOMPARE(lines[3].split(',').at(2), QByteArray::number(totals.back()));
        QVERIFY(lines[4].isEmpty());
    }

private:
    std::optional<optimal::TotalDistribution> optimalTotals_;
};

SILMURI_TEST_MAIN(StatisticsTest)
#include "statistics_test.moc"

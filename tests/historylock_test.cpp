// SPDX-License-Identifier: GPL-3.0-or-later
// The history held by another program across a game's last recording: the
// window answers throughout, and the game waits, in a file too, until it is
// stored once the lock is gone; or, when the game is closed meanwhile, at
// its next start. Each row waits out a real lock of five seconds, so the
// rows run apart from the other tests, in parallel with them.

#include "game/sheetrows.h"
#include "gamewindow.h"
#include "historypeek.h"
#include "history/gamehistory.h"
#include "history/pendinggames.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The longest time the event loop went without running a timer due every
// few milliseconds: the longest the window left input unanswered.
class UnansweredMoments : public QObject {
public:
    UnansweredMoments()
    {
        connect(&tick_, &QTimer::timeout, this, [this] { longest_ = std::max(longest_, clock_.restart()); });
        tick_.start(5);
        clock_.start();
    }
    qint64 longest() const { return longest_; }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Every category of a game but the last, Yatzy, recorded.
void playAllButTheLast(GameWindow &game)
{
    for (int category = 0; game::rowOf(category) != game::Row::Yatzy; ++category) {
        game.throwDice({1, 1, 1, 1, 1});
        game.pressScore(game::rowOf(category));
    }
}

QStringList waitingFiles(const QString &history)
{
    return QDir(history::PendingGames::folderOf(history)).entryList(QDir::Files);
}

} // namespace

class HistoryLockTest : public QObject {
    Q_OBJECT

private slots:
    // Another program holds the history's file with BEGIN EXCLUSIVE for 5 s
    // across a game's last recording: the window answers throughout, and the
    // game waits, in a file too, until it is stored once the lock is gone;
    // or, when the game is closed meanwhile, at its next start.
    void aLockedHistoryLosesNoGameAndHoldsNoInput_data()
    {
        QTest::addColumn<bool>("inUse"); // false: the other program makes the file
        QTest::addColumn<bool>("closed");
        QTest::addRow("a history in use") << true << false;
        QTest::addRow("a file being made") << false << false;
        QTest::addRow("closed during the lock") << true << true;
    }

    void aLockedHistoryLosesNoGameAndHoldsNoInput()
    {
        QFETCH(bool, inUse);
        QFETCH(bool, closed);
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/silmuri/games.sqlite");
        auto game = std::make_unique<GameWindow>(folder.path(), folder.path());
        if (inUse) {
            game->playGame({6, 6, 6, 5, 5});
            QTest::mouseClick(static_cast<QWidget *>(game->buttonUusi()), Qt::LeftButton);
        }
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        playAllButTheLast(*game);

        QProcess locker;
        locker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/history_locker"), {file, QStringLiteral("5000")});
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));
        UnansweredMoments moments;
        game->throwDice({1, 1, 1, 1, 1});
        game->pressScore(game::Row::Yatzy);
        QVERIFY(game->engine().isOver());
        QCOMPARE(waitingFiles(file).size(), 1);
        if (closed) {
            game.reset();
        } else {
            QTest::mouseClick(static_cast<QWidget *>(game->buttonUusi()), Qt::LeftButton);
            game->throwDice({2, 2, 3, 3, 4});
            QCOMPARE(game->engine().throwsMade(), 1);
        }
        QVERIFY(locker.state() == QProcess::Running);
        QVERIFY(locker.waitForFinished(15000));
        QCOMPARE(locker.exitCode(), 0);
        qInfo("The longest unanswered moment during the lock: %lld ms", moments.longest());
        QVERIFY2(moments.longest() < 1000, qPrintable(QString::number(moments.longest())));

        if (closed)
            game = std::make_unique<GameWindow>(folder.path(), folder.path());
        QTRY_VERIFY_WITH_TIMEOUT(waitingFiles(file).isEmpty(), 5000);
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), inUse ? 2 : 1);
        QCOMPARE(peek(file, QStringLiteral("SELECT yatzy FROM games ORDER BY id DESC")).toInt(), 50);
    }

    // A history of an earlier version that another program holds at the
    // start cannot be brought up to date yet: a game finished meanwhile
    // waits, in a file too, and the step is taken, and the game stored once,
    // when the lock is gone.
    void aHistoryHeldAtTheStartIsBroughtUpToDateAfterTheLock()
    {
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/silmuri/games.sqlite");
        {
            GameWindow before(folder.path(), folder.path());
            before.playGame({6, 6, 6, 5, 5});
        }
        QVERIFY(peek(file, QStringLiteral("PRAGMA user_version = 8")).isNull());
        QCOMPARE(peek(file, QStringLiteral("PRAGMA user_version")).toInt(), 8);

        QProcess locker;
        locker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/history_locker"), {file, QStringLiteral("5000")});
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));
        GameWindow game(folder.path(), folder.path());
        game.playGame({1, 1, 1, 1, 1});
        QVERIFY(game.engine().isOver());
        QCOMPARE(waitingFiles(file).size(), 1);
        QVERIFY(locker.state() == QProcess::Running);
        QVERIFY(locker.waitForFinished(15000));
        QCOMPARE(locker.exitCode(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(waitingFiles(file).isEmpty(), 5000);
        QCOMPARE(peek(file, QStringLiteral("PRAGMA user_version")).toInt(), history::GameHistory::SchemaVersion);
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2);
    }

    // A game that ends while another program holds the history, with its
    // waiting folder unwritable (a file in its place), is kept in the second
    // folder and stored at the next start; with no folder to keep it in,
    // the close says that it would be lost, lets the player wait, and stores
    // it once the lock is gone.
    void aGameNoFolderKeepsIsNotLostWithoutAWord_data()
    {
        QTest::addColumn<bool>("secondFolder");
        QTest::addRow("kept in the second folder") << true;
        QTest::addRow("no folder to keep it in") << false;
    }

    void aGameNoFolderKeepsIsNotLostWithoutAWord()
    {
        QFETCH(bool, secondFolder);
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/silmuri/games.sqlite");
        auto game = std::make_unique<GameWindow>(folder.path(), folder.path());
        game->playGame({6, 6, 6, 5, 5});
        QTest::mouseClick(static_cast<QWidget *>(game->buttonUusi()), Qt::LeftButton);
        const auto putFileAt = [](const QString &path) {
            QFile inTheWay(path);
            return QDir().mkpath(QFileInfo(path).absolutePath()) && inTheWay.open(QIODevice::WriteOnly) && inTheWay.write("ei kansio\n") > 0;
        };
        QVERIFY(putFileAt(history::PendingGames::folderOf(file)));
        if (!secondFolder)
            QVERIFY(putFileAt(QFileInfo(history::PendingGames::secondFolderOf(file)).absolutePath()));
        playAllButTheLast(*game);

        QProcess locker;
        locker.start(QCoreApplication::applicationDirPath() + QStringLiteral("/history_locker"), {file, QStringLiteral("5000")});
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));
        game->throwDice({1, 1, 1, 1, 1});
        game->pressScore(game::Row::Yatzy);
        QVERIFY(game->engine().isOver());
        const QStringList kept = QDir(history::PendingGames::secondFolderOf(file)).entryList(QDir::Files);
        QCOMPARE(kept.size(), secondFolder ? 1 : 0);
        if (secondFolder) {
            QVERIFY(game->form().close());
            game.reset();
        } else {
            SeenBox seen;
            game->answerNextDialog([&](QDialog *box) { seen = GameWindow::press(box, QStringLiteral("&Odota")); });
            QVERIFY(!game->form().close());
            QVERIFY2(seen.text.contains(QStringLiteral("Tallentamatta on yksi päättynyt peli.")), qPrintable(seen.text));
            QVERIFY2(seen.text.contains(QStringLiteral("lukittuna")), qPrintable(seen.text));
            QVERIFY(game->form().isVisible());
        }
        QVERIFY(locker.state() == QProcess::Running);
        QVERIFY(locker.waitForFinished(15000));
        QCOMPARE(locker.exitCode(), 0);

        if (secondFolder) {
            game = std::make_unique<GameWindow>(folder.path(), folder.path());
            QTRY_VERIFY_WITH_TIMEOUT(QDir(history::PendingGames::secondFolderOf(file)).entryList(QDir::Files).isEmpty(), 5000);
        } else {
            QVERIFY(game->form().close());
        }
        QCOMPARE(peek(file, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2);
        QCOMPARE(peek(file, QStringLiteral("SELECT yatzy FROM games ORDER BY id DESC")).toInt(), 50);
    }
};

SILMURI_TEST_MAIN(HistoryLockTest)
#include "historylock_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The target's table short of memory: the table fails once and for all, and
// the game, in a process of its own (target_player) whose address space is
// bounded, goes on without it.

#include "files/userfolders.h"
#include "oneprocessor.h"
#include "play/settings.h"
#include "smalladdressspace.h"
#include "solver/targettable.h"
#include "ui/advisor/advisorwindow.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

constexpr int Wait = 120000; // milliseconds
// Megabytes of address space for the game beyond what it has taken: enough
// for the window and its threads, not for the target's table.
constexpr int PlayerRoom = 32;

// What the player said, key by key.
QMap<QByteArray, QString> toldBy(QProcess &player)
{
    QMap<QByteArray, QString> told;
    for (const QByteArray &line : player.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            told.insert(line.left(space), QString::fromUtf8(line.mid(space + 1)));
    }
    return told;
}

// The settings' file in the folder the player had as its configuration
// folder.
QString settingsFileIn(const QString &folder)
{
    return folder + play::Settings::defaultFile().mid(files::userConfigFolder().size());
}

} // namespace

class TargetMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // With no room for its worker, or for the work, the table tells so once;
    // its chances stay unknown and it is never complete. On one processor,
    // the work has no helper threads; on every processor, what a helper
    // thread ran short of ends the work as well.
    void theTableFailsShortOfMemory_data()
    {
        QTest::addColumn<int>("room"); // megabytes beyond what the test has taken
        QTest::addColumn<bool>("threadRefused"); // and Qt says so
        QTest::addColumn<bool>("onOneProcessor");
        QTest::addRow("no room for the worker") << 1 << true << true;
        QTest::addRow("no room for the work") << 16 << false << true;
        QTest::addRow("no room for the work, on every processor") << 16 << false << false;
    }

    void theTableFailsShortOfMemory()
    {
        QFETCH(int, room);
        QFETCH(bool, threadRefused);
        QFETCH(bool, onOneProcessor);
        std::optional<OneProcessor> one;
        if (onOneProcessor) {
            one.emplace();
            QVERIFY(one->isSet());
        }
        const QTemporaryDir cache;
        optimal::TargetTable table(cache.filePath(QStringLiteral("target-chances")));
        QSignalSpy failed(&table, &optimal::TargetTable::failed);
        QSignalSpy ready(&table, &optimal::TargetTable::ready);
        if (threadRefused)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^QThread::start: Thread creation error")));
        {
            const SmallAddressSpace small(static_cast<rlim_t>(room));
            QVERIFY(small.isSet());
            table.request(0, 0);
            QVERIFY(failed.wait(Wait));
        }
        table.request(0, 0);
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 1);
        QVERIFY(ready.isEmpty());
        QVERIFY(!table.complete());
        QVERIFY(!table.chances().known(0, 0));
    }

    // With room for the window but not for the table, the advisor says so
    // under the target and turns the target off for the run; the game goes
    // on with its throw and scores kept, and the settings keep the target
    // on for the next run. On one processor: with the table's threads on
    // every one, the last of the room may go while Qt's painting starts a
    // thread of its own, which Qt waits for without end.
    void theGameGoesOnWithoutTheTarget()
    {
        const QTemporaryDir folder;
        QProcess player;
        player.start(QCoreApplication::applicationDirPath() + QStringLiteral("/target_player"), {folder.path(), QString::number(PlayerRoom)});
        QVERIFY(player.waitForStarted());
        QVERIFY(player.waitForFinished(Wait));
        QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0, player.readAllStandardError().constData());

        const QMap<QByteArray, QString> told = toldBy(player);
        QCOMPARE(told.value("note"), AdvisorWindow::TargetShortOfMemory);
        QCOMPARE(told.value("ticked"), QStringLiteral("0"));
        QCOMPARE(told.value("kuutoset"), QString::number(5 * 6));
        QCOMPARE(told.value("viitoset"), QString::number(5 * 5));
        QVERIFY(play::Settings(settingsFileIn(folder.path())).targetOn());
    }
};

QTEST_MAIN(TargetMemoryTest)
#include "targetmemory_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's table in the user's cache folder: worked out in a worker
// thread while the event loop goes on, kept in its file, read back from it
// next time, and worked out again when the file is damaged.

#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"
#include "testtables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Worked out from scratch under the sanitizers, the table takes a while.
constexpr int Patience = 240'000; // milliseconds

} // namespace

class SolverTableTest : public QObject {
    Q_OBJECT

private slots:
    void itLiesInTheCacheFolder()
    {
        const QByteArray old = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/tmp/valimuisti");
        const QString file = optimal::SolverTable::defaultFile();
        qputenv("XDG_CACHE_HOME", old);
        QCOMPARE(file, QStringLiteral("/tmp/valimuisti/silmuri/solver-table"));
    }

    void aDamagedFileIsWorkedOutAgainThenRead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("silmuri/solver-table"));
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("silmuri"))));
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("SILMURI-TABLE, but cut short") > 0);
        damaged.close();

        optimal::SolverTable first(path);
        QSignalSpy progress(&first, &optimal::SolverTable::progress);
        QSignalSpy ready(&first, &optimal::SolverTable::ready);
        QVERIFY(!first.solver());
        first.request();
        QVERIFY(!first.solver());
        QVERIFY(ready.wait(Patience));
        QVERIFY(first.solver());
        QVERIFY(!first.fromFile());
        QVERIFY(progress.size() > 1);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QVERIFY(std::abs(first.solver()->startValue() - 248.4399893779) < 1e-6);
        QVERIFY(QFileInfo(path).size() > 8'000'000);

        optimal::SolverTable second(path);
        QSignalSpy secondReady(&second, &optimal::SolverTable::ready);
        second.request();
        QVERIFY(secondReady.wait(Patience));
        QVERIFY(second.fromFile());
        QCOMPARE(second.solver()->startValue(), first.solver()->startValue());
    }

    // Ending the program while the table is being worked out stops the work
    // and writes nothing; the next start works it out again.
    void aTableLeftUnfinishedIsNotWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solver-table"));
        {
            optimal::SolverTable table(path);
            QSignalSpy progress(&table, &optimal::SolverTable::progress);
            table.request();
            QVERIFY(progress.wait(Patience));
            QVERIFY(!table.solver());
            QVERIFY(!QFileInfo::exists(path));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    // The optimal player's totals are played once the table is at hand,
    // kept beside it and read back the next time. A damaged file, or one
    // with figures that no games give, is not trusted: the games are played
    // again. A stop while they are played writes nothing.
    void theOptimalPlayersTotalsAreKeptBesideTheTable()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solver-table"));
        const QString kept = optimal::OptimalTotals::fileBeside(path);
        QCOMPARE(kept, folder.filePath(QStringLiteral("optimal-totals")));
        QVERIFY(QFile::copy(testtables::tableFile(), path));
        optimal::SolverTable table(path);
        QSignalSpy tableReady(&table, &optimal::SolverTable::ready);
        table.request();
        QVERIFY(tableReady.wait(Patience));
        QVERIFY(table.fromFile());

        const auto played = [&](long games) {
            optimal::OptimalTotals totals(table, kept, games);
            QSignalSpy ready(&totals, &optimal::OptimalTotals::ready);
            return ready.wait(Patience) ? std::optional(*totals.totals()) : std::nullopt;
        };
        const std::optional<optimal::TotalDistribution> first = played(300);
        QVERIFY(first);
        QCOMPARE(first->games, 300L);
        QVERIFY(QFileInfo::exists(kept));
        // Asked for more, the kept ones come back as they were.
        const std::optional<optimal::TotalDistribution> again = played(400);
        QVERIFY(again);
        QCOMPARE(again->games, 300L);
        QCOMPARE(again->shares, first->shares);
        QCOMPARE(again->categoryMeans, first->categoryMeans);
        QCOMPARE(again->bonusRate, first->bonusRate);

        QFile damaged(kept);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.seek(100));
        QVERIFY(damaged.write("?") == 1);
        damaged.close();
        QVERIFY(!optimal::OptimalTotals::readFile(kept, *table.solver()));
        const std::optional<optimal::TotalDistribution> replayed = played(200);
        QVERIFY(replayed);
        QCOMPARE(replayed->games, 200L);

        // A file whose checksum holds but whose figures no games can give
        // is not trusted either.
        optimal::TotalDistribution impossible = *replayed;
        impossible.shares[200] = std::nan("");
        QVERIFY(optimal::OptimalTotals::writeFile(kept, *table.solver(), impossible));
        QVERIFY(!optimal::OptimalTotals::readFile(kept, *table.solver()));
        impossible = *replayed;
        impossible.shares[100] += 0.5;
        QVERIFY(optimal::OptimalTotals::writeFile(kept, *table.solver(), impossible));
        QVERIFY(!optimal::OptimalTotals::readFile(kept, *table.solver()));
        // Each category's mean within what that category scores.
        impossible = *replayed;
        impossible.categoryMeans.front() = game::ScoreSheet::highestIn(game::rowOf(0)) + 1;
        QVERIFY(impossible.categoryMeans.front() <= game::ScoreSheet::MostInOneCategory);
        QVERIFY(optimal::OptimalTotals::writeFile(kept, *table.solver(), impossible));
        QVERIFY(!optimal::OptimalTotals::readFile(kept, *table.solver()));
        QVERIFY(optimal::OptimalTotals::writeFile(kept, *table.solver(), *replayed));
        QVERIFY(optimal::OptimalTotals::readFile(kept, *table.solver()));

        QVERIFY(QFile::remove(kept));
        {
            optimal::OptimalTotals stopped(table, kept, 100'000'000);
            QTest::qWait(50);
        }
        QVERIFY(!QFileInfo::exists(kept));
    }
};

QTEST_GUILESS_MAIN(SolverTableTest)
#include "solvertable_test.moc"

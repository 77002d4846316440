// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a target's chances kept between runs: written whole or not
// at all, read back only when whole and made under these rules, and never
// trusted otherwise.

#include "smallfilesystem.h"
#include "solver/checksum.h"
#include "solver/targettable.h"
#include "targetlayers.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

using Chances = optimal::TargetChances;
using Filled = Chances::Filled;
constexpr Filled AllFilled = optimal::TargetRules::AllFilled;
constexpr auto Compact = Chances::Form::Compact;

// The layers known whole in the tables the tests keep: two categories open
// at most, and three for a second, larger table.
constexpr int Open = 2;

std::unique_ptr<Chances> tableWithOpen(int open)
{
    auto chances = std::make_unique<Chances>(2, Compact);
    knowLayersWhole(*chances, open);
    return chances;
}

// A state with one more category open than the tables keep whole.
Filled oneMoreOpen()
{
    return AllFilled & ~Filled{0b111};
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's checksum made right again after a change, as a file written
// whole by another version or under other rules would have it.
void sumAgain(QByteArray &bytes)
{
    optimal::Checksum checksum;
    checksum.add(bytes.constData(), static_cast<std::size_t>(bytes.size()) - sizeof(std::uint64_t));
    const std::uint64_t sum = checksum.value();
    std::memcpy(bytes.data() + bytes.size() - qsizetype(sizeof sum), &sum, sizeof sum);
}

// Where the header keeps its words, and the first band.
constexpr int FormatAt = 16;
constexpr int RulesAt = 24;
constexpr int FirstBandLengthAt = 48 + 8;

using Change = std::function<void(QByteArray &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TargetFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        table_ = tableWithOpen(Open);
        QVERIFY(table_->writeFile(file()));
    }

    // The layers known whole are kept, and read back as they were; a layer
    // known in part is not kept.
    void theFileKeepsTheLayersKnownWhole()
    {
        auto chances = tableWithOpen(Open);
        QVERIFY(chances->reach(oneMoreOpen(), 0));
        const QString path = folder_.filePath(QStringLiteral("whole"));
        QVERIFY(chances->writeFile(path));
        Chances read(1, Compact);
        QVERIFY(read.readFile(path));
        QCOMPARE(read.statesKnownWhole(), table_->statesKnownWhole());
        QVERIFY(!read.known(oneMoreOpen(), 0));
        const optimal::TargetRules rules;
        const optimal::TargetStates states(rules);
        for (std::uint32_t place = 0; place < read.statesKnownWhole(); ++place) {
            const auto [filled, upper] = states.stateAt(place);
            QVERIFY(read.known(filled, upper));
            for (int need = 0; need <= read.mostToCome(filled, upper) + 1; ++need)
                QCOMPARE(read.atTurnStart(filled, upper, need), chances->atTurnStart(filled, upper, need));
        }
        QVERIFY(!read.readFile(path));
    }

    // A file that is damaged, cut short, longer, foreign, of an older
    // format or made under other rules is not read, and nothing of it is
    // known; the work done again replaces it.
    void aFileNotWholeOrNotOursIsNotRead_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addRow("cut short by a byte") << Change([](QByteArray &bytes) { bytes.chop(1); });
        QTest::addRow("cut in half") << Change([](QByteArray &bytes) { bytes.truncate(bytes.size() / 2); });
        QTest::addRow("a byte longer") << Change([](QByteArray &bytes) { bytes.append('\0'); });
        QTest::addRow("a share damaged") << Change([](QByteArray &bytes) { bytes[bytes.size() - 20] = char(bytes[bytes.size() - 20] ^ 0x10); });
        QTest::addRow("empty") << Change([](QByteArray &bytes) { bytes.clear(); });
        QTest::addRow("foreign") << Change([](QByteArray &bytes) { bytes = QByteArray("[Parhaat]\nnimi1=Pelaaja\n").repeated(100); });
        QTest::addRow("an older format") << Change([](QByteArray &bytes) {
            bytes[FormatAt] = char(bytes[FormatAt] - 1);
            sumAgain(bytes);
        });
        QTest::addRow("other rules") << Change([](QByteArray &bytes) {
            bytes[RulesAt] = char(bytes[RulesAt] ^ 1);
            sumAgain(bytes);
        });
        QTest::addRow("a band beyond its state's most") << Change([](QByteArray &bytes) {
            bytes[FirstBandLengthAt] = char(0x7f);
            sumAgain(bytes);
        });
    }

    void aFileNotWholeOrNotOursIsNotRead()
    {
        QFETCH(Change, change);
        const QString path = folder_.filePath(QStringLiteral("changed"));
        QByteArray bytes = bytesOf(file());
        change(bytes);
        writeBytes(path, bytes);
        Chances read(1, Compact);
        QVERIFY(!read.readFile(path));
        QVERIFY(!read.known(AllFilled, 0));
        QCOMPARE(read.shareKnown(), 0.0);
        knowLayersWhole(read, Open);
        QVERIFY(read.writeFile(path));
        QCOMPARE(bytesOf(path), bytesOf(file()));
    }

    // Only a regular file is read: a FIFO in the file's place would block.
    void aFifoIsNotRead()
    {
        const QString path = folder_.filePath(QStringLiteral("fifo"));
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {path}), 0);
        Chances read(1, Compact);
        QVERIFY(!read.readFile(path));
    }

    // A write that fails leaves the file as it was: on a full disk, and
    // where the cache folder cannot be made.
    void aWriteThatFailsLeavesTheFileAsItWas()
    {
        const QString small = folder_.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(small));
        SmallFileSystem disk(small, QStringLiteral("1m"));
        const QString path = small + QStringLiteral("/target-chances");
        const QByteArray kept = bytesOf(file());
        writeBytes(path, kept);
        disk.leaveRoom(kept.size() / 2);
        const auto larger = tableWithOpen(Open + 1);
        QVERIFY(!larger->writeFile(path));
        QCOMPARE(bytesOf(path), kept);
        disk.makeRoom();

        const QString blocked = folder_.filePath(QStringLiteral("not-a-folder"));
        writeBytes(blocked, "a file where the cache folder would be");
        QVERIFY(!table_->writeFile(blocked + QStringLiteral("/silmuri/target-chances")));
    }

    // Two copies of the game keeping their tables at once leave the file of
    // one or the other whole.
    void twoCopiesWritingAtOnceLeaveOneWholeFile()
    {
        const QString path = folder_.filePath(QStringLiteral("shared"));
        const auto larger = tableWithOpen(Open + 1);
        std::jthread other([&] {
            for (int round = 0; round < 20; ++round)
                larger->writeFile(path);
        });
        for (int round = 0; round < 20; ++round)
            table_->writeFile(path);
        other.join();
        Chances read(1, Compact);
        QVERIFY(read.readFile(path));
        QVERIFY(read.statesKnownWhole() == table_->statesKnownWhole() || read.statesKnownWhole() == larger->statesKnownWhole());
    }

    // A copy killed while it writes leaves the file it had written whole,
    // and nothing else beside it.
    void aKillWhileWritingLeavesTheFileWhole()
    {
        const QTemporaryDir cache;
        const QString path = cache.filePath(QStringLiteral("target-chances"));
        QProcess writer;
        writer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/target_writer"), {path, QString::number(Open + 1)});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(60'000));
        QTest::qWait(150);
        writer.kill();
        QVERIFY(writer.waitForFinished());
        Chances read(1, Compact);
        QVERIFY(read.readFile(path));
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("target-chances")});
    }

    // A table kept whole is read at the next start and shows no work; one
    // worked out shows its work rising from nothing to the whole, in steps.
    void theProgressRisesInStepsAndATableReadShowsNone()
    {
        const optimal::TargetFrom from{AllFilled & ~Filled{0b1111111}, 0};
        const QString path = folder_.filePath(QStringLiteral("from-seven-open"));
        {
            optimal::TargetTable table(path, from);
            QSignalSpy progress(&table, &optimal::TargetTable::progress);
            QSignalSpy ready(&table, &optimal::TargetTable::ready);
            table.request(from.filled, from.upperPoints);
            QVERIFY(ready.wait(240'000));
            QVERIFY(table.complete());
            QVERIFY(progress.size() >= 10);
            QVERIFY(progress.first().at(0).toInt() < 10);
            for (qsizetype told = 1; told < progress.size(); ++told)
                QVERIFY(progress.at(told - 1).at(0).toInt() <= progress.at(told).at(0).toInt());
            QCOMPARE(progress.last().at(0).toInt(), 99);
        }
        optimal::TargetTable again(path, from);
        QSignalSpy progress(&again, &optimal::TargetTable::progress);
        QSignalSpy ready(&again, &optimal::TargetTable::ready);
        again.request(from.filled, from.upperPoints);
        QVERIFY(ready.wait(60'000));
        QVERIFY(again.complete());
        QVERIFY(!again.working());
        QVERIFY(progress.isEmpty());
    }

private:
    QString file() const { return folder_.filePath(QStringLiteral("target-chances")); }

    QTemporaryDir folder_;
    std::unique_ptr<Chances> table_;
};

QTEST_GUILESS_MAIN(TargetFileTest)
#include "targetfile_test.moc"

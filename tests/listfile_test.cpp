// SPDX-License-Identifier: GPL-3.0-or-later
// The best-results file on real file systems: a full disk, paths that name
// no regular file, links, two copies of the game saving at once, long values
// and where the file lies.

#include "filebytes.h"
#include "results/bestresultsfile.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using results::BestResults;
using results::BestResultsFile;

namespace {

// A list of a hundred rows with long names: about 8 KB.
QByteArray fullList()
{
    // Each row takes 77 to 79 bytes, so the whole file comes to 7810 bytes, well past the 4096
    // that the tighter of the full-disk cases leaves.
    QByteArray file = "[Silmuri Parhaat]\n";
    // Results fall from 299 at place 1 to 200 at place 100, so the list is full and already in
    // order. A new 374 goes in first and pushes the 200 out.
    for (int place = 1; place <= 100; ++place)
        file += QByteArray::number(place) + "=" + QByteArray(70, 'n') + ";" + QByteArray::number(300 - place) + "\n";
    return file;
}

// Turns the outcome of a save into text that QCOMPARE can check: the exception's message, or an
// empty string when nothing was thrown. An exception that is not a std::runtime_error passes
// through and fails the test.
QString failureOf(const BestResultsFile &file, const std::vector<results::Entry> &entries)
{
    try {
        file.save(entries);
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

// Every test that loads or saves does so in a temporary folder of its own, so the order of the
// tests does not matter. Qt Test runs a test once for each row its _data function adds.
class ListFileTest : public QObject {
    Q_OBJECT

private slots:
    // A save that runs out of room leaves the old file as it was, and says
    // so; once there is room, the same save succeeds.
    void aFullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addRow("no room") << qint64(0);
        QTest::addRow("4 KiB for an 8 KB list") << qint64(4096);
    }

    void aFullDiskLeavesTheOldFile()
    {
        QFETCH(qint64, room);
        QTemporaryDir folder;
        const QString path = folder.filePath(results::BestResultsFile::FileName);
        const QByteArray old = fullList();
        // Declared after the folder, so it is destroyed first, before the folder is removed. The
        // old list is written while there is still room; only then is the room cut down.
        SmallFileSystem small(folder.path());
        QVERIFY(writeAll(path, old));
        small.leaveRoom(room);
        const BestResultsFile file(path);
        QCOMPARE(failureOf(file, {{"Uusi", 374}}), QStringLiteral("Unable to write to Silmuri.ini"));
        QCOMPARE(readAll(path), old);
        // The pattern and the Hidden filter would also catch a leftover whose name begins with
        // Silmuri.ini, such as a lock file or a half-written copy.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("Silmuri.ini*")}, QDir::Files | QDir::Hidden), QStringList{"Silmuri.ini"});

        small.makeRoom();
        QCOMPARE(failureOf(file, {{"Uusi", 374}}), QString());
        QCOMPARE(file.load().row(1), (results::ListRow{"Uusi", "374"}));
        // The old row 99, with 300 - 99 = 201, has moved down to place 100. This shows that the
        // retried save started from the complete old list.
        QCOMPARE(file.load().row(100).result, "201");
    }

    // None of these is read or replaced: the list starts empty, standard
    // error says why, a save fails, and the thing itself stays as it was.
    void pathsThatNameNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("FIFO") << "fifo";
        QTest::addRow("link to a FIFO") << "link to fifo";
        QTest::addRow("link to an endless device") << "link to zero";
        QTest::addRow("link to a device that swallows writes") << "link to null";
        QTest::addRow("folder") << "folder";
        QTest::addRow("larger than any list") << "large";
    }

    void pathsThatNameNoRegularFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(results::BestResultsFile::FileName);
        // What the path leads to: a separate file for the link kinds, the path itself for the
        // others. The branches below look only at how the kind ends, so "fifo" and "link to fifo"
        // share one.
        const QString thing = kind.startsWith(QStringLiteral("link")) ? folder.filePath(QStringLiteral("kohde")) : path;
        const QByteArray thingName = QFile::encodeName(thing);
        if (kind.endsWith(QStringLiteral("fifo"))) {
            QCOMPARE(::mkfifo(thingName.constData(), 0600), 0);
        } else if (kind.endsWith(QStringLiteral("zero")) || kind.endsWith(QStringLiteral("null"))) {
            // The same device numbers as the system's own nodes, made in the
            // test's folder.
            const dev_t device = makedev(1, kind.endsWith(QStringLiteral("zero")) ? 5 : 3);
            // Making a device node needs privileges, so without them these two rows are skipped,
            // not failed.
            if (::mknod(thingName.constData(), S_IFCHR | 0600, device) != 0)
                QSKIP("Only root can make a device node.");
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkdir(thing));
        } else {
            QFile large(thing);
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.write("[Silmuri Parhaat]\n1=Iso;300\n") > 0);
            // The file starts with a valid row and is then stretched to 17 MiB. If it were read,
            // row 1 would be Iso with 300 and not the empty row expected below.
            QVERIFY(large.resize(17 * 1024 * 1024));
        }
        if (thing != path)
            QVERIFY(QFile::link(thing, path));
        // Looking with stat does not open the thing, so it cannot block on a FIFO that has no
        // writer.
        struct stat before {};
        QCOMPARE(::stat(thingName.constData(), &before), 0);

        const BestResultsFile file(path);
        // Must come before the load. Qt Test also fails the test if the expected warning never
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("parhaita tuloksia ei lueta")));
        const BestResults list = file.load();
        // Reaching this line is part of the test: a plain open of the FIFO would wait for a
        // writer, and reading the endless device would never come to an end.
        QCOMPARE(list.row(1), (results::ListRow{"-", "0"}));
        QCOMPARE(failureOf(file, {{"Uusi", 374}}), QStringLiteral("Unable to write to Silmuri.ini"));

        struct stat after {};
        QCOMPARE(::stat(thingName.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        // A new file renamed over the thing would have another inode, and a truncated one another
        // size, so these comparisons catch both ways of overwriting it.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(QFileInfo(path).isSymLink(), thing != path);
    }

    // A link to a regular file is read, and its target replaced in place.
    void aLinkToAFileIsWrittenThrough()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("oikea.ini"));
        const QString path = folder.filePath(results::BestResultsFile::FileName);
        QVERIFY(writeAll(target, "[Silmuri Parhaat]\n1=Vanha;100\n"));
        // The link's target is relative, so it is resolved from the folder the link lies in, not
        // from the working directory.
        QVERIFY(QFile::link(QStringLiteral("oikea.ini"), path));
        const BestResultsFile file(path);
        QCOMPARE(file.load().row(1), (results::ListRow{"Vanha", "100"}));
        file.save({{"Uusi", 200}});
        // Renaming a new file onto the path itself would leave a regular file here and the old
        // list in the target.
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(readAll(target).startsWith("[Silmuri Parhaat]\n1=Uusi;200\n2=Vanha;100\n3=-;0\n"));
    }

    // Copies of the game that save at the same moment keep each other's
    // results.
    void copiesSavingAtOnceKeepEveryResult()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(results::BestResultsFile::FileName);
        constexpr int Copies = 6;
        constexpr int Rounds = 4;
        for (int round = 0; round < Rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> copies;
            for (int copy = 0; copy < Copies; ++copy) {
                // Totals are distinct across all rounds: 100 to 105 in the first, 118 to 123 in
                // the last. Each result can therefore be traced to one process.
                const int total = 100 + round * Copies + copy;
                copies.push_back(std::make_unique<QProcess>());
                // start() does not wait, so the six processes overlap. The list_entrant program
                // has to lie in the same folder as this test.
                copies.back()->start(QCoreApplication::applicationDirPath() + QStringLiteral("/list_entrant"),
                                     {path, QStringLiteral("K%1").arg(total), QString::number(total)});
            }
            for (const auto &copy : copies) {
                QVERIFY(copy->waitForFinished(10000));
                QCOMPARE(copy->exitCode(), 0);
            }
        }
        const BestResults list = BestResultsFile(path).load();
        for (int place = 1; place <= Copies * Rounds; ++place) {
            // With 24 results, place 1 holds 123 and place 24 holds 100. One lost result would
            // shift every row below it and fail the comparison.
            const int total = 100 + Copies * Rounds - place;
            QCOMPARE(list.row(place), (results::ListRow{"K" + std::to_string(total), std::to_string(total)}));
        }
        QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
    }

    // The profile functions read at most 1023 characters of a value; a
    // longer one keeps its result, and its name is cut to make room.
    void longValuesKeepTheirResult_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        // The limit of 1023 less the four characters of ";312" leaves 1019 for the name.
        QTest::addRow("1100 characters") << QString(1096, 'a') + ";312" << QString(1019, 'a') << "312";
        QTest::addRow("exactly 1023") << QString(1019, 'b') + ";312" << QString(1019, 'b') << "312";
        // Characters are counted as code points: 1017 + 2 + 1 + 4 = 1024, one too many, so only
        // the x goes. Counted in UTF-16 units, the second emoji would be lost as well.
        QTest::addRow("emoji at the cut") << QString(1017, 'c') + QStringLiteral("\U0001F600\U0001F600x;312") << QString(1017, 'c') + QStringLiteral("\U0001F600\U0001F600") << "312";
        // Without a semicolon the whole value counts as the result, cut to 1023, and the name is
        // empty.
        QTest::addRow("no separator") << QString(1100, 'd') << QString() << QString(1023, 'd');
        // The last semicolon is the separator. Here ";7" takes two characters and leaves 1021 for
        // the name: "a;b;" and 1017 letters.
        QTest::addRow("semicolons in the name") << "a;b;" + QString(1100, 'e') + ";7" << "a;b;" + QString(1017, 'e') << "7";
    }

    void longValuesKeepTheirResult()
    {
        QFETCH(QString, value);
        QFETCH(QString, name);
        QFETCH(QString, result);
        QTemporaryDir folder;
        const QString path = folder.filePath(results::BestResultsFile::FileName);
        QVERIFY(writeAll(path, "[Silmuri Parhaat]\n1=" + value.toUtf8() + "\n"));
        const results::ListRow row = BestResultsFile(path).load().row(1);
        QCOMPARE(QString::fromStdString(row.name), name);
        QCOMPARE(QString::fromStdString(row.result), result);
    }

    // $XDG_CONFIG_HOME when it is absolute, and ~/.config otherwise; with no
    // $HOME, the home folder from the password database.
    void whereTheFileLies_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("path");
        const QString ownHome = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
        QTest::addRow("configuration home") << QByteArray("/tmp/asetukset") << QByteArray("/home/x") << "/tmp/asetukset/Silmuri.ini";
        QTest::addRow("relative configuration home") << QByteArray("asetukset") << QByteArray("/home/x") << "/home/x/.config/Silmuri.ini";
        // A null QByteArray stands for a variable that is not set at all.
        QTest::addRow("no configuration home") << QByteArray() << QByteArray("/home/x") << "/home/x/.config/Silmuri.ini";
        QTest::addRow("no home") << QByteArray() << QByteArray() << ownHome + "/.config/Silmuri.ini";
    }

    void whereTheFileLies()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, path);
        // qgetenv gives a null array for an unset variable, so setOrUnset can later restore that
        // state too.
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        const auto setOrUnset = [](const char *name, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        setOrUnset("XDG_CONFIG_HOME", configHome);
        setOrUnset("HOME", home);
        // The environment is put back before the comparison, because a failing QCOMPARE returns at
        // once and would leave the changed values to the rest of the process.
        const QString found = BestResultsFile::defaultPath();
        setOrUnset("XDG_CONFIG_HOME", oldConfigHome);
        setOrUnset("HOME", oldHome);
        QCOMPARE(found, path);
    }
};

// No GUI is needed, but the macro still creates the QCoreApplication that applicationDirPath()
// relies on.
QTEST_GUILESS_MAIN(ListFileTest)
#include "listfile_test.moc"

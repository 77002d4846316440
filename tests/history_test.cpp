// SPDX-License-Identifier: GPL-3.0-or-later
// The history's database on real files: the schema and a game read back,
// the record's text, damaged and unusable files, an older schema, a full
// disk, copies of the game storing at once, and the statistics of a known
// set of games.

#include "filebytes.h"
#include "game/game.h"
#include "game/recordtext.h"
#include "game/scoresheet.h"
#include "history/costtext.h"
#include "history/gamehistory.h"
#include "history/gamecolumns.h"
#include "history/gamescsv.h"
#include "history/pendinggames.h"
#include "history/practicelog.h"
#include "history/statistics.h"
#include "history/storedcosts.h"
#include "practice/fixedtest.h"
#include "scriptedfaces.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numeric>

using history::GameHistory;
using history::StoredGame;

namespace {

// In UTC and in whole seconds, so that it survives being stored as text such as
// 2026-12-16T09:30:15Z and compares equal when read back.
const QDateTime EndedAt(QDate(2026, 12, 16), QTime(9, 30, 15), Qt::UTC);

// A whole game: a turn a category in the sheet's order, each recorded after
// one throw of the faces given for it. The first turn also holds two dice
// and throws again.
game::Game playedGame(const std::vector<std::array<int, 5>> &turns)
{
    ScriptedFaces faces;
    game::Game game;
    for (int category = 0; category < game::CategoryCount; ++category) {
        // The turns given are used in rotation: with three of them, category 4 takes turn 4 % 3 =
        // 1. One entry is enough for a whole game, but the list must not be empty, as the
        // remainder by zero is undefined.
        const auto &turn = turns.at(static_cast<std::size_t>(category) % turns.size());
        faces.add({turn[0], turn[1], turn[2], turn[3], turn[4]});
        game.throwDice(faces);
        // With the first two dice held, three faces are enough for the second throw. They repeat
        // what those dice already showed, so the record gains a throw with held dice while the
        // points stay those of the faces given.
        if (category == 0) {
            game.toggle(1);
            game.toggle(2);
            faces.add({turn[2], turn[3], turn[4]});
            game.throwDice(faces);
        }
        // Categories run from 0 to 14, but the sheet has rows of sums among them, so the row
        // number has to be looked up.
        game.recordIn(game::rowOf(category));
    }
    return game;
}

StoredGame storedGame(const std::vector<std::array<int, 5>> &turns, std::optional<double> givenAway = {}, std::optional<int> decisions = {})
{
    // Without the two optional values the game counts as one that has not been analysed.
    StoredGame stored = StoredGame::of(playedGame(turns), EndedAt);
    stored.givenAway = givenAway;
    stored.decisions = decisions;
    return stored;
}

// A plain look into a database file, apart from the history's own
// connection.
class Peek {
public:
    // Qt keeps its connections by name for the whole process. The counter gives every Peek a name
    // of its own, so one can hold a lock while another reads.
    explicit Peek(const QString &file) : name_(QStringLiteral("peek-%1").arg(++count_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        // SQLite makes the file when there is none, which some tests use to build a database by
        // hand. The folder must exist already, as SQLite does not make it.
        db.open();
    }
    ~Peek()
    {
        // The handle is a temporary that is gone before the next line, because removeDatabase()
        // warns when a handle to the connection is still about. The false keeps database() from
        // opening the connection again.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // A failed query and a query without rows both give an invalid QVariant, which reads as 0 or
    // as an empty string. A comparison with a nonzero number therefore also shows that the query
    // worked.
    QVariant value(const QString &sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    // Returns whether SQLite took the statement. Called on a temporary Peek, the connection is
    // closed at the end of the full expression, so no lock outlives it.
    bool exec(const QString &sql) const { return QSqlQuery(QSqlDatabase::database(name_, false)).exec(sql); }

private:
    static inline int count_ = 0;
    QString name_;
};

} // namespace

// Tests that touch files do so in a temporary folder of their own, so no database passes from one
// to the next. A slot whose name ends in _data supplies the rows for the slot of the same name
// without that ending, and QTest runs the latter once a row.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void aGameIsStoredOnceAndReadsBackEqual()
    {
        QTemporaryDir folder;
        // The subfolder does not exist yet, so storing the game also shows that the history makes
        // it.
        const QString file = folder.filePath(QStringLiteral("silmuri/games.sqlite"));
        GameHistory history(file);
        StoredGame stored = storedGame({{6, 6, 6, 6, 6}, {1, 2, 3, 4, 5}, {2, 2, 3, 3, 3}}, 12.5, 17);
        stored.assisted = true;
        stored.luck = 31.75;
        stored.givenByCategory = optimal::CostsByCategory{};
        // The costs add up to the points given away, 0.125 + 12.375 = 12.5. These are exact binary
        // fractions, so they can be compared after the round trip without any rounding.
        stored.givenByCategory->at(0) = {0.125, 12.375, 0.0};
        const std::optional<qint64> id = history.store(stored);
        QVERIFY2(id, qPrintable(history.problem()));
        QVERIFY(history.problem().isEmpty());

        const std::optional<StoredGame> read = history.game(*id);
        QVERIFY(read);
        QCOMPARE(read->endedAt, EndedAt);
        QCOMPARE(read->total, stored.total);
        QVERIFY(read->assisted);
        QCOMPARE(read->givenAway, std::optional(12.5));
        QCOMPARE(read->decisions, std::optional(17));
        QCOMPARE(read->luck, std::optional(31.75));
        QCOMPARE(read->givenByCategory->at(0).firstHold, 0.125);
        QCOMPARE(read->givenByCategory->at(0).secondHold, 12.375);
        QVERIFY(read->scores == stored.scores);
        QCOMPARE(read->bonus, stored.bonus);
        QVERIFY(read->record == stored.record);

        // A second connection looks at the file while the history still has it open, so what it
        // finds has been committed and does not come from the history's own memory.
        Peek peek(file);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), GameHistory::SchemaVersion);
        // WAL mode is kept in the file itself, so another connection sees it without having set
        // it.
        QCOMPARE(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        QCOMPARE(peek.value(QStringLiteral("SELECT ended_at FROM games")).toString(), QStringLiteral("2026-12-16T09:30:15Z"));
    }

    // Each game adds at most 2 KB, whatever its record.
    void aGameTakesLittleRoom()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            GameHistory history(file);
            for (int n = 0; n < 200; ++n)
                QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}, {1, 1, 2, 2, 6}}, 3.25, 40)));
        }
        // The inner block has closed the history. The checkpoint then copies what is left in the
        // journal into the main file, so that the size measured next covers all 200 games.
        Peek(file).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const qint64 size = QFileInfo(file).size();
        // The schema and the indexes are shared out over the games too. Being a whole-number
        // division, the check passes for any file below 2049 * 200 = 409,800 bytes.
        QVERIFY2(size / 200 <= 2048, qPrintable(QString::number(size / 200)));
    }

    void theRecordAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isRecord");
        QTest::addRow("a throw and its recording") << "12346 r5" << true;
        // A star marks the die before it as held. The second throw keeps 1 and 2 and rolls 5, 6
        // and 6; the third keeps 1, 2, 5 and 6 and rolls a 1.
        QTest::addRow("held dice and three throws") << "12346 1*2*566 1*2*5*6*1 r0" << true;
        QTest::addRow("a recording before any throw") << "r5" << false;
        QTest::addRow("a fourth throw") << "11111 11111 11111 11111 r0" << false;
        // The first die was a 1 and is marked as held while showing a 3, which no throw can bring
        // about.
        QTest::addRow("a held die that changed") << "12346 3*2*566 r0" << false;
        QTest::addRow("four dice") << "1234 r0" << false;
        QTest::addRow("a face of seven") << "12347 r0" << false;
        // Row 6 holds a sum, so nothing can be recorded in it.
        QTest::addRow("a computed row") << "12346 r6" << false;
        QTest::addRow("a row twice") << "12346 r0 12346 r0" << false;
        // Spacing is strict, so that a record has one way of being written and the text can be
        // compared after a round trip.
        QTest::addRow("two spaces") << "12346  r0" << false;
        QTest::addRow("a row number with more") << "12346 r0x" << false;
    }

    void theRecordAsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isRecord);
        const std::optional<game::GameRecord> record = game::recordFromText(text.toStdString());
        QCOMPARE(record.has_value(), isRecord);
        // An accepted text must come out again exactly as it went in. The accepted rows have a
        // single turn, so reading a record does not require the game to be over.
        if (record)
            QCOMPARE(QString::fromStdString(game::recordText(*record)), text);
    }

    // A damaged file is found before anything is written into it, and moved
    // aside byte for byte, with its journal; the game goes into a new one.
    // A file in the rollback journal shows whether the check came before the
    // switch to WAL, which rewrites the header.
    void aDamagedFileIsSetAside_data()
    {
        // The number of games makes the file large enough for the damage to land where the row
        // says, and the journal column sets the mode in which the file is left on disk.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("journal");
        QTest::addRow("no database at all") << "text" << 200 << "wal";
        QTest::addRow("cut short") << "cut" << 200 << "wal";
        QTest::addRow("the table's first page overwritten") << "first" << 200 << "wal";
        QTest::addRow("a page amid the games overwritten") << "middle" << 400 << "wal";
        QTest::addRow("a page overwritten, rollback journal") << "middle" << 400 << "delete";
    }

    void aDamagedFileIsSetAside()
    {
        QFETCH(QString, damage);
        QFETCH(int, games);
        QFETCH(QString, journal);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            GameHistory history(file);
            for (int n = 0; n < games; ++n)
                QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        }
        // Moves everything into the main file before it is damaged. Games still in the journal
        // would otherwise not be in the bytes that are read and overwritten below.
        Peek(file).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        Peek(file).exec(QStringLiteral("PRAGMA journal_mode = %1").arg(journal));
        QByteArray bytes = readAll(file);
        // The offsets below count in pages of 4096 bytes, SQLite's default size. More than eight
        // pages are required so that the middle page lies well past the first ones.
        const qsizetype pages = bytes.size() / 4096;
        QVERIFY(pages > 8);
        // The three kinds of damage: text that is no database, a cut 100 bytes past the middle,
        // and one page filled with 0x5a. For "first" that page is at bytes 4096 to 8191, just
        // after the page with the file header; for "middle" in a file of 100 pages it starts at 50
        // * 4096 = 204,800. Overwriting a page leaves the file's size as it was.
        if (damage == QLatin1String("text"))
            bytes = QByteArray("Tämä ei ole tietokanta.\n").repeated(100);
        else if (damage == QLatin1String("cut"))
            bytes.truncate(bytes.size() / 2 + 100);
        else
            bytes.replace(damage == QLatin1String("first") ? 4096 : pages / 2 * 4096, 4096, QByteArray(4096, '\x5a'));
        QVERIFY(writeAll(file, bytes));

        GameHistory history(file);
        const std::optional<qint64> id = history.store(storedGame({{2, 2, 2, 2, 2}}));
        // Storing succeeds although the file was damaged, since the game goes into the new file;
        // the message about the damage is there all the same.
        QVERIFY2(id, qPrintable(history.problem()));
        QVERIFY(!history.setAsideFile().isEmpty());
        QVERIFY(history.setAsideFile().startsWith(file + QStringLiteral(".broken-")));
        // The damaged bytes must come back unchanged, so opening the file may not have altered it
        // in any way before it was moved.
        QCOMPARE(readAll(history.setAsideFile()), bytes);
        QVERIFY(history.problem().contains(QStringLiteral("vioittunut")));
        // The new file starts empty: the earlier games are not carried over and remain in the file
        // set aside.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        QCOMPARE(Peek(file).value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Damage that comes while the history is open is not taken for fewer
    // games: the statistics and the export say they could not read them all.
    void damageFoundWhileReadingIsSaid()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            GameHistory history(file);
            for (int n = 0; n < 400; ++n)
                QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        }
        Peek(file).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // Opened before the damage is done, so the check at opening finds a whole file and the
        // fault can come to light only in the reading that follows.
        GameHistory history(file);
        QVERIFY(history.open());
        QByteArray bytes = readAll(file);
        const qsizetype pages = bytes.size() / 4096;
        // In a file of 100 pages this covers pages 25 to 74 counted from zero, bytes 102,400 up to
        // 307,200. The first quarter stays readable, so a reader that took the fault for the end
        // of the rows would report fewer games.
        bytes.replace(pages / 4 * 4096, pages / 2 * 4096, QByteArray(pages / 2 * 4096, '\x5a')); // both the table's pages and its index's
        QVERIFY(writeAll(file, bytes));

        const history::Statistics figures = history::Statistics::of(history.database());
        // The error is part of the figures, so a caller can tell incomplete statistics from those
        // of a small history.
        QVERIFY(figures.error.isValid());
        QCOMPARE(history::faultOf(figures.error, file), history::Fault::Damaged);
        // The export gives either the bytes or the error, so a file with some of the games cannot
        // be taken for a whole one.
        const auto csv = history::gamesCsv(history.database());
        QVERIFY(std::holds_alternative<QSqlError>(csv));
    }

    // Where the history cannot be kept, storing fails and says why; nothing
    // is written, and a file made by a newer program is left as it is.
    void anUnusableHistory_data()
    {
        // The cause is a piece of the Finnish message that the user sees, so the three reasons
        // must be told apart in its wording.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("cause");
        QTest::addRow("the folder is a file") << "folder" << "Kansiota";
        QTest::addRow("the file is a folder") << "file" << "ei ole tavallinen tiedosto";
        QTest::addRow("a newer schema") << "newer" << "uudempi versio";
    }

    void anUnusableHistory()
    {
        QFETCH(QString, what);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QString file = folder.filePath(QStringLiteral("silmuri/games.sqlite"));
        if (what == QLatin1String("folder")) {
            // A plain file takes the name that the folder should have, so the folder cannot be
            // made.
            QVERIFY(writeAll(folder.filePath(QStringLiteral("silmuri")), "x"));
        } else if (what == QLatin1String("file")) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("silmuri"))));
            // Version 99 stands for any version above the program's own. Peek makes the database
            // here, which is why the folder had to be made first.
            Peek(file).exec(QStringLiteral("PRAGMA user_version = 99"));
        }
        // Taken before the history touches the path and compared at the end, to show that a newer
        // program's file was not rewritten.
        const QByteArray before = readAll(file);

        GameHistory history(file);
        QVERIFY(!history.store(storedGame({{6, 5, 4, 3, 1}})));
        QVERIFY(!history.isAvailable());
        QVERIFY2(history.problem().startsWith(QStringLiteral("Pelihistoriaa ei voi käyttää")), qPrintable(history.problem()));
        QVERIFY2(history.problem().contains(cause), qPrintable(history.problem()));
        // None of these is damage, so nothing may be moved out of the way.
        QVERIFY(history.setAsideFile().isEmpty());
        QCOMPARE(readAll(file), before);
    }

    // A failure says its cause in Finnish, with SQLite's own words apart as
    // a detail; a passing lock leaves the history to be used again.
    void aFailureSaysItsCause_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("cause");
        QTest::addRow("a full disk") << "full" << "Levy on täynnä.";
        QTest::addRow("a folder it may not write") << "readonly" << "ei ole luku- tai kirjoitusoikeutta";
        QTest::addRow("another program's lock") << "locked" << "Toinen ohjelma pitää tiedostoa";
    }

    void aFailureSaysItsCause()
    {
        QFETCH(QString, what);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        SmallFileSystem disk(folder.path(), QStringLiteral("2m"));
        // Only the full disk depends on the separate file system, so the other rows go on without
        // it.
        if (what == QLatin1String("full") && !disk.isMounted())
            QSKIP("A full disk needs a file system of its own; a limit on the file's size fails writes otherwise.");
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            // One game is stored while all is well, so the file and its tables exist and the
            // failure comes from the store alone.
            GameHistory history(file);
            QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        }
        // Made only for the lock's row. It lives at the level of the function, so the lock is held
        // through the failing stores below.
        std::optional<Peek> lock;
        if (what == QLatin1String("full")) {
            disk.leaveRoom(0);
        } else if (what == QLatin1String("readonly")) {
            QVERIFY(disk.makeReadOnly());
        } else {
            lock.emplace(file);
            // In WAL mode an exclusive transaction keeps out other writers, while readers still
            // get through.
            QVERIFY(lock->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }

        GameHistory history(file);
        bool failed = false;
        // A disk without free room may still take a game in space that the files already have, so
        // storing is repeated until it fails, 50 times at most. A lock or a missing right needs no
        // such patience but passes through the same loop.
        for (int n = 0; n < 50 && !failed; ++n)
            failed = !history.store(storedGame({{6, 5, 4, 3, 1}}));
        QVERIFY(failed);
        QVERIFY2(history.problem().contains(cause), qPrintable(history.problem()));
        QVERIFY(!history.problemDetail().isEmpty());
        // SQLite's own words must not be mixed into the message, so that the window can show them
        // separately.
        QVERIFY2(!history.problem().contains(history.problemDetail()), qPrintable(history.problem()));
        // A full disk and a lock can pass while the program runs, so another try is allowed; for a
        // folder without write access it is not.
        QCOMPARE(history.mayTryAgain(), what != QLatin1String("readonly"));
        // The same history object is used after the lock is let go. It must recover without being
        // opened anew, and a success must clear the earlier message.
        if (lock) {
            QVERIFY(lock->exec(QStringLiteral("COMMIT")));
            QVERIFY2(history.store(storedGame({{6, 5, 4, 3, 1}})), qPrintable(history.problem()));
            QVERIFY(history.problem().isEmpty());
        }
    }

    // A database of the first schema, which had no count of decisions, is
    // carried forward with its games; they count as not analysed.
    void anOlderSchemaIsCarriedForward()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        const StoredGame old = storedGame({{3, 3, 3, 4, 4}});
        {
            Peek peek(file);
            // The order of the columns matters, because the insert below gives its values by
            // position: id, time, total, assisted, given away, the fifteen categories, bonus and
            // record, 22 in all.
            QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY"), QStringLiteral("ended_at TEXT NOT NULL"),
                                QStringLiteral("total INTEGER NOT NULL"), QStringLiteral("assisted INTEGER NOT NULL CHECK (assisted IN (0, 1))"),
                                QStringLiteral("given_away REAL")};
            for (const char *category : {"ones", "twos", "threes", "fours", "fives", "sixes", "pair", "two_pairs", "three_of_a_kind",
                                         "four_of_a_kind", "small_straight", "large_straight", "full_house", "chance", "yatzy"})
                columns << QLatin1String(category) + QStringLiteral(" INTEGER NOT NULL");
            columns << QStringLiteral("bonus INTEGER NOT NULL") << QStringLiteral("record TEXT NOT NULL");
            QVERIFY(peek.exec(QStringLiteral("CREATE TABLE games (%1)").arg(columns.join(QLatin1Char(',')))));
            QStringList scores;
            for (const int points : old.scores)
                scores << QString::number(points);
            QVERIFY(peek.exec(QStringLiteral("INSERT INTO games VALUES (1, '2025-01-02T03:04:05Z', %1, 0, 7.5, %2, %3, '%4')")
                                  .arg(old.total)
                                  .arg(scores.join(QLatin1Char(',')))
                                  .arg(old.bonus)
                                  .arg(QString::fromStdString(game::recordText(old.record)))));
            // The version number is what tells the history which steps the file still needs, so it
            // has to be set to 1 by hand.
            QVERIFY(peek.exec(QStringLiteral("PRAGMA user_version = 1")));
        }

        GameHistory history(file);
        QVERIFY(history.open());
        QCOMPARE(Peek(file).value(QStringLiteral("PRAGMA user_version")).toInt(), GameHistory::SchemaVersion);
        const std::optional<StoredGame> read = history.game(1);
        QVERIFY(read);
        QCOMPARE(read->total, old.total);
        QVERIFY(read->record == old.record);
        QCOMPARE(read->givenAway, std::optional(7.5));
        // Values that the first schema had no column for must read as missing and not as zero.
        QVERIFY(!read->decisions);
        QVERIFY(!read->luck);
        QVERIFY(!read->givenByCategory);
        // The game has points given away, but without a count of decisions it is still waiting to
        // be analysed.
        QCOMPARE(history.unanalysed(10), std::vector<qint64>{1});
        optimal::CostsByCategory byCategory{};
        // The three costs add up to the points given away: 1.5 + 2.0 + 4.0 = 7.5.
        byCategory[14] = {1.5, 2.0, 4.0};
        QVERIFY(history.storeAnalysis(1, {7.5, 44, -12.25, byCategory}));
        // Storing the analysis takes the game off the list, which keeps it from being analysed
        // over and over.
        QVERIFY(history.unanalysed(10).empty());
        QCOMPARE(history.game(1)->luck, std::optional(-12.25));
        QCOMPARE(history.game(1)->givenByCategory->at(14).secondHold, 2.0);
        // Storing a new game shows that the carried-over table has all the columns that the
        // present version writes.
        QVERIFY(history.store(storedGame({{1, 1, 1, 1, 1}})));
    }

    // The costs by category that a history of version 8 kept as text are
    // read back as the numbers they were; a text that holds none is taken
    // away, so that its game is analysed again.
    void costsKeptAsTextAreCarriedForwardAsNumbers()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        optimal::CostsByCategory costs{};
        // Together the costs make 0.125 + 1.5 + 50.0 = 51.625, the points given away set for the
        // games below. They have to agree, or the statistics would not count the breakdown at the
        // end.
        costs[2] = {0.125, 1.5, 0.0};
        costs[14] = {0.0, 0.0, 50.0};
        {
            GameHistory history(file);
            for (int n = 0; n < 2; ++n) {
                StoredGame game = storedGame({{6, 5, 4, 3, 1}}, 51.625, 40);
                game.luck = 2.5;
                game.givenByCategory = costs;
                QVERIFY(history.store(game));
            }
        }
        {
            // The games were written by the present version, and are now turned back by hand into
            // what version 8 left: text in the column and the lower version number. The text
            // '1/2/3' has one category in place of fifteen, so it cannot be read.
            Peek peek(file);
            QVERIFY(peek.exec(QStringLiteral("UPDATE games SET given_by_category = '%1' WHERE id = 1").arg(history::costsText(costs))));
            QVERIFY(peek.exec(QStringLiteral("UPDATE games SET given_by_category = '1/2/3' WHERE id = 2")));
            QVERIFY(peek.exec(QStringLiteral("PRAGMA user_version = 8")));
        }

        GameHistory history(file);
        QVERIFY(history.open());
        QCOMPARE(Peek(file).value(QStringLiteral("PRAGMA user_version")).toInt(), GameHistory::SchemaVersion);
        // Asks SQLite for the type really stored, since the column could hold the old text and
        // still be read.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT typeof(given_by_category) FROM games WHERE id = 1")).toString(), QStringLiteral("blob"));
        const std::optional<StoredGame> read = history.game(1);
        QVERIFY(read && read->givenByCategory);
        QCOMPARE(read->givenByCategory->at(2).secondHold, 1.5);
        QCOMPARE(read->givenByCategory->at(14).recording, 50.0);
        // The second game lost its unreadable text and so is waiting for analysis again, while the
        // first keeps its costs and is the one counted as broken down below.
        QCOMPARE(history.unanalysed(10), std::vector<qint64>{2});
        QCOMPARE(history::Statistics::of(history.database()).gamesBrokenDown, 1);
    }

    // Stored costs are read back as written; a value that holds no costs
    // gives none.
    void theCostsByCategoryAsNumbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("read");
        optimal::CostsByCategory costs{};
        costs[7] = {0.375, 2.0, 11.0};
        const QByteArray written = history::storedCosts(costs);
        // Puts another number in place of the first one, the leading eight bytes in little-endian
        // order. The change is made in a copy, since data() detaches it from the bytes it was
        // copied from.
        const auto withFirst = [&written](double cost) {
            QByteArray changed = written;
            qToLittleEndian(cost, changed.data());
            return QVariant(changed);
        };
        QTest::addRow("as written") << QVariant(written) << true;
        QTest::addRow("nothing") << QVariant(QMetaType::fromType<QByteArray>()) << false;
        // The right costs in the wrong form are refused too: only bytes are read, and text has to
        // be carried forward first.
        QTest::addRow("as text") << QVariant(history::costsText(costs)) << false;
        // Eight bytes are one number, so these two rows test the length on either side of the
        // right one.
        QTest::addRow("one number short") << QVariant(written.chopped(8)) << false;
        QTest::addRow("one number more") << QVariant(written + QByteArray(8, 0)) << false;
        // The numbers are checked as well as the length: a cost must be finite, not below zero and
        // not above the highest total a game can reach.
        QTest::addRow("nan") << withFirst(std::nan("")) << false;
        QTest::addRow("infinite") << withFirst(HUGE_VAL) << false;
        QTest::addRow("below nothing") << withFirst(-3.0) << false;
        QTest::addRow("more than a game has") << withFirst(game::ScoreSheet::highestTotal() + 1.0) << false;
    }

    void theCostsByCategoryAsNumbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, read);
        const std::optional<optimal::CostsByCategory> costs = history::costsFromStored(stored);
        QCOMPARE(costs.has_value(), read);
        // Written again, the costs must give the same bytes, so no number was moved or rounded.
        if (read)
            QCOMPARE(history::storedCosts(*costs), stored.toByteArray());
    }

    // Practice answers read back in the order given; a fixed test counts
    // only when whole, its score the mean cost. A row that holds no answer
    // is left out, and so is a test that has one.
    void practiceAnswersReadBackAndTestsCountWhole_data()
    {
        // Holds SQL values for the time, position, source, answer and cost. Each bad row spoils
        // one of them and leaves the rest valid, so its refusal can have one reason only.
        QTest::addColumn<QString>("badRow");
        QTest::newRow("none") << QString();
        QTest::newRow("a cost as text") << "'2026-12-17T01:00:00Z', '12345', 2, 'h00000', 'x'";
        QTest::newRow("a negative cost") << "'2026-12-17T01:00:00Z', '12345', 2, 'h00000', -0.5";
        QTest::newRow("a cost past the highest total") << "'2026-12-17T01:00:00Z', '12345', 2, 'h00000', 400";
        QTest::newRow("an unknown source") << "'2026-12-17T01:00:00Z', '12345', 7, 'h00000', 0.5";
        QTest::newRow("a source as a fraction") << "'2026-12-17T01:00:00Z', '12345', 1.5, 'h00000', 0.5";
        QTest::newRow("a sum's row") << "'2026-12-17T01:00:00Z', '12345', 2, 'r6', 0.5";
        // The position ends with a recording, so there are no dice on the table to decide about.
        QTest::newRow("a position that is no game") << "'2026-12-17T01:00:00Z', '12345 r0', 2, 'h00000', 0.5";
        QTest::newRow("a date that is no date") << "'eilen', '12345', 2, 'h00000', 0.5";
        // The last turn, with only Yatzy open: no decision gives away more
        // than it can score.
        const std::string whole = game::recordText(playedGame({{1, 1, 1, 1, 1}}).record());
        // Cutting the record at its last space takes away the final recording. What remains is a
        // game with five ones thrown and Yatzy alone still open, where a cost one point above
        // Yatzy's highest score is too much although a whole game could give away more.
        const QString lastTurn = QString::fromStdString(whole.substr(0, whole.rfind(' ')));
        QTest::newRow("a cost past what is left to score")
            << QStringLiteral("'2026-12-17T01:00:00Z', '%1', 2, 'r%2', %3")
                   .arg(lastTurn)
                   .arg(static_cast<int>(game::Row::Yatzy))
                   .arg(game::ScoreSheet::highestIn(static_cast<int>(game::Row::Yatzy)) + 1);
    }
    void practiceAnswersReadBackAndTestsCountWhole()
    {
        QFETCH(QString, badRow);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        // A game beside the answers, counted at the end to show that practice leaves the games
        // alone.
        QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        history::PracticeLog log(history);
        // Covers both kinds of answer, recording in a row and holding dice, here none at all. The
        // times rise, so the order in which they were given is also the order in time.
        const std::vector<history::PracticeAnswer> given{
            {EndedAt, "12345", practice::Source::OwnGame, practice::Answer::record(14), 3.25},
            {EndedAt.addSecs(5), "12345 1*2*366", practice::Source::TypicalPlayer, practice::Answer::hold({}), 0.0},
            {EndedAt.addSecs(9), "12345", practice::Source::OwnGame, practice::Answer::record(13), 0.125},
        };
        for (const history::PracticeAnswer &answer : given)
            log.store(answer);
        // Ten answers cost a point and the others nothing. The mean of 0.2 expected below is 10 /
        // 50, so it holds for a test of fifty positions.
        std::vector<history::PracticeAnswer> test;
        for (int n = 0; n < practice::fixedtest::PositionCount; ++n)
            test.push_back({EndedAt.addDays(1), "66666", practice::Source::FixedTest, practice::Answer::record(16), n < 10 ? 1.0 : 0.0});
        log.storeTest(test);
        // The same answers again make a second test and not a repeat of the first, so two scores
        // are expected below.
        log.storeTest(test);
        QCOMPARE(log.waiting(), 0);
        // The bad row goes in twice: under 0, the number of answers outside any test, and under 1,
        // where it joins the first test and spoils it.
        if (!badRow.isEmpty()) {
            QVERIFY(Peek(file).exec(QStringLiteral("INSERT INTO practice (answered_at, position, source, answer, cost, test) VALUES (%1, 0)").arg(badRow)));
            QVERIFY(Peek(file).exec(QStringLiteral("INSERT INTO practice (answered_at, position, source, answer, cost, test) VALUES (%1, 1)").arg(badRow)));
        }
        // A test cut short, as no version writes it.
        QVERIFY(Peek(file).exec(QStringLiteral("INSERT INTO practice (answered_at, position, source, answer, cost, test) VALUES ('2026-12-17T01:00:00Z', '12345', 3, 'h00000', 0.5, 3)")));

        const std::vector<history::PracticeAnswer> read = log.answers();
        // The answers to the fixed tests are not among these; they count through their scores
        // alone.
        QCOMPARE(read.size(), given.size());
        for (std::size_t n = 0; n < read.size(); ++n) {
            QCOMPARE(read[n].answeredAt, given[n].answeredAt);
            QCOMPARE(read[n].position, given[n].position);
            QCOMPARE(read[n].source, given[n].source);
            QVERIFY(read[n].answer == given[n].answer);
            QCOMPARE(read[n].cost, given[n].cost);
        }
        const std::vector<history::TestScore> scores = log.testScores();
        // Both tests count when no row is bad. Otherwise the first has the bad row in it and the
        // second alone is left. The one-row test numbered 3 never counts, as it is not whole.
        QCOMPARE(scores.size(), badRow.isEmpty() ? std::size_t(2) : std::size_t(1));
        for (const history::TestScore &score : scores) {
            QCOMPARE(score.givenAwayPerDecision, 0.2);
            QCOMPARE(score.takenAt, EndedAt.addDays(1));
        }
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
    }

    // The latest whole test's score is read alone, passing over a latest
    // test with a row that holds no answer.
    void theLatestTestScore()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        history::PracticeLog log(history);
        QVERIFY(!log.latestTestScore());
        // Within a test all answers cost the same, so its score equals that cost and shows which
        // of the three was read.
        for (const double cost : {0.25, 0.5, 0.75}) {
            std::vector<history::PracticeAnswer> test;
            for (int n = 0; n < practice::fixedtest::PositionCount; ++n)
                test.push_back({EndedAt.addDays(1), "66666", practice::Source::FixedTest, practice::Answer::record(16), cost});
            log.storeTest(test);
        }
        QCOMPARE(log.latestTestScore()->givenAwayPerDecision, 0.75);
        // Spoils the last row stored, which belongs to the third test. That test no longer counts,
        // and the score falls back to the second one's 0.5.
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE practice SET cost = 'x' WHERE id = (SELECT MAX(id) FROM practice)")));
        QCOMPARE(log.latestTestScore()->givenAwayPerDecision, 0.5);
        QCOMPARE(log.testScores().back().givenAwayPerDecision, 0.5);
    }

    // A new test's number is one more than the highest whole test's, past
    // the numbers other rows hold: rows numbered by text, by a fraction or
    // at the top of the range, or a stray row under the next number, never
    // join a new test or make two share a number.
    void aTestsNumberIsNoStrayRowsNumber_data()
    {
        // The number goes into the statement as SQL, so it can be text or a fraction as well as an
        // integer.
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("rows");
        QTest::newRow("text") << "'x'" << 1;
        QTest::newRow("a fraction") << "1e300" << 1;
        // The highest 64-bit integer: adding one to it would overflow, so the next number cannot
        // simply be the highest in the column plus one.
        QTest::newRow("the highest, stray") << "9223372036854775807" << 1;
        // Here the rows under the highest number are as many as a test has, so they form a whole
        // test themselves and the search for a free number has to cope with that.
        QTest::newRow("the highest, whole") << "9223372036854775807" << practice::fixedtest::PositionCount;
        // The first test stored gets number 1, so 2 is the very number that the next test would
        // take.
        QTest::newRow("a stray row after a whole test") << "2" << 1;
    }
    void aTestsNumberIsNoStrayRowsNumber()
    {
        QFETCH(QString, number);
        QFETCH(int, rows);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        history::PracticeLog log(history);
        const std::vector<history::PracticeAnswer> test(practice::fixedtest::PositionCount,
                                                        {EndedAt, "66666", practice::Source::FixedTest, practice::Answer::record(16), 0.5});
        log.storeTest(test);
        for (int row = 0; row < rows; ++row) {
            // The stray rows carry another day than the stored tests, which lets the query below
            // pick out the tests alone.
            QVERIFY(Peek(file).exec(
                QStringLiteral("INSERT INTO practice (answered_at, position, source, answer, cost, test) VALUES ('2026-12-17T01:00:00Z', '12345', 3, 'h00000', 0.5, %1)")
                    .arg(number)));
        }
        log.storeTest(test);
        log.storeTest(test);
        QCOMPARE(log.waiting(), 0);
        // Three tests were stored at EndedAt, so their rows must have three different numbers
        // between them.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(DISTINCT test) FROM practice WHERE answered_at = '%1'").arg(EndedAt.toString(Qt::ISODate))).toInt(), 3);
        // No number may have more rows than one test has. A larger group would mean that two tests
        // share a number or that a stray row has joined one.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM practice GROUP BY test)")).toInt(), practice::fixedtest::PositionCount);
        // Three stored tests, and a fourth score when the stray rows make up a whole test.
        QCOMPARE(log.testScores().size(), std::size_t(rows == practice::fixedtest::PositionCount ? 4 : 3));
    }

    // An answer that another program's lock keeps out waits, is counted
    // meanwhile, and is stored with the next.
    void aPracticeAnswerWaitsForALock()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        // Opened before the lock is taken, so the tables are in place and only the writing of the
        // answer meets the lock.
        QVERIFY(history.open());
        history::PracticeLog log(history);
        Peek lock(file);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        log.store({EndedAt, "12345", practice::Source::OwnGame, practice::Answer::record(14), 3.25});
        QCOMPARE(log.waiting(), 1);
        QVERIFY2(log.problem().contains(QStringLiteral("lukitt")), qPrintable(log.problem()));
        // The waiting answer is already among those returned, although the file does not have it
        // yet.
        QCOMPARE(log.answers().size(), std::size_t(1));
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
        // No separate call is needed to try again: storing the second answer writes the first one
        // too, and the message about the lock goes away.
        log.store({EndedAt, "12345", practice::Source::OwnGame, practice::Answer::record(13), 0.5});
        QCOMPARE(log.waiting(), 0);
        QVERIFY(log.problem().isEmpty());
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM practice")).toInt(), 2);
    }

    // A practice table of another shape is read by its columns' names: one
    // more column or another order is no damage, a missing one is made
    // again, and a table of that name that another program put in a file
    // before the practice's step is kept beside the practice's. The
    // player's games stay where they are.
    void aPracticeTableOfAnotherShapeKeepsTheHistory_data()
    {
        // Statements run on a finished database before the history opens it again.
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("kept"); // a table whose row is kept
        QTest::newRow("a column more") << QStringList{QStringLiteral("ALTER TABLE practice ADD COLUMN note TEXT")} << QString();
        // The same columns in the reverse order: a reader or writer that went by position would
        // mix them up.
        QTest::newRow("another order") << QStringList{QStringLiteral("ALTER TABLE practice RENAME TO old"),
                                                       QStringLiteral("CREATE TABLE practice (test INTEGER NOT NULL, cost REAL NOT NULL, answer TEXT NOT NULL, "
                                                                      "source INTEGER NOT NULL, position TEXT NOT NULL, answered_at TEXT NOT NULL, id INTEGER PRIMARY KEY)"),
                                                       QStringLiteral("DROP TABLE old")}
                                       << QString();
        QTest::newRow("no table") << QStringList{QStringLiteral("DROP TABLE practice")} << QString();
        // Going back to version 7 makes the history run the step that adds its practice table, and
        // there it meets a table of that name with a column it does not know.
        QTest::newRow("another program's before version 8")
            << QStringList{QStringLiteral("DROP TABLE practice"), QStringLiteral("CREATE TABLE practice (muistiinpano TEXT)"),
                           QStringLiteral("INSERT INTO practice VALUES ('oma')"), QStringLiteral("PRAGMA user_version = 7")}
            << QStringLiteral("practice_foreign");
    }
    void aPracticeTableOfAnotherShapeKeepsTheHistory()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, kept);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            GameHistory history(file);
            QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        }
        // Each statement has its own connection, so it is committed before the next one runs.
        for (const QString &statement : change)
            QVERIFY2(Peek(file).exec(statement), qPrintable(statement));
        GameHistory history(file);
        QVERIFY(history.store(storedGame({{6, 5, 4, 3, 2}})));
        // The file must have stayed in its place: a different practice table is no reason to move
        // the player's games aside.
        QVERIFY2(history.setAsideFile().isEmpty(), qPrintable(history.setAsideFile()));
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2);
        history::PracticeLog log(history);
        // Writes and reads through the practice log, so the table found or made must really work
        // with it.
        log.store({EndedAt, "12345", practice::Source::OwnGame, practice::Answer::record(14), 3.25});
        QCOMPARE(log.waiting(), 0);
        QCOMPARE(log.answers().size(), std::size_t(1));
        QCOMPARE(Peek(file).value(QStringLiteral("PRAGMA user_version")).toInt(), GameHistory::SchemaVersion);
        // The other program's row has to turn up under the new name with its content unchanged.
        if (!kept.isEmpty())
            QCOMPARE(Peek(file).value(QStringLiteral("SELECT muistiinpano FROM %1").arg(kept)).toString(), QStringLiteral("oma"));
    }

    // A practice table without a column that this version made is damage.
    void aPracticeTableNotOursIsDamage()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        {
            GameHistory history(file);
            QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        }
        // The column is renamed while the version number stays the present one, so no step of the
        // schema explains the missing name. That sets this case apart from a column more or
        // another order.
        QVERIFY(Peek(file).exec(QStringLiteral("ALTER TABLE practice RENAME COLUMN cost TO hinta")));
        GameHistory history(file);
        // The store succeeds in a fresh file, and the old one must have been set aside as it is
        // for other damage.
        QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        QVERIFY(history.setAsideFile().startsWith(file + QStringLiteral(".broken-")));
    }

    // A full disk fails the game being stored and loses none before it.
    void aFullDiskLosesNoEarlierGame()
    {
        QTemporaryDir folder;
        SmallFileSystem disk(folder.path(), QStringLiteral("2m")); // the journal grows by pages before it is copied back
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        // These five are stored while there is room, and are the ones that must not be lost.
        for (int n = 0; n < 5; ++n)
            QVERIFY(history.store(storedGame({{6, 5, 4, 3, 1}})));
        disk.leaveRoom(0);
        bool failed = false;
        // Some of these may still succeed, so the number stored is not known in advance and is
        // read from the file below.
        for (int n = 0; n < 50 && !failed; ++n)
            failed = !history.store(storedGame({{6, 5, 4, 3, 1}}));
        QVERIFY(failed);
        QVERIFY(history.problem().startsWith(QStringLiteral("Peliä ei voitu tallentaa")));
        // A full disk must not be mistaken for a damaged file, or the earlier games would be moved
        // out of sight.
        QVERIFY(history.setAsideFile().isEmpty());
        disk.makeRoom();
        const qint64 stored = Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toLongLong();
        // Counted on a connection of its own, after room has been made: at least the five early
        // games are there, and perhaps some that the loop got in before the failure.
        QVERIFY(stored >= 5);
        QVERIFY2(history.store(storedGame({{6, 5, 4, 3, 1}})), qPrintable(history.problem()));
        // Exactly one more, so the failed game did not slip in later along with the new one.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toLongLong(), stored + 1);
    }

    // Copies of the game storing at once each keep every game.
    void copiesStoringAtOnceKeepEveryGame()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("silmuri/games.sqlite"));
        // The helper program is expected beside the test's own binary. It is given the database
        // file and the number 25.
        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/history_writer");
        std::vector<std::unique_ptr<QProcess>> copies;
        // All four are started before any is waited for, so that they overlap. The folder does not
        // exist yet, so they also compete to make it and the tables.
        for (int copy = 0; copy < 4; ++copy) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(writer, {file, QStringLiteral("25")});
        }
        for (const auto &copy : copies) {
            QVERIFY(copy->waitForFinished(60000));
            QCOMPARE(copy->exitCode(), 0);
            // A copy must stay silent on its error output as well as end with 0.
            QVERIFY2(copy->readAllStandardError().isEmpty(), "a copy could not store its games");
        }
        // Four copies with 25 games each make 100; a smaller number would mean that one overwrote
        // or dropped another's game.
        QCOMPARE(Peek(file).value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 100);
    }

    // The points given away by category: a text of fifteen categories of
    // three costs each, or none; and read back as written.
    void theCostsByCategoryAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        // The smallest valid text, fifteen times three costs. Most of the rows below replace its
        // first five characters, the first category, and leave fourteen good ones, so a single bad
        // category must be enough to refuse the whole text.
        const QString zeros = QStringList(15, QStringLiteral("0/0/0")).join(QLatin1Char(' '));
        QTest::addRow("fifteen categories") << zeros << true;
        QTest::addRow("nothing") << QString() << false;
        QTest::addRow("fourteen categories") << QStringList(14, QStringLiteral("0/0/0")).join(QLatin1Char(' ')) << false;
        QTest::addRow("two costs in one") << QString(zeros).replace(0, 5, QStringLiteral("0/0")) << false;
        QTest::addRow("a word") << QString(zeros).replace(0, 5, QStringLiteral("a/0/0")) << false;
        QTest::addRow("nan") << QString(zeros).replace(0, 5, QStringLiteral("nan/0/0")) << false;
        // The number is well formed but too large for a double, so reading the digits without an
        // error is not enough.
        QTest::addRow("beyond any double") << QString(zeros).replace(0, 5, QStringLiteral("1e999/0/0")) << false;
        QTest::addRow("below nothing") << QString(zeros).replace(0, 5, QStringLiteral("-3/0/0")) << false;
        QTest::addRow("more than a game has") << QString(zeros).replace(0, 5, QStringLiteral("375/0/0")) << false;
        // The decimal sign is a point whatever the language, although the program speaks Finnish,
        // where a comma is used.
        QTest::addRow("a decimal comma") << QString(zeros).replace(0, 5, QStringLiteral("0,5/0/0")) << false;
    }

    void theCostsByCategoryAsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QCOMPARE(history::costsFromText(text).has_value(), read);
    }

    void theCostsByCategoryReadBackAsWritten()
    {
        // One category has all three costs and another just the last, so a mix-up of categories or
        // of the three places would show. The values are exact in binary.
        optimal::CostsByCategory costs{};
        costs[3] = {0.125, 1.5, 7.25};
        costs[14] = {0.0, 0.0, 50.0};
        const std::optional<optimal::CostsByCategory> back = history::costsFromText(history::costsText(costs));
        QVERIFY(back);
        QCOMPARE(back->at(3).secondHold, 1.5);
        QCOMPARE(back->at(14).recording, 50.0);
    }

    // Four games worked out by hand: totals 10, 20, 30 and 100, two of them
    // analysed.
    void theStatisticsOfKnownGames()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        std::vector<StoredGame> games = {
            storedGame({{1, 1, 2, 3, 4}}),
            storedGame({{2, 2, 2, 2, 2}}, 30.0, 40),
            storedGame({{1, 2, 3, 4, 5}}),
            storedGame({{6, 6, 6, 6, 6}}, 10.0, 20),
        };
        // Only the two analysed games have luck set; the mean expected below is (10.5 - 4.5) / 2 =
        // 3.0, over two games and not four.
        games[1].luck = 10.5;
        games[3].luck = -4.5;
        // Where the points went: the second game's 30 in its Ykköset's first
        // hold and its Yatzy's recording; the fourth's 10 said to be 12, which
        // does not add up, so it is not counted.
        games[1].givenByCategory = optimal::CostsByCategory{};
        games[1].givenByCategory->at(0).firstHold = 20.0;
        games[1].givenByCategory->at(14).recording = 10.0;
        games[3].givenByCategory = optimal::CostsByCategory{};
        games[3].givenByCategory->at(5).secondHold = 12.0;
        // The expected figures are worked out from the totals the games really got, and not from
        // numbers written down here.
        std::vector<double> totals;
        for (const StoredGame &game : games) {
            QVERIFY(history.store(game));
            totals.push_back(game.total);
        }
        const history::Statistics figures = history::Statistics::of(history.database());
        QCOMPARE(figures.games, 4);
        std::vector<double> sorted = totals;
        std::sort(sorted.begin(), sorted.end());
        const double mean = (totals[0] + totals[1] + totals[2] + totals[3]) / 4;
        QCOMPARE(figures.mean, mean);
        // With four games the median lies halfway between the second and the third total.
        QCOMPARE(figures.median, (sorted[1] + sorted[2]) / 2);
        QCOMPARE(figures.best, int(sorted[3]));
        double squares = 0;
        for (const double total : totals)
            squares += (total - mean) * (total - mean);
        // Divides by 3 and not by 4: this is the standard deviation of a sample, with one less
        // than the number of games.
        QVERIFY(qFuzzyCompare(figures.standardDeviation, std::sqrt(squares / 3)));
        // All points given away over all decisions, (30 + 10) / (40 + 20), about 0.667. The mean
        // of the two games' own rates, 0.75 and 0.5, would be 0.625.
        QCOMPARE(figures.givenAwayPerDecision, std::optional(40.0 / 60));
        QCOMPARE(figures.givenAwayPerDecisionLately, std::optional(40.0 / 60));
        // A rate for each analysed game, in the order they were stored; the games without an
        // analysis leave no gap.
        QCOMPARE(figures.givenAway, (std::vector<double>{30.0 / 40, 10.0 / 20}));
        QCOMPARE(figures.luck, (std::vector<double>{10.5, -4.5}));
        QCOMPARE(figures.luckPerGame, std::optional(3.0));
        QCOMPARE(figures.gamesBrokenDown, 1);
        QCOMPARE(figures.givenAwayByCategory[0].firstHold, 20.0);
        QCOMPARE(figures.givenAwayByCategory[14].recording, 10.0);
        // The fourth game's 12 points must not show up in any category once its breakdown has been
        // passed over.
        QCOMPARE(figures.givenAwayByCategory[5].secondHold, 0.0);
        QCOMPARE(figures.yatzyRate, 0.5); // five twos and five sixes
        int bonuses = 0;
        for (const StoredGame &game : games)
            bonuses += game.bonus > 0 ? 1 : 0;
        QCOMPARE(figures.bonusRate, bonuses / 4.0);
        QCOMPARE(figures.categoryMeans[5], (games[0].scores[5] + games[1].scores[5] + games[2].scores[5] + games[3].scores[5]) / 4.0);
        int histogramGames = 0;
        for (const int count : figures.histogram)
            histogramGames += count;
        QCOMPARE(histogramGames, 4);
        // A bar of the histogram covers ten points, so a total of 137 would be counted at index
        // 13. The best game is alone in its bar.
        QCOMPARE(figures.histogram.at(static_cast<std::size_t>(sorted[3]) / 10), 1);
        // The last point of the moving average covers all four games, so it equals the mean.
        QCOMPARE(figures.totalsAverage.back(), mean);
    }

    // The statistics of the games played without advice, with it, or all:
    // the best of those without is the best that the list could hold.
    void theStatisticsByKind_data()
    {
        QTest::addColumn<history::GameKind>("kind");
        QTest::addColumn<int>("games");
        // An index into the games sorted by total, and not a number of points.
        QTest::addColumn<int>("best");
        QTest::addRow("without advice") << history::GameKind::Unassisted << 2 << 1;
        QTest::addRow("with advice") << history::GameKind::Assisted << 1 << 2;
        QTest::addRow("all") << history::GameKind::All << 3 << 2;
    }

    void theStatisticsByKind()
    {
        QFETCH(history::GameKind, kind);
        QFETCH(int, games);
        QFETCH(int, best);
        QTemporaryDir folder;
        GameHistory history(folder.filePath(QStringLiteral("games.sqlite")));
        std::vector<StoredGame> stored = {storedGame({{1, 1, 2, 3, 4}}), storedGame({{3, 3, 3, 5, 5}}), storedGame({{6, 6, 6, 6, 6}})};
        // Sorted from the lowest total up, and the highest is then marked as played with advice.
        // The best game without advice is therefore at index 1, and with advice, or among all, at
        // index 2.
        std::ranges::sort(stored, {}, &StoredGame::total);
        stored.back().assisted = true;
        for (const StoredGame &game : stored)
            QVERIFY(history.store(game));
        const history::Statistics figures = history::Statistics::of(history.database(), kind);
        QCOMPARE(figures.games, games);
        QCOMPARE(figures.best, stored.at(static_cast<std::size_t>(best)).total);
        // Counted among the games chosen, so it is zero when those with advice are left out.
        QCOMPARE(figures.assistedGames, kind == history::GameKind::Unassisted ? 0 : 1);
    }

    // A row that is not a game the rules allow is left out of every figure
    // and counted; none of them is read as a number it is not.
    void aRowThatIsNoGameIsLeftOut_data()
    {
        // The text goes into the SET part of an UPDATE. SQLite works out the right-hand sides from
        // the row's old values, so "total - pair + 3" still takes away the old pair.
        QTest::addColumn<QString>("change");
        QTest::addRow("a total beyond any number") << "total = 1e30";
        QTest::addRow("the lowest integer") << "total = -2147483648";
        QTest::addRow("a total in words") << "total = 'paljon'";
        QTest::addRow("a total with a fraction") << "total = total + 0.5";
        QTest::addRow("a total not the sum") << "total = total + 1";
        // The total is adjusted along with the points, so the sum still agrees and only the
        // impossible score can give the row away.
        QTest::addRow("points no throw gives") << "pair = 3, total = total - pair + 3";
        // Five sixes make 30, so 36 is out of reach. The good game has one six there, so its total
        // goes up by 36 - 6 = 30.
        QTest::addRow("more sixes than five dice") << "sixes = 36, total = total - sixes + 36";
        // The upper rows of the good game add up to 9 + 8 + 6 = 23, far from the 63 that the bonus
        // takes.
        QTest::addRow("a bonus without the upper sum") << "bonus = 50, total = total + 50";
        QTest::addRow("given away in words") << "given_away = 'NaN'";
        // SQLite reads 1e999 as infinity, which is stored as a number and would pass a check of
        // the type alone.
        QTest::addRow("given away without end") << "given_away = 1e999";
        QTest::addRow("given away below nothing") << "given_away = -1";
        // Points given away are divided by the number of decisions, so zero must not reach the
        // figures.
        QTest::addRow("no decisions") << "decisions = 0";
        QTest::addRow("decisions in words") << "decisions = 'x'";
    }

    void aRowThatIsNoGameIsLeftOut()
    {
        QFETCH(QString, change);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        const StoredGame good = storedGame({{2, 2, 3, 3, 3}, {4, 4, 5, 5, 6}}, 12.0, 40);
        QVERIFY(history.store(good));
        // The same game is stored twice and only the second is changed, so every figure below must
        // be that of the one good game.
        QVERIFY(history.store(good));
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE games SET %1 WHERE id = 2").arg(change)));

        const history::Statistics figures = history::Statistics::of(history.database());
        // A bad row is not a failed reading: the figures are valid, and the row is named by its id
        // among those left out.
        QVERIFY(!figures.error.isValid());
        QCOMPARE(figures.games, 1);
        QCOMPARE(figures.leftOut, std::vector<qint64>{2});
        QCOMPARE(figures.mean, double(good.total));
        QCOMPARE(figures.best, good.total);
        QCOMPARE(figures.totals, std::vector<double>{double(good.total)});
        QCOMPARE(std::accumulate(figures.histogram.begin(), figures.histogram.end(), 0), 1);
        QCOMPARE(figures.givenAwayPerDecision, std::optional(12.0 / 40));
        QCOMPARE(figures.givenAway, std::vector<double>{12.0 / 40});
        QCOMPARE(figures.categoryMeans[0], double(good.scores[0]));
    }

    // Stored text with commas, quotes and line breaks comes back from
    // Python's csv module field for field, every game one record.
    void theCsvReadsBackAsStored()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("games.sqlite"));
        GameHistory history(file);
        for (int n = 0; n < 9; ++n) {
            // Every other game has points given away and the rest have none, so the export has
            // both numbers and empty fields in that column. The costs set below agree with it: for
            // n = 3, 0.375 + 3.0 = 3.375.
            StoredGame game = storedGame({{6, 5, 4, 3, 1}, {2, 2, 2, 5, 5}}, n % 2 ? std::optional(n * 1.125) : std::nullopt, 40);
            if (n % 2) {
                game.givenByCategory = optimal::CostsByCategory{};
                game.givenByCategory->at(static_cast<std::size_t>(n)) = {n * 0.125, 0.0, n * 1.0};
            }
            QVERIFY(history.store(game));
        }
        // The four changes cover what a CSV field must be quoted for: a comma, quotes inside a
        // text, both kinds of line break, and a field that is a single quote mark.
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE games SET ended_at = 'a,b' WHERE id = 2")));
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE games SET record = 'sanoi \"hei\", ja' WHERE id = 4")));
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE games SET ended_at = 'rivi' || char(13, 10) || 'toinen' || char(10) WHERE id = 6")));
        QVERIFY(Peek(file).exec(QStringLiteral("UPDATE games SET record = '\"' WHERE id = 8")));

        const auto csv = history::gamesCsv(history.database());
        QVERIFY(std::holds_alternative<QByteArray>(csv));
        const QByteArray &bytes = std::get<QByteArray>(csv);
        QVERIFY(bytes.endsWith("\r\n"));
        const QString exported = folder.filePath(QStringLiteral("pelit.csv"));
        QVERIFY(writeAll(exported, bytes));

        QProcess python;
        // The strict mode makes Python raise an error on badly quoted fields, which shows in the
        // exit code. Opening with newline='' keeps the line breaks inside fields as they are, and
        // JSON carries the result back without another format of our own.
        python.start(QStringLiteral(SILMURI_PYTHON),
                     {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                          "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                      exported});
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonArray records = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        // One record for the headings and nine for the games; a line break that split a field
        // would give more.
        QCOMPARE(records.size(), 1 + 9);
        QStringList headings;
        for (const history::GameColumn &column : history::gameColumns())
            headings << column.heading;
        QCOMPARE(records.at(0).toVariant().toStringList(), headings);
        QCOMPARE(headings.first(), QStringLiteral("Nro"));

        QSqlQuery stored(history.database());
        QVERIFY(stored.exec(QStringLiteral("SELECT %1 FROM games ORDER BY id").arg(history::columnNames().join(QLatin1Char(',')))));
        // Starts at 1 to pass over the headings. The query sorts by id, the order in which the
        // games are expected in the export.
        for (qsizetype game = 1; stored.next(); ++game) {
            const QStringList fields = records.at(game).toVariant().toStringList();
            QCOMPARE(fields.size(), headings.size());
            for (int column = 0; column < fields.size(); ++column) {
                const QVariant value = stored.value(column);
                // An empty field stands for a missing value. The costs by category are bytes in
                // the database and text in the export, so both sides are brought to the same text
                // first. Other fractions are compared as numbers, since their digits may be
                // written differently, and the rest as text.
                if (value.isNull())
                    QVERIFY(fields.at(column).isEmpty());
                else if (history::columnNames().at(column) == history::Column::GivenByCategory)
                    QCOMPARE(history::costsText(*history::costsFromText(fields.at(column))), history::costsText(*history::costsFromStored(value)));
                else if (value.typeId() == QMetaType::Double)
                    QCOMPARE(fields.at(column).toDouble(), value.toDouble());
                else
                    QCOMPARE(fields.at(column), value.toString());
            }
        }
    }

    // A waiting game's file that is longer than any game's line, or holds no
    // game, is set aside unread and counted; the games beside it are read.
    void aKeptFileThatHoldsNoGameIsSetAside()
    {
        QTemporaryDir data;
        // Here this is just a path: no database is made, and the folder for waiting games is
        // derived from it.
        const QString history = data.filePath(QStringLiteral("games.sqlite"));
        const history::PendingGames kept(history);
        QVERIFY(kept.keep(storedGame({{6, 5, 4, 3, 1}})));
        const QDir folder(history::PendingGames::folderOf(history));
        QFile large(folder.filePath(QStringLiteral("suuri.peli")));
        // Sets the length to 16 MiB, 16 << 20 = 16,777,216 bytes, without writing any content.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(16 << 20));
        large.close();
        QFile junk(folder.filePath(QStringLiteral("roska.peli")));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("ei peli\n") > 0);
        junk.close();

        // The second round stands for another start of the program. The files set aside must not
        // be looked at again or counted twice, so the figures stay at one game and two files.
        for (int start = 0; start < 2; ++start) {
            const std::vector<history::PendingGames::Pending> waiting = kept.waiting();
            QCOMPARE(waiting.size(), std::size_t(1));
            QCOMPARE(waiting.front().game.total, storedGame({{6, 5, 4, 3, 1}}).total);
            QCOMPARE(kept.setAsideCount(), 2);
        }
        // The new name and the unchanged size show that the file was moved and not cut or deleted.
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("suuri.peli.rikki"))).size(), qint64(16 << 20));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("roska.peli.rikki"))));
        // Reading the waiting games does not use them up; the good one is still there to be
        // stored.
        QVERIFY(kept.anyWaiting());
    }

    // A game kept waiting in a file is read back only when the file holds a
    // whole game that the rules allow, and is stored once however often it
    // is tried.
    void aWaitingGamesLine_data()
    {
        const StoredGame game = storedGame({{6, 5, 4, 3, 1}, {2, 2, 2, 5, 5}});
        // A line has the time, 0 or 1 for live advice, and the game's record, with a space between
        // them.
        const QByteArray record = QByteArray::fromStdString(game::recordText(game.record));
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("isGame");
        QTest::addRow("as kept") << history::PendingGames::line(game) << true;
        QTest::addRow("with live advice") << "2026-12-16T09:30:15Z 1 " + record << true;
        QTest::addRow("advice neither on nor off") << "2026-12-16T09:30:15Z 2 " + record << false;
        QTest::addRow("no time") << "eilen 0 " + record << false;
        // The record itself follows the rules, but it ends after a single turn, and only a
        // finished game may be stored.
        QTest::addRow("a game not over") << QByteArray("2026-12-16T09:30:15Z 0 12346 r5") << false;
        QTest::addRow("a record the rules refuse") << QByteArray("2026-12-16T09:30:15Z 0 12346 r6") << false;
        QTest::addRow("nothing") << QByteArray() << false;
    }

    void aWaitingGamesLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, isGame);
        const std::optional<StoredGame> game = history::PendingGames::fromLine(line);
        QCOMPARE(game.has_value(), isGame);
        if (!game)
            return;
        // The accepted lines have the same time in them, so one expected value serves both.
        QCOMPARE(game->endedAt, EndedAt);
        // The flag is the only possible " 1 " in a line: in the record a throw has five dice and a
        // recording starts with r.
        QCOMPARE(game->assisted, line.contains(" 1 "));
        QTemporaryDir folder;
        GameHistory history(folder.filePath(QStringLiteral("games.sqlite")));
        const std::optional<qint64> first = history.storeOnce(*game);
        QVERIFY(first);
        // The second call gives the id of the row already there, so a caller that tries again
        // after an interruption can treat both results alike.
        QCOMPARE(history.storeOnce(*game), first);
        QCOMPARE(history.game(*first)->total, game->total);
        QCOMPARE(Peek(history.file()).value(QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
    }

    void aMovingAverage()
    {
        // The start of the list is averaged over what there is: the first value stands alone, and
        // then come (2 + 4) / 2 = 3, 5 and 7. The result is as long as the input, and empty for an
        // empty one.
        QCOMPARE(history::movingAverage({2, 4, 6, 8}, 2), (std::vector<double>{2, 3, 5, 7}));
        QCOMPARE(history::movingAverage({}, 20), std::vector<double>{});
    }
};

// Runs with a QCoreApplication and no GUI, so the tests need no display. The application object
// must exist for applicationDirPath() above to work.
QTEST_GUILESS_MAIN(HistoryTest)
#include "history_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "databasefault.h"
#include "gameanalysis.h"
#include "historyschema.h"
#include "storedgame.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

class QSqlError;

namespace history {

// Every finished game, kept in an SQLite database (games.sqlite), apart from
// the best-results list. The database is made on first use and its schema
// carried forward from older versions (PRAGMA user_version). Each game is
// written in one transaction, in the WAL journal, so a crash after it loses
// nothing, and copies of the game running at once each keep their games.
//
// The file is checked, read-only, before anything is written into it. A file
// that is damaged is never deleted or written over: it is moved aside as it
// is (games.sqlite.broken-<time>, with its journal) and a new one started.
// Another program's lock is waited for only briefly, so that the window
// never waits on it: the step fails as Fault::Locked and may be tried again.
// When the database cannot be used at all, the history says why, and the
// game plays on without it.
//
// The check, the setting aside and the schema's steps, which take long in a
// long history, may be done once on another thread (prepare()) before the
// history is opened on its own.
class GameHistory {
public:
    // The schema version that this program writes.
    static constexpr int SchemaVersion = schema::Version;
    // How long a step waits for another program's lock before it gives up.
    static constexpr int LockWait = 40; // milliseconds

    // silmuri/games.sqlite in $XDG_DATA_HOME, or in ~/.local/share.
    static QString defaultFile();

    explicit GameHistory(QString file = defaultFile());
    ~GameHistory();
    GameHistory(const GameHistory &) = delete;
    GameHistory &operator=(const GameHistory &) = delete;

    // What preparing the file came to: nothing, or why it failed, SQLite's
    // words on it, and where a damaged file was moved with what the player
    // is told of it.
    struct Preparation {
        Fault fault = Fault::None;
        QString detail;
        QString setAside;
        QString problem;
    };
    // Told how far the schema's steps have come, in percent; false stops
    // them, and they are taken again at the next opening.
    using Progress = schema::Progress;

    // Checks the file, sets it aside when damaged and brings its schema up
    // to date, on a connection of its own, so on any thread.
    static Preparation prepare(const QString &file, const Progress &progress = {});
    // While the file is prepared elsewhere, open() fails as Fault::Opening.
    void beginPreparation();
    // The preparation made elsewhere: the file is not checked again.
    void takePreparation(const Preparation &preparation);

    // Opens the database; true when it can be used. The file is checked once
    // a run. A file locked by another program is tried again at the next
    // call; any other failure lasts.
    bool open();
    bool isAvailable() const { return available_; }
    // False once a failure has made the history unusable for the run.
    bool mayTryAgain() const { return !unusable_; }
    // The cause of the last failure; Fault::None when there was none.
    Fault fault() const { return fault_; }
    // Why the history is unavailable, why a game was not stored, or where a
    // damaged file was moved; in Finnish, for the player. Empty when there
    // is nothing to say.
    const QString &problem() const { return problem_; }
    // SQLite's own words on the last failure, when it gave any.
    const QString &problemDetail() const { return detail_; }
    // Where the last damaged file was moved; empty when none was.
    const QString &setAsideFile() const { return setAside_; }

    // Stores a finished game; its id, or nothing when it could not be
    // stored. A damaged file is set aside and the game stored in a new one.
    std::optional<qint64> store(const StoredGame &game);
    // The same for a game that may have been stored already, by another
    // copy of the game or before a crash: a game with the same end and
    // record is not stored again, and its id is given.
    std::optional<qint64> storeOnce(const StoredGame &game);
    // The analysis of a stored game, once worked out.
    bool storeAnalysis(qint64 id, const GameAnalysis &analysis);

    std::optional<StoredGame> game(qint64 id);
    // Games not analysed yet, the oldest first from after the given one.
    std::vector<qint64> unanalysed(int most, qint64 after = 0);

    // The open database, for the statistics' own queries.
    QSqlDatabase database() const;
    // A read-only connection of the given name to the file, not yet open,
    // for a reading on a thread of its own; it waits for another program's
    // lock as the history's own does.
    static QSqlDatabase readingConnection(const QString &file, const QString &name);
    const QString &file() const { return file_; }

private:
    // Why a step failed: nothing when it did not.
    struct Failure {
        Fault fault = Fault::None;
        QString detail; // SQLite's words
        explicit operator bool() const { return fault != Fault::None; }
    };

    Failure failureOf(const QSqlError &error) const;
    Failure connect();
    Failure check() const;
    Failure checkContents(const QSqlDatabase &db) const;
    Failure connectFile();
    Failure migrate(QSqlDatabase &db);
    Failure setAsideDamaged();
    void close();
    bool giveUp(const Failure &failure);
    enum class Check { None, Stored };
    std::optional<qint64> store(const StoredGame &game, Check check);
    std::optional<qint64> insert(const StoredGame &game, Check check, Failure &failure);

    QString file_;
    QString connection_;
    Progress progress_;
    bool preparing_ = false;
    bool checked_ = false;
    bool available_ = false;
    bool unusable_ = false; // for the rest of the run
    Fault fault_ = Fault::None;
    QString problem_;
    QString detail_;
    QString setAside_;
};

} // namespace history

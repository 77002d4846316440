// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storedgame.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

class QSqlQuery;

namespace history {

// Every finished game, kept in an SQLite database (games.sqlite), apart from
// the best-results list. The database is made on first use and its schema
// carried forward from older versions (PRAGMA user_version). Each game is
// written in one transaction, in the WAL journal, so a crash after it loses
// nothing, and copies of the game running at once each keep their games.
//
// A file that is damaged is never deleted or written over: it is moved aside
// (games.sqlite.broken-<time>, with its journal) and a new one started. When
// the database cannot be used at all, the history is unavailable and says
// why; the game plays on without it.
class GameHistory {
public:
    // The schema version that this program writes.
    static constexpr int SchemaVersion = 3;

    // silmuri/games.sqlite in $XDG_DATA_HOME, or in ~/.local/share.
    static QString defaultFile();

    explicit GameHistory(QString file = defaultFile());
    ~GameHistory();
    GameHistory(const GameHistory &) = delete;
    GameHistory &operator=(const GameHistory &) = delete;

    // Opens the database, once; true when it can be used.
    bool open();
    bool isAvailable() const { return available_; }
    // Why the history is unavailable, or where a damaged file was moved; in
    // Finnish, for the player. Empty when there is nothing to say.
    const QString &problem() const { return problem_; }
    // Where the last damaged file was moved; empty when none was.
    const QString &setAsideFile() const { return setAside_; }

    // Stores a finished game; its id, or nothing when it could not be
    // stored. A damaged file is set aside and the game stored in a new one.
    std::optional<qint64> store(const StoredGame &game);
    // The analysis of a stored game, once worked out.
    bool storeAnalysis(qint64 id, double givenAway, int decisions);

    std::optional<StoredGame> game(qint64 id);
    // Games not analysed yet, the oldest first from after the given one.
    std::vector<qint64> unanalysed(int most, qint64 after = 0);

    // The open database, for the statistics' own queries.
    QSqlDatabase database() const;
    const QString &file() const { return file_; }

private:
    // Why a step failed; nothing when it did not.
    struct Failure {
        bool damaged = false;
        QString reason;
        explicit operator bool() const { return damaged || !reason.isEmpty(); }
    };

    bool connect();
    Failure connectFile();
    Failure migrate(QSqlDatabase &db);
    void close();
    // Moves a damaged file aside, closed; false when it cannot be moved.
    bool setAsideDamaged();
    bool isDamage(const QSqlQuery &query) const;
    Failure failureOf(const QSqlQuery &query) const;
    void fail(const QString &problem);
    std::optional<qint64> insert(const StoredGame &game, bool &damaged);

    QString file_;
    QString connection_;
    bool opened_ = false;
    bool available_ = false;
    QString problem_;
    QString setAside_;
};

} // namespace history

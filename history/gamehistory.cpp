// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamehistory.h"

#include "files/userfolders.h"
#include "gamecolumns.h"
#include "historyschema.h"
#include "storedcosts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace history {

namespace {

QString connectionName(const GameHistory *history)
{
    return QStringLiteral("silmuri-history-%1").arg(reinterpret_cast<quintptr>(history));
}

QString connectOptions()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(GameHistory::LockWait);
}

} // namespace

QString GameHistory::defaultFile()
{
    return files::userDataFolder() + QStringLiteral("/silmuri/games.sqlite");
}

GameHistory::GameHistory(QString file) : file_(std::move(file)), connection_(connectionName(this)) {}

GameHistory::~GameHistory()
{
    close();
}

void GameHistory::close()
{
    available_ = false;
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase GameHistory::database() const
{
    return QSqlDatabase::database(connection_, false);
}

QSqlDatabase GameHistory::readingConnection(const QString &file, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;") + connectOptions());
    return db;
}

GameHistory::Preparation GameHistory::prepare(const QString &file, const Progress &progress)
{
    GameHistory history(file);
    history.progress_ = progress;
    history.open();
    return {history.fault_, history.detail_, history.setAside_, history.problem_};
}

void GameHistory::beginPreparation()
{
    preparing_ = true;
}

// A lasting failure found there lasts here too; a passing one is checked
// for again at the next opening.
void GameHistory::takePreparation(const Preparation &preparation)
{
    preparing_ = false;
    if (preparation.fault != Fault::None) {
        giveUp({preparation.fault, preparation.detail});
        return;
    }
    checked_ = true;
    setAside_ = preparation.setAside;
    problem_ = preparation.problem;
}

GameHistory::Failure GameHistory::failureOf(const QSqlError &error) const
{
    return {faultOf(error, file_), error.databaseText()};
}

// A lock passes, and the history is opened again at the next step; any
// other failure lasts the run.
bool GameHistory::giveUp(const Failure &failure)
{
    close();
    fault_ = failure.fault;
    detail_ = failure.detail;
    unusable_ = !passes(failure.fault);
    const QString cause = faultText(failure.fault, file_);
    problem_ = unusable_ ? QStringLiteral("Pelihistoriaa ei voi käyttää. %1 Peli jatkuu ilman historiaa.").arg(cause)
                         : QStringLiteral("Pelihistoriaa ei voi juuri nyt käyttää. %1").arg(cause);
    return false;
}

bool GameHistory::open()
{
    if (available_ || unusable_)
        return available_;
    if (preparing_)
        return giveUp({Fault::Opening, {}});
    const QFileInfo info(file_);
    if (!QDir().mkpath(info.absolutePath()))
        return giveUp({Fault::NoFolder, {}});
    if (info.exists() && !info.isFile())
        return giveUp({Fault::NotAFile, {}});
    const Failure failure = connect();
    if (failure)
        return giveUp(failure);
    checked_ = true;
    available_ = true;
    fault_ = Fault::None;
    detail_.clear();
    return true;
}

// The file is checked before anything writes into it, and a damaged one set
// aside as it is; damage found only while writing sets it aside too.
GameHistory::Failure GameHistory::connect()
{
    Failure failure = checked_ ? Failure{} : check();
    if (failure.fault == Fault::Damaged)
        failure = setAsideDamaged();
    if (failure)
        return failure;
    failure = connectFile();
    if (failure.fault != Fault::Damaged)
        return failure;
    close();
    failure = setAsideDamaged();
    return failure ? failure : connectFile();
}

// A read-only look at the file as it is: its version, its pages and its
// schema.
GameHistory::Failure GameHistory::check() const
{
    if (!QFileInfo::exists(file_))
        return {};
    const QString name = connection_ + QStringLiteral("-check");
    Failure failure;
    {
        QSqlDatabase db = readingConnection(file_, name);
        // One read transaction, so that the version and the schema are seen
        // as one copy of the game left them, not halfway through a step.
        failure = db.open() && db.transaction() ? checkContents(db) : failureOf(db.lastError());
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

// A file of a newer version is left alone; damage is a page that SQLite's
// check finds wrong, or a games table that is not the one its version made.
GameHistory::Failure GameHistory::checkContents(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failureOf(query.lastError());
    const int version = query.value(0).toInt();
    if (version > SchemaVersion)
        return {Fault::Newer, {}};
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return failureOf(query.lastError());
    while (query.next()) {
        if (query.value(0).toString() != QLatin1String("ok"))
            return {Fault::Damaged, query.value(0).toString()};
    }
    if (query.lastError().isValid())
        return failureOf(query.lastError());
    QSqlError error;
    if (!schema::tablesAreOurs(db, version, error))
        return error.isValid() ? failureOf(error) : Failure{Fault::Damaged, {}};
    return {};
}

// The journal is switched to WAL only when it is not already, and the schema
// stepped only when it is older, so that opening a file held by another
// program needs no lock.
GameHistory::Failure GameHistory::connectFile()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file_);
    db.setConnectOptions(connectOptions());
    if (!db.open())
        return failureOf(db.lastError());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next())
        return failureOf(query.lastError());
    const bool inWal = query.value(0).toString() == QLatin1String("wal");
    query.finish();
    if (!inWal && !query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return failureOf(query.lastError());
    query.finish();
    return migrate(db);
}

// The steps run in one transaction that holds the write lock from its start,
// and the version is read again inside it, so that two copies starting at
// once do not both run them.
GameHistory::Failure GameHistory::migrate(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failureOf(query.lastError());
    const int found = query.value(0).toInt();
    query.finish();
    if (found > SchemaVersion)
        return {Fault::Newer, {}};
    if (found == SchemaVersion && schema::hasPracticeTable(db))
        return {};
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failureOf(query.lastError());
    bool done = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    const int version = done ? query.value(0).toInt() : 0;
    query.finish();
    done = done && schema::stepForward(db, version, progress_);
    if (done && version < SchemaVersion)
        done = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (done && query.exec(QStringLiteral("COMMIT")))
        return {};
    const Failure failure = failureOf(query.lastError());
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return failure;
}

// The file goes aside with its journal: a journal left beside a new file
// would be read into it.
GameHistory::Failure GameHistory::setAsideDamaged()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = file_ + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file_ + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    QFile damaged(file_);
    if (!damaged.rename(aside))
        return {Fault::Damaged, damaged.errorString()};
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file_ + suffix))
            QFile::rename(file_ + suffix, aside + suffix);
    }
    setAside_ = aside;
    problem_ = QStringLiteral("Pelihistorian tiedosto %1 oli vioittunut. Se siirrettiin nimelle %2, ja historia alkaa alusta.")
                   .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(aside));
    return {};
}

// What went wrong is told until a game is stored; that a damaged file was
// set aside, until the next game is.
std::optional<qint64> GameHistory::store(const StoredGame &game)
{
    return store(game, Check::None);
}

std::optional<qint64> GameHistory::storeOnce(const StoredGame &game)
{
    return store(game, Check::Stored);
}

std::optional<qint64> GameHistory::store(const StoredGame &game, Check check)
{
    const QString setAsideBefore = setAside_;
    if (!open())
        return std::nullopt;
    Failure failure;
    std::optional<qint64> id = insert(game, check, failure);
    if (failure.fault == Fault::Damaged) {
        close();
        failure = setAsideDamaged();
        if (!failure && !open())
            return std::nullopt;
        if (!failure)
            id = insert(game, check, failure);
    }
    if (failure) {
        fault_ = failure.fault;
        detail_ = failure.detail;
        problem_ = QStringLiteral("Peliä ei voitu tallentaa pelihistoriaan. %1").arg(faultText(failure.fault, file_));
        return std::nullopt;
    }
    fault_ = Fault::None;
    detail_.clear();
    if (setAside_ == setAsideBefore)
        problem_.clear();
    return id;
}

std::optional<qint64> GameHistory::insert(const StoredGame &game, Check check, Failure &failure)
{
    const QStringList columns = storedColumnNames();
    QStringList places;
    for (qsizetype n = 0; n < columns.size(); ++n)
        places << QStringLiteral("?");

    QSqlDatabase db = database();
    QSqlQuery query(db);
    std::optional<qint64> id;
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (done && check == Check::Stored) {
        done = query.prepare(QStringLiteral("SELECT %1 FROM games WHERE %2 = ? AND %3 = ?").arg(Column::Id, Column::EndedAt, Column::Record));
        query.addBindValue(game.value(Column::EndedAt));
        query.addBindValue(game.value(Column::Record));
        done = done && query.exec();
        if (done && query.next())
            id = query.value(0).toLongLong();
        done = done && !query.lastError().isValid();
        query.finish();
    }
    if (done && !id) {
        done = query.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))));
        for (const QString &column : columns)
            query.addBindValue(game.value(column));
        done = done && query.exec();
        if (done)
            id = query.lastInsertId().toLongLong();
    }
    if (done && query.exec(QStringLiteral("COMMIT")))
        return id;
    failure = failureOf(query.lastError());
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return std::nullopt;
}

bool GameHistory::storeAnalysis(qint64 id, const GameAnalysis &analysis)
{
    if (!open())
        return false;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE games SET %1 = ?, %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                      .arg(Column::GivenAway, Column::Decisions, Column::Luck, Column::GivenByCategory, Column::Id));
    query.addBindValue(analysis.givenAway);
    query.addBindValue(analysis.decisions);
    query.addBindValue(analysis.luck);
    query.addBindValue(storedCosts(analysis.givenByCategory));
    query.addBindValue(id);
    if (query.exec())
        return true;
    fault_ = faultOf(query.lastError(), file_);
    return false;
}

std::optional<StoredGame> GameHistory::game(qint64 id)
{
    if (!open())
        return std::nullopt;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM games WHERE %2 = ?").arg(storedColumnNames().join(QLatin1Char(',')), Column::Id));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    std::optional<StoredGame> game = StoredGame::fromRecord(query.record());
    if (game)
        game->id = id;
    return game;
}

std::vector<qint64> GameHistory::unanalysed(int most, qint64 after)
{
    std::vector<qint64> ids;
    if (!open())
        return ids;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM games WHERE %1 > ? AND (%2 IS NULL OR %3 IS NULL OR %4 IS NULL OR %5 IS NULL) ORDER BY %1 LIMIT ?")
                      .arg(Column::Id, Column::GivenAway, Column::Decisions, Column::Luck, Column::GivenByCategory));
    query.addBindValue(after);
    query.addBindValue(most);
    if (query.exec()) {
        while (query.next())
            ids.push_back(query.value(0).toLongLong());
    }
    return ids;
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamehistory.h"

#include "files/userfolders.h"
#include "game/recordtext.h"
#include "gamecolumns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace history {

namespace {

// SQLite's result codes for a file that is damaged or no database at all.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// The columns that a schema version added, each with its declaration.
QStringList columnsSince(int version)
{
    QStringList columns;
    for (const GameColumn &column : gameColumns()) {
        if (column.since == version)
            columns << column.name + QLatin1Char(' ') + column.declaration;
    }
    return columns;
}

QString figuresIndex()
{
    QStringList columns{Column::Id, Column::Total, Column::GivenAway, Column::Decisions, Column::Assisted, Column::Bonus};
    columns << categoryColumnNames();
    return QStringLiteral("CREATE INDEX games_figures ON games (%1)").arg(columns.join(QStringLiteral(", ")));
}

// Step n brings the schema from version n - 1 to version n.
QStringList schemaSteps()
{
    return {
        QStringLiteral("CREATE TABLE games (%1)").arg(columnsSince(1).join(QStringLiteral(", "))),
        // A step adds one column.
        QStringLiteral("ALTER TABLE games ADD COLUMN ") + columnsSince(2).constFirst(),
        // The statistics read every game's figures; an index that holds them
        // in the order played spares reading each game's record.
        figuresIndex(),
    };
}

QString connectionName(const GameHistory *history)
{
    return QStringLiteral("silmuri-history-%1").arg(reinterpret_cast<quintptr>(history));
}

QString nativeText(const QString &path)
{
    return QDir::toNativeSeparators(path);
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
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase GameHistory::database() const
{
    return QSqlDatabase::database(connection_, false);
}

void GameHistory::fail(const QString &problem)
{
    available_ = false;
    problem_ = QStringLiteral("Pelihistoriaa ei voi käyttää: %1. Peli jatkuu ilman historiaa.").arg(problem);
}

bool GameHistory::isDamage(const QSqlQuery &query) const
{
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

GameHistory::Failure GameHistory::failureOf(const QSqlQuery &query) const
{
    return {isDamage(query), query.lastError().text()};
}

bool GameHistory::open()
{
    if (opened_)
        return available_;
    opened_ = true;
    const QFileInfo info(file_);
    if (!QDir().mkpath(info.absolutePath())) {
        fail(QStringLiteral("kansiota %1 ei voi luoda").arg(nativeText(info.absolutePath())));
        return false;
    }
    if (info.exists() && !info.isFile()) {
        fail(QStringLiteral("%1 ei ole tavallinen tiedosto").arg(nativeText(file_)));
        return false;
    }
    available_ = connect();
    return available_;
}

// A damaged file is set aside once, and a new one started in its place.
bool GameHistory::connect()
{
    Failure failure = connectFile();
    if (failure.damaged) {
        close();
        if (!setAsideDamaged())
            return false;
        failure = connectFile();
    }
    if (!failure)
        return true;
    close();
    fail(failure.reason);
    return false;
}

// The version is read before anything is written, so that a file made by a
// newer program stays as it is.
GameHistory::Failure GameHistory::connectFile()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open())
        return {false, QStringLiteral("tiedostoa %1 ei voi avata (%2)").arg(nativeText(file_), db.lastError().text())};
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failureOf(query);
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion)
        return {false, QStringLiteral("tiedoston %1 on tehnyt ohjelman uudempi versio").arg(nativeText(file_))};
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return failureOf(query);
    query.finish();
    return migrate(db);
}

// The steps run in one transaction that holds the write lock from its start,
// and the version is read again inside it, so that two copies starting at
// once do not both run them.
GameHistory::Failure GameHistory::migrate(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failureOf(query);
    const QStringList steps = schemaSteps();
    bool done = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    const int version = done ? query.value(0).toInt() : 0;
    query.finish();
    for (int step = version; done && step < SchemaVersion; ++step)
        done = query.exec(steps.at(step));
    if (done && version < SchemaVersion)
        done = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (done && query.exec(QStringLiteral("COMMIT")))
        return {};
    const Failure failure = failureOf(query);
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return failure;
}

// The file goes aside with its journal: a journal left beside a new file
// would be read into it.
bool GameHistory::setAsideDamaged()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = file_ + QStringLiteral(".broken-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file_ + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(file_, aside)) {
        fail(QStringLiteral("vioittunutta tiedostoa %1 ei voi siirtää syrjään").arg(nativeText(file_)));
        return false;
    }
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file_ + suffix))
            QFile::rename(file_ + suffix, aside + suffix);
    }
    setAside_ = aside;
    problem_ = QStringLiteral("Pelihistorian tiedosto %1 oli vioittunut. Se siirrettiin nimelle %2, ja historia alkaa alusta.")
                   .arg(nativeText(file_), nativeText(aside));
    return true;
}

std::optional<qint64> GameHistory::store(const StoredGame &game)
{
    if (!open())
        return std::nullopt;
    bool damaged = false;
    std::optional<qint64> id = insert(game, damaged);
    if (damaged) {
        close();
        if (setAsideDamaged() && connect())
            id = insert(game, damaged);
    }
    return id;
}

std::optional<qint64> GameHistory::insert(const StoredGame &game, bool &damaged)
{
    const QStringList columns = storedColumnNames();
    QStringList places;
    for (qsizetype n = 0; n < columns.size(); ++n)
        places << QStringLiteral("?");

    QSqlDatabase db = database();
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                && query.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))));
    if (done) {
        for (const QString &column : columns)
            query.addBindValue(game.value(column));
        done = query.exec();
    }
    const qint64 id = done ? query.lastInsertId().toLongLong() : 0;
    if (done && query.exec(QStringLiteral("COMMIT")))
        return id;
    damaged = isDamage(query);
    problem_ = QStringLiteral("Peliä ei voitu tallentaa pelihistoriaan: %1.").arg(query.lastError().text());
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return std::nullopt;
}

bool GameHistory::storeAnalysis(qint64 id, double givenAway, int decisions)
{
    if (!open())
        return false;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE games SET %1 = ?, %2 = ? WHERE %3 = ?").arg(Column::GivenAway, Column::Decisions, Column::Id));
    query.addBindValue(givenAway);
    query.addBindValue(decisions);
    query.addBindValue(id);
    return query.exec();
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
    query.prepare(QStringLiteral("SELECT %1 FROM games WHERE %1 > ? AND (%2 IS NULL OR %3 IS NULL) ORDER BY %1 LIMIT ?").arg(Column::Id, Column::GivenAway, Column::Decisions));
    query.addBindValue(after);
    query.addBindValue(most);
    if (query.exec()) {
        while (query.next())
            ids.push_back(query.value(0).toLongLong());
    }
    return ids;
}

} // namespace history

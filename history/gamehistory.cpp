// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamehistory.h"

#include "columns.h"
#include "game/recordtext.h"
#include "results/userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>

namespace history {

namespace {

// SQLite's result codes for a file that is damaged or no database at all.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString gamesTable()
{
    QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY"), QStringLiteral("ended_at TEXT NOT NULL"), QStringLiteral("total INTEGER NOT NULL"),
                        QStringLiteral("assisted INTEGER NOT NULL CHECK (assisted IN (0, 1))"), QStringLiteral("given_away REAL")};
    for (const char *category : CategoryColumns)
        columns << QLatin1String(category) + QStringLiteral(" INTEGER NOT NULL");
    columns << QStringLiteral("bonus INTEGER NOT NULL") << QStringLiteral("record TEXT NOT NULL");
    return QStringLiteral("CREATE TABLE games (%1)").arg(columns.join(QStringLiteral(", ")));
}

QString figuresIndex()
{
    QStringList columns{QStringLiteral("id"), QStringLiteral("total"), QStringLiteral("given_away"), QStringLiteral("decisions"),
                        QStringLiteral("assisted"), QStringLiteral("bonus")};
    for (const char *category : CategoryColumns)
        columns << QLatin1String(category);
    return QStringLiteral("CREATE INDEX games_figures ON games (%1)").arg(columns.join(QStringLiteral(", ")));
}

// Step n brings the schema from version n - 1 to version n.
QStringList schemaSteps()
{
    return {
        gamesTable(),
        // The decisions that the points given away were spread over, for
        // the mean per decision; a game stored before has none until it is
        // analysed again.
        QStringLiteral("ALTER TABLE games ADD COLUMN decisions INTEGER"),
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
    return results::userDataFolder() + QStringLiteral("/silmuri/games.sqlite");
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
    QStringList columns{QStringLiteral("ended_at"), QStringLiteral("total"), QStringLiteral("assisted"), QStringLiteral("given_away"),
                        QStringLiteral("decisions")};
    for (const char *category : CategoryColumns)
        columns << QLatin1String(category);
    columns << QStringLiteral("bonus") << QStringLiteral("record");
    QStringList places;
    for (qsizetype n = 0; n < columns.size(); ++n)
        places << QStringLiteral("?");

    QSqlDatabase db = database();
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                && query.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))));
    if (done) {
        query.addBindValue(game.endedAt.toUTC().toString(Qt::ISODate));
        query.addBindValue(game.total);
        query.addBindValue(game.assisted ? 1 : 0);
        query.addBindValue(game.givenAway ? QVariant(*game.givenAway) : QVariant(QMetaType(QMetaType::Double)));
        query.addBindValue(game.decisions ? QVariant(*game.decisions) : QVariant(QMetaType(QMetaType::Int)));
        for (const int points : game.scores)
            query.addBindValue(points);
        query.addBindValue(game.bonus);
        query.addBindValue(QString::fromStdString(game::recordText(game.record)));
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
    query.prepare(QStringLiteral("UPDATE games SET given_away = ?, decisions = ? WHERE id = ?"));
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
    query.prepare(QStringLiteral("SELECT ended_at, total, assisted, given_away, decisions, %1, bonus, record FROM games WHERE id = ?")
                      .arg(QStringList(CategoryColumns.begin(), CategoryColumns.end()).join(QLatin1Char(','))));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    const std::optional<game::GameRecord> record = game::recordFromText(query.value(21).toString().toStdString());
    if (!record)
        return std::nullopt;
    StoredGame game;
    game.id = id;
    game.endedAt = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
    game.total = query.value(1).toInt();
    game.assisted = query.value(2).toInt() != 0;
    if (!query.value(3).isNull())
        game.givenAway = query.value(3).toDouble();
    if (!query.value(4).isNull())
        game.decisions = query.value(4).toInt();
    for (std::size_t category = 0; category < game.scores.size(); ++category)
        game.scores[category] = query.value(5 + static_cast<int>(category)).toInt();
    game.bonus = query.value(20).toInt();
    game.record = *record;
    return game;
}

std::vector<qint64> GameHistory::unanalysed(int most, qint64 after)
{
    std::vector<qint64> ids;
    if (!open())
        return ids;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT id FROM games WHERE id > ? AND (given_away IS NULL OR decisions IS NULL) ORDER BY id LIMIT ?"));
    query.addBindValue(after);
    query.addBindValue(most);
    if (query.exec()) {
        while (query.next())
            ids.push_back(query.value(0).toLongLong());
    }
    return ids;
}

} // namespace history

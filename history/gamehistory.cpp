// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamehistory.h"

#include "files/userfolders.h"
#include "costtext.h"
#include "gamecolumns.h"
#include "practicelog.h"
#include "soundgame.h"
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

// The schema version that added the column.
int versionOf(const QString &name)
{
    return std::ranges::find(gameColumns(), name, &GameColumn::name)->since;
}

// The figures that the statistics read, in the order played, as the schema
// of the version held them.
QString indexedFigures(int version)
{
    QStringList columns{Column::Id, Column::Total, Column::GivenAway, Column::Decisions, Column::Assisted, Column::Bonus};
    columns << categoryColumnNames();
    for (const QString &added : {Column::Luck, Column::GivenByCategory}) {
        if (versionOf(added) <= version)
            columns << added;
    }
    return columns.join(QStringLiteral(", "));
}

QString soundFiguresIndex(int version)
{
    return QStringLiteral("CREATE INDEX games_sound_figures ON games (%1) WHERE %2").arg(indexedFigures(version), soundGame());
}

QString practiceTable()
{
    QStringList columns;
    for (const PracticeLog::Column &column : PracticeLog::columns())
        columns << column.name + QLatin1Char(' ') + column.declaration;
    return QStringLiteral("CREATE TABLE practice (%1)").arg(columns.join(QStringLiteral(", ")));
}

// The names of a table's columns, in the file's order; none when there is no
// such table.
std::optional<QStringList> columnsOf(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return std::nullopt;
    QStringList names;
    while (query.next())
        names << query.value(1).toString();
    return names;
}

bool hasPracticeTable(const QSqlDatabase &db)
{
    const std::optional<QStringList> present = columnsOf(db, QStringLiteral("practice"));
    return present && !present->isEmpty();
}

// A table named practice that another program made before the practice's
// step is kept, under a name of its own, beside the practice's.
bool setAsideForeignPractice(const QSqlDatabase &db)
{
    if (!hasPracticeTable(db))
        return true;
    QString name = QStringLiteral("practice_foreign");
    for (int n = 2; !columnsOf(db, name).value_or(QStringList()).isEmpty(); ++n)
        name = QStringLiteral("practice_foreign_%1").arg(n);
    return QSqlQuery(db).exec(QStringLiteral("ALTER TABLE practice RENAME TO %1").arg(name));
}

// What a step does beyond its statements: before them, set aside a table
// named practice that another program made; after them, store the costs by
// category as numbers.
enum class AlsoDone { Nothing, ForeignPracticeSetAside, CostsStoredAsNumbers };

struct SchemaStep {
    QStringList statements;
    AlsoDone also = AlsoDone::Nothing;
};

// Step n brings the schema from version n - 1 to version n, a statement or a
// few at a time.
std::vector<SchemaStep> schemaSteps()
{
    const auto addColumn = [](const QString &name) {
        const GameColumn &column = *std::ranges::find(gameColumns(), name, &GameColumn::name);
        return QStringLiteral("ALTER TABLE games ADD COLUMN %1 %2").arg(column.name, column.declaration);
    };
    return {
        {{QStringLiteral("CREATE TABLE games (%1)").arg(columnsSince(1).join(QStringLiteral(", ")))}},
        // A step adds one column.
        {{addColumn(Column::Decisions)}},
        // The statistics read every game's figures; an index that holds them
        // in the order played spares reading each game's record.
        {{QStringLiteral("CREATE INDEX games_figures ON games (%1)").arg(indexedFigures(3))}},
        // A game is looked for by its end before it is stored, so that one
        // stored again after a failure is not stored twice.
        {{QStringLiteral("CREATE INDEX games_ended ON games (%1)").arg(Column::EndedAt)}},
        // The index holds only the rows that are games the rules allow,
        // checked as each is written, so that the statistics need not check
        // every row as they read it.
        {{QStringLiteral("DROP INDEX games_figures"), soundFiguresIndex(5)}},
        // Each game's luck, which the index holds with the other figures.
        {{addColumn(Column::Luck), QStringLiteral("DROP INDEX games_sound_figures"), soundFiguresIndex(versionOf(Column::Luck))}},
        // Where each game's points went, which the index holds too.
        {{addColumn(Column::GivenByCategory), QStringLiteral("DROP INDEX games_sound_figures"), soundFiguresIndex(versionOf(Column::GivenByCategory))}},
        // The practice's answers, in a table of their own.
        {{practiceTable()}, AlsoDone::ForeignPracticeSetAside},
        // The costs by category as numbers in place of their text.
        {{}, AlsoDone::CostsStoredAsNumbers},
    };
}

// The schema version whose step made the practice table.
int practiceSince()
{
    const std::vector<SchemaStep> steps = schemaSteps();
    const auto step = std::ranges::find(steps, AlsoDone::ForeignPracticeSetAside, &SchemaStep::also);
    return static_cast<int>(step - steps.begin()) + 1;
}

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

// Each game's costs by category, kept as text before, as the numbers they
// are; a text that holds no costs is taken away, and the game analysed
// again.
bool GameHistory::storeCostsAsNumbers(const QSqlDatabase &db)
{
    QSqlQuery count(db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM games WHERE typeof(%1) = 'text'").arg(Column::GivenByCategory)) || !count.next())
        return false;
    const qint64 all = count.value(0).toLongLong();
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT %1, %2 FROM games WHERE typeof(%2) = 'text'").arg(Column::Id, Column::GivenByCategory)))
        return false;
    QSqlQuery write(db);
    if (!write.prepare(QStringLiteral("UPDATE games SET %1 = ? WHERE %2 = ?").arg(Column::GivenByCategory, Column::Id)))
        return false;
    for (qint64 done = 0; read.next(); ++done) {
        const std::optional<optimal::CostsByCategory> costs = costsFromText(read.value(1).toString());
        write.addBindValue(costs ? QVariant(storedCosts(*costs)) : QVariant(QMetaType::fromType<QByteArray>()));
        write.addBindValue(read.value(0));
        if (!write.exec())
            return false;
        if (progress_ && done % 1000 == 0 && !progress_(static_cast<int>(100 * done / all)))
            return false;
    }
    return !read.lastError().isValid();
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
    if (!query.exec(QStringLiteral("PRAGMA table_info(games)")))
        return failureOf(query.lastError());
    QStringList present;
    while (query.next())
        present << query.value(1).toString();
    for (const GameColumn &column : gameColumns()) {
        if (present.contains(column.name) != (column.since <= version))
            return {Fault::Damaged, {}};
    }
    if (version < practiceSince())
        return {};
    // The practice's columns are read by name: more of them, or another
    // order, is no damage, and a missing table is made when the file opens.
    const std::optional<QStringList> practice = columnsOf(db, QStringLiteral("practice"));
    if (!practice)
        return failureOf(db.lastError());
    for (const PracticeLog::Column &column : PracticeLog::columns()) {
        if (!practice->isEmpty() && !practice->contains(column.name))
            return {Fault::Damaged, {}};
    }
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
    if (found == SchemaVersion && hasPracticeTable(db))
        return {};
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failureOf(query.lastError());
    const std::vector<SchemaStep> steps = schemaSteps();
    bool done = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    const int version = done ? query.value(0).toInt() : 0;
    query.finish();
    for (int from = version; done && from < SchemaVersion; ++from) {
        const SchemaStep &step = steps.at(static_cast<std::size_t>(from));
        if (step.also == AlsoDone::ForeignPracticeSetAside)
            done = setAsideForeignPractice(db);
        for (const QString &statement : step.statements)
            done = done && query.exec(statement);
        if (step.also == AlsoDone::CostsStoredAsNumbers)
            done = done && storeCostsAsNumbers(db);
    }
    if (done && version == SchemaVersion && !hasPracticeTable(db))
        done = query.exec(practiceTable());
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

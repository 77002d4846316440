// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyschema.h"

#include "costtext.h"
#include "gamecolumns.h"
#include "practicelog.h"
#include "soundgame.h"
#include "storedcosts.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

namespace history::schema {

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

// Each game's costs by category, kept as text before, as the numbers they
// are; a text that holds no costs is taken away, and the game analysed
// again.
bool storeCostsAsNumbers(const QSqlDatabase &db, const Progress &progress)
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
        if (progress && done % 1000 == 0 && !progress(static_cast<int>(100 * done / all)))
            return false;
    }
    return !read.lastError().isValid();
}

} // namespace

bool hasPracticeTable(const QSqlDatabase &db)
{
    const std::optional<QStringList> present = columnsOf(db, QStringLiteral("practice"));
    return present && !present->isEmpty();
}

bool tablesAreOurs(const QSqlDatabase &db, int version, QSqlError &error)
{
    const std::optional<QStringList> games = columnsOf(db, QStringLiteral("games"));
    if (!games) {
        error = db.lastError();
        return false;
    }
    for (const GameColumn &column : gameColumns()) {
        if (games->contains(column.name) != (column.since <= version))
            return false;
    }
    if (version < practiceSince())
        return true;
    // The practice's columns are read by name: more of them, or another
    // order, is no damage, and a missing table is made when the file opens.
    const std::optional<QStringList> practice = columnsOf(db, QStringLiteral("practice"));
    if (!practice) {
        error = db.lastError();
        return false;
    }
    return practice->isEmpty() || std::ranges::all_of(PracticeLog::columns(), [&](const PracticeLog::Column &column) { return practice->contains(column.name); });
}

bool stepForward(const QSqlDatabase &db, int from, const Progress &progress)
{
    const std::vector<SchemaStep> steps = schemaSteps();
    QSqlQuery query(db);
    bool done = true;
    for (int version = from; done && version < Version; ++version) {
        const SchemaStep &step = steps.at(static_cast<std::size_t>(version));
        if (step.also == AlsoDone::ForeignPracticeSetAside)
            done = setAsideForeignPractice(db);
        for (const QString &statement : step.statements)
            done = done && query.exec(statement);
        if (step.also == AlsoDone::CostsStoredAsNumbers)
            done = done && storeCostsAsNumbers(db, progress);
    }
    if (done && from == Version && !hasPracticeTable(db))
        done = query.exec(practiceTable());
    return done;
}

} // namespace history::schema

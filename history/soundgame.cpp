// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundgame.h"

#include "game/game.h"
#include "game/scoresheet.h"
#include "gamecolumns.h"

#include <QStringList>

namespace history {

namespace {

// A decision is a hold after each throw but the last, and the recording.
constexpr int MostDecisions = game::CategoryCount * game::Game::MaxThrows;

// SQLite's typeof gives the type of the value a row really holds, whatever the column was declared
// as, so text, a real or NULL fails here.
QString isWhole(const QString &column)
{
    return QStringLiteral("typeof(%1) = 'integer'").arg(column);
}

// Both ends belong to the range. BETWEEN alone would let 2.5 through between 0 and 5, hence the
// type test before it.
QString wholeBetween(const QString &column, int lowest, int highest)
{
    return QStringLiteral("%1 AND %2 BETWEEN %3 AND %4").arg(isWhole(column), column).arg(lowest).arg(highest);
}

// Tries each score from 0 up and lists those the category's rule can give, so the database only
// compares with an IN list.
QString possiblePoints(int category)
{
    const int row = game::rowOf(category);
    QStringList points;
    for (int score = 0; score <= game::ScoreSheet::MostInOneCategory; ++score) {
        if (game::ScoreSheet::canScore(row, score))
            points << QString::number(score);
    }
    const QString column = categoryColumnNames().at(category);
    return QStringLiteral("%1 AND %2 IN (%3)").arg(isWhole(column), column, points.join(QLatin1Char(',')));
}

// Added with + within one row, not over rows as SUM would; one NULL among the columns makes the
// whole sum NULL.
QString sumOf(const QStringList &columns)
{
    return QLatin1Char('(') + columns.join(QLatin1Char('+')) + QLatin1Char(')');
}

QStringList upperColumns()
{
    QStringList columns;
    for (int category = 0; category < game::CategoryCount; ++category) {
        if (game::isUpper(game::rowOf(category)))
            columns << categoryColumnNames().at(category);
    }
    return columns;
}

// Narrows the bonus, which its range check lets be anything from 0 to the full bonus, to one of
// the two ends.
QString bonusByTheUpperSum()
{
    return QStringLiteral("%1 = CASE WHEN %2 >= %3 THEN %4 ELSE 0 END")
        .arg(Column::Bonus, sumOf(upperColumns()))
        .arg(game::ScoreSheet::BonusThreshold)
        .arg(game::ScoreSheet::BonusScore);
}

QString totalBySum()
{
    return QStringLiteral("%1 = %2").arg(Column::Total, sumOf(categoryColumnNames() << Column::Bonus));
}

// Not analysed yet, or a decision gives away at most the whole of the
// expected final total.
QString analysisWithinBounds()
{
    const QString given = Column::GivenAway;
    const QString decisions = Column::Decisions;
    // Either column NULL counts as not analysed. With 10 decisions, the points given away may be
    // at most 10 times the highest total.
    return QStringLiteral("%1 IS NULL OR %2 IS NULL OR (%3 AND typeof(%1) IN ('integer', 'real') AND %1 BETWEEN 0 AND %2 * %4)")
        .arg(given, decisions, wholeBetween(decisions, 1, MostDecisions))
        .arg(game::ScoreSheet::highestTotal());
}

} // namespace

QString soundGame()
{
    QStringList conditions{
        wholeBetween(Column::Total, 0, game::ScoreSheet::highestTotal()),
        wholeBetween(Column::Assisted, 0, 1),
        wholeBetween(Column::Bonus, 0, game::ScoreSheet::BonusScore),
    };
    for (int category = 0; category < game::CategoryCount; ++category)
        conditions << possiblePoints(category);
    conditions << bonusByTheUpperSum() << totalBySum() << analysisWithinBounds();
    // Conditions a, b and c become ((a) AND (b) AND (c)); without its own parentheses the analysis
    // condition's OR would let rows past the others. A NULL outcome becomes 0, so that NOT of this
    // condition finds the row instead of losing it from both sides.
    return QStringLiteral("IFNULL((%1), 0)").arg(conditions.join(QStringLiteral(") AND (")).prepend(QLatin1Char('(')).append(QLatin1Char(')')));
}

QString noneOf(const std::vector<qint64> &ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers << QString::number(id);
    // With no ids this reads NOT IN (), which SQLite accepts and finds true for every row.
    return QStringLiteral("%1 NOT IN (%2)").arg(Column::Id, numbers.join(QLatin1Char(',')));
}

} // namespace history

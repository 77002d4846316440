// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefigures.h"

#include "game/game.h"
#include "game/scoresheet.h"
#include "gamecolumns.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <numeric>

namespace history {

namespace {

// The places of the columns in query()'s SELECT, by which fromRow() reads them; the two must
// change together. The categories come last, from place 6 on, so that category 14 is at place 20.
enum Place { IdPlace, TotalPlace, AssistedPlace, BonusPlace, GivenAwayPlace, DecisionsPlace, FirstCategoryPlace };

// A decision is a hold after each throw but the last, and the recording.
constexpr int MostDecisions = game::CategoryCount * game::Game::MaxThrows;

// A whole number stored as one and within the range; SQLite keeps whatever
// it is given, text and reals included, in any column.
std::optional<int> wholeNumber(const QVariant &value, int lowest, int highest)
{
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        return std::nullopt;
    // Compared at full width, so that a number too large for an int is refused before the cast
    // could change it.
    const qlonglong number = value.toLongLong();
    if (number < lowest || number > highest)
        return std::nullopt;
    return static_cast<int>(number);
}

// Like wholeNumber, but takes a number stored as whole too; text and null give none.
std::optional<double> realNumber(const QVariant &value, double lowest, double highest)
{
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        return std::nullopt;
    const double number = value.toDouble();
    // NaN would slip through both comparisons, as each is false for it.
    if (!std::isfinite(number) || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

int upperSum(const GameFigures &game)
{
    int sum = 0;
    for (int category = 0; category < game::CategoryCount; ++category) {
        // The scores are indexed by category and isUpper asks for a row, hence the step through
        // rowOf.
        if (game::isUpper(game::rowOf(category)))
            sum += game.scores.at(static_cast<std::size_t>(category));
    }
    return sum;
}

// Works the bonus and the total out again from the scores and compares them with the stored ones.
// An upper sum of 63 with 150 points below needs a bonus of 50 and a total of 263.
bool holdsTogether(const GameFigures &game)
{
    const bool bonusReached = upperSum(game) >= game::ScoreSheet::BonusThreshold;
    const int bonus = bonusReached ? game::ScoreSheet::BonusScore : 0;
    return game.bonus == bonus && game.total == std::accumulate(game.scores.begin(), game.scores.end(), bonus);
}

// Both figures of the analysis or neither.
bool readAnalysis(const QSqlQuery &row, GameFigures &game)
{
    const QVariant givenAway = row.value(GivenAwayPlace);
    const QVariant decisions = row.value(DecisionsPlace);
    // With either one null the game still counts, as one not analysed, and both stay empty. False
    // is only for figures that are there but out of range, and it makes fromRow() refuse the whole
    // row.
    if (givenAway.isNull() || decisions.isNull())
        return true;
    // Read first, because the limit of the points given away grows with the number of decisions.
    game.decisions = wholeNumber(decisions, 1, MostDecisions);
    // A decision gives away at most the whole of the expected final total.
    if (game.decisions)
        game.givenAway = realNumber(givenAway, 0.0, *game.decisions * static_cast<double>(game::ScoreSheet::highestTotal()));
    return game.givenAway && game.decisions;
}

} // namespace

QString GameFigures::query()
{
    QStringList columns{Column::Id, Column::Total, Column::Assisted, Column::Bonus, Column::GivenAway, Column::Decisions};
    // The categories are added in the sheet's order, so that a category's index is its distance
    // from FirstCategoryPlace.
    columns << categoryColumnNames();
    return QStringLiteral("SELECT %1 FROM games ORDER BY %2").arg(columns.join(QLatin1Char(',')), Column::Id);
}

std::optional<GameFigures> GameFigures::fromRow(const QSqlQuery &row)
{
    GameFigures game;
    game.id = row.value(IdPlace).toLongLong();
    const std::optional<int> total = wholeNumber(row.value(TotalPlace), 0, game::ScoreSheet::highestTotal());
    const std::optional<int> assisted = wholeNumber(row.value(AssistedPlace), 0, 1);
    const std::optional<int> bonus = wholeNumber(row.value(BonusPlace), 0, game::ScoreSheet::BonusScore);
    if (!total || !assisted || !bonus || !readAnalysis(row, game))
        return std::nullopt;
    game.total = *total;
    game.assisted = *assisted == 1;
    game.bonus = *bonus;
    for (int category = 0; category < game::CategoryCount; ++category) {
        const std::optional<int> points = wholeNumber(row.value(FirstCategoryPlace + category), 0, game::ScoreSheet::highestTotal());
        // A number within the range may still be impossible in its category, so the category's own
        // rule is asked too.
        if (!points || !game::ScoreSheet::canScore(game::rowOf(category), *points))
            return std::nullopt;
        game.scores.at(static_cast<std::size_t>(category)) = *points;
    }
    // Comes last, as it needs the bonus, the total and every score in place.
    if (!holdsTogether(game))
        return std::nullopt;
    return game;
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "game/game.h"
#include "game/scoresheet.h"
#include "gamecolumns.h"
#include "soundgame.h"
#include "storedcosts.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace history {

namespace {

// Every sound game's total and analysis, in the order played; the other
// rows only by their ids.
struct Read {
    std::vector<double> totals;
    std::vector<qint64> ids;                      // of those games
    std::vector<std::pair<double, int>> analysed; // given away and decisions, by game; 0 decisions when not analysed
    std::vector<double> luck;                     // of the games whose luck is known
    std::vector<qint64> luckIds;
    optimal::CostsByCategory givenByCategory{};   // summed over the games whose breakdown is known
    int brokenDown = 0;                           // those games
    std::vector<qint64> leftOut;
    QSqlError error;
};

// The rows that are no game, looked for only when the sound ones, which the
// index holds, are fewer than all.
QSqlError readLeftOut(const QSqlDatabase &database, std::vector<qint64> &leftOut)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM games), (SELECT COUNT(*) FROM games WHERE %1)").arg(soundGame())) || !query.next())
        return query.lastError();
    if (query.value(0).toLongLong() == query.value(1).toLongLong())
        return {};
    if (!query.exec(QStringLiteral("SELECT %1 FROM games WHERE NOT %2 ORDER BY %1").arg(Column::Id, soundGame())))
        return query.lastError();
    while (query.next())
        leftOut.push_back(query.value(0).toLongLong());
    return query.lastError();
}

// A game's luck as stored, when it is one: a throw cannot move the expected
// final total by more than the highest total, and a game has at most three
// throws a category.
std::optional<double> luckOf(const QVariant &value)
{
    constexpr int MostThrows = game::CategoryCount * game::Game::MaxThrows;
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    const double luck = value.toDouble();
    if (!std::isfinite(luck) || std::abs(luck) > MostThrows * game::ScoreSheet::highestTotal())
        return std::nullopt;
    return luck;
}

// A game's points given away by category, when the value holds them and
// they add up to the points the game gave away, to the rounding of the
// decimals that the history kept before it stored numbers.
std::optional<optimal::CostsByCategory> breakdownOf(const QVariant &stored, double givenAway)
{
    constexpr double Rounding = 0.01;
    const std::optional<optimal::CostsByCategory> costs = costsFromStored(stored);
    if (!costs)
        return std::nullopt;
    double sum = 0.0;
    for (const optimal::TurnCosts &turn : *costs)
        sum += turn.sum();
    if (std::abs(sum - givenAway) > Rounding)
        return std::nullopt;
    return costs;
}

void add(optimal::CostsByCategory &sum, const optimal::CostsByCategory &costs)
{
    for (std::size_t category = 0; category < sum.size(); ++category) {
        sum[category].firstHold += costs[category].firstHold;
        sum[category].secondHold += costs[category].secondHold;
        sum[category].recording += costs[category].recording;
    }
}

// The sound games of the kind, through the index that holds only them.
Read readGames(const QSqlDatabase &database, GameKind kind, const std::vector<qint64> &noGames)
{
    Read read;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %9 FROM games WHERE %6 AND %7 AND %8 ORDER BY %9")
                        .arg(Column::Total, Column::GivenAway, Column::Decisions, Column::Luck, Column::GivenByCategory, soundGame(), ofKind(kind),
                             noneOf(noGames), Column::Id))) {
        read.error = query.lastError();
        return read;
    }
    while (query.next()) {
        read.totals.push_back(query.value(0).toInt());
        read.ids.push_back(query.value(5).toLongLong());
        const bool analysed = !query.value(1).isNull() && !query.value(2).isNull();
        read.analysed.emplace_back(analysed ? query.value(1).toDouble() : 0.0, analysed ? query.value(2).toInt() : 0);
        if (const std::optional<double> luck = luckOf(query.value(3))) {
            read.luck.push_back(*luck);
            read.luckIds.push_back(read.ids.back());
        }
        if (const auto breakdown = analysed ? breakdownOf(query.value(4), query.value(1).toDouble()) : std::nullopt) {
            add(read.givenByCategory, *breakdown);
            ++read.brokenDown;
        }
    }
    read.error = query.lastError();
    if (!read.error.isValid())
        read.error = readLeftOut(database, read.leftOut);
    read.leftOut.insert(read.leftOut.end(), noGames.begin(), noGames.end());
    std::ranges::sort(read.leftOut);
    const auto [repeated, end] = std::ranges::unique(read.leftOut);
    read.leftOut.erase(repeated, end);
    return read;
}

double medianOf(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) / 2.0;
}

double standardDeviationOf(const std::vector<double> &values, double mean)
{
    if (values.size() < 2)
        return 0.0;
    double squares = 0.0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

std::vector<int> histogramOf(const std::vector<double> &totals)
{
    std::vector<int> bins(static_cast<std::size_t>(game::ScoreSheet::highestTotal() / Statistics::BinWidth + 1), 0);
    for (const double total : totals)
        ++bins.at(static_cast<std::size_t>(total) / Statistics::BinWidth);
    return bins;
}

// How often the bonus and a Yatzy came, and each category's mean, worked out
// by the database over the sound games. A Yatzy scores in its row or gives
// nothing.
QSqlError readShares(const QSqlDatabase &database, GameKind kind, const std::vector<qint64> &noGames, Statistics &statistics)
{
    QStringList means;
    for (const QString &category : categoryColumnNames())
        means << QStringLiteral("AVG(%1)").arg(category);
    const QString yatzy = categoryColumnNames().at(*game::categoryOf(game::Row::Yatzy));
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT AVG(%1 > 0), AVG(%2 > 0), SUM(%3), %4 FROM games WHERE %5 AND %6 AND %7")
                        .arg(Column::Bonus, yatzy, Column::Assisted, means.join(QLatin1Char(',')), soundGame(), ofKind(kind), noneOf(noGames)))
        || !query.next())
        return query.lastError();
    statistics.bonusRate = query.value(0).toDouble();
    statistics.yatzyRate = query.value(1).toDouble();
    statistics.assistedGames = query.value(2).toInt();
    for (int category = 0; category < game::CategoryCount; ++category)
        statistics.categoryMeans.at(static_cast<std::size_t>(category)) = query.value(3 + category).toDouble();
    return {};
}

// The points given away per decision, over every analysed game and over the
// analysed among the last few, and game by game.
void readGivenAway(const std::vector<std::pair<double, int>> &analysed, const std::vector<qint64> &ids, Statistics &statistics)
{
    const std::size_t lateFrom = analysed.size() > Statistics::AverageOf ? analysed.size() - Statistics::AverageOf : 0;
    double givenAway = 0.0;
    double decisions = 0.0;
    double lateGivenAway = 0.0;
    double lateDecisions = 0.0;
    for (std::size_t at = 0; at < analysed.size(); ++at) {
        const auto [given, count] = analysed[at];
        if (count == 0)
            continue;
        statistics.givenAway.push_back(given / count);
        statistics.givenAwayGames.push_back(ids[at]);
        givenAway += given;
        decisions += count;
        if (at >= lateFrom) {
            lateGivenAway += given;
            lateDecisions += count;
        }
    }
    if (decisions > 0.0)
        statistics.givenAwayPerDecision = givenAway / decisions;
    if (lateDecisions > 0.0)
        statistics.givenAwayPerDecisionLately = lateGivenAway / lateDecisions;
    statistics.givenAwayAverage = movingAverage(statistics.givenAway, Statistics::AverageOf);
}

} // namespace

std::vector<double> movingAverage(const std::vector<double> &values, int window)
{
    std::vector<double> averages;
    averages.reserve(values.size());
    double sum = 0.0;
    for (std::size_t at = 0; at < values.size(); ++at) {
        sum += values[at];
        if (at >= static_cast<std::size_t>(window))
            sum -= values[at - static_cast<std::size_t>(window)];
        averages.push_back(sum / static_cast<double>(std::min(at + 1, static_cast<std::size_t>(window))));
    }
    return averages;
}

Statistics Statistics::of(const QSqlDatabase &database, GameKind kind, const std::vector<qint64> &noGames)
{
    Statistics statistics;
    Read read = readGames(database, kind, noGames);
    statistics.leftOut = std::move(read.leftOut);
    statistics.error = read.error;
    statistics.games = static_cast<int>(read.totals.size());
    if (statistics.games == 0)
        return statistics;
    const std::vector<double> &totals = read.totals;
    statistics.mean = std::accumulate(totals.begin(), totals.end(), 0.0) / statistics.games;
    statistics.median = medianOf(totals);
    statistics.best = static_cast<int>(*std::max_element(totals.begin(), totals.end()));
    statistics.standardDeviation = standardDeviationOf(totals, statistics.mean);
    if (const QSqlError error = readShares(database, kind, noGames, statistics); error.isValid())
        statistics.error = error;
    readGivenAway(read.analysed, read.ids, statistics);
    if (!read.luck.empty())
        statistics.luckPerGame = std::accumulate(read.luck.begin(), read.luck.end(), 0.0) / static_cast<double>(read.luck.size());
    statistics.luckAverage = movingAverage(read.luck, AverageOf);
    statistics.gamesBrokenDown = read.brokenDown;
    for (std::size_t category = 0; read.brokenDown > 0 && category < read.givenByCategory.size(); ++category) {
        const optimal::TurnCosts &sum = read.givenByCategory[category];
        statistics.givenAwayByCategory[category] = {sum.firstHold / read.brokenDown, sum.secondHold / read.brokenDown, sum.recording / read.brokenDown};
    }
    statistics.luck = std::move(read.luck);
    statistics.luckGames = std::move(read.luckIds);
    statistics.totalsGames = std::move(read.ids);
    statistics.histogram = histogramOf(totals);
    statistics.totalsAverage = movingAverage(totals, AverageOf);
    statistics.totals = std::move(read.totals);
    return statistics;
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "gamecolumns.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace history {

namespace {

struct PerGame {
    std::vector<double> totals;
    std::vector<double> givenAway;     // per decision, analysed games only
    double givenAwaySum = 0.0;         // over the analysed games
    double decisionSum = 0.0;
    double lateGivenAwaySum = 0.0;     // over the analysed among the last games
    double lateDecisionSum = 0.0;
};

// Every game's total and analysis, in the order played.
PerGame perGame(const QSqlDatabase &database)
{
    PerGame games;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1, %2, %3 FROM games ORDER BY %4").arg(Column::Total, Column::GivenAway, Column::Decisions, Column::Id));
    std::vector<std::pair<double, double>> analysed; // by game: given away, decisions; decisions 0 when not analysed
    while (query.next()) {
        games.totals.push_back(query.value(0).toDouble());
        const bool isAnalysed = !query.value(1).isNull() && query.value(2).toInt() > 0;
        analysed.emplace_back(isAnalysed ? query.value(1).toDouble() : 0.0, isAnalysed ? query.value(2).toDouble() : 0.0);
    }
    const std::size_t lateFrom = analysed.size() > Statistics::AverageOf ? analysed.size() - Statistics::AverageOf : 0;
    for (std::size_t game = 0; game < analysed.size(); ++game) {
        const auto [given, decisions] = analysed[game];
        if (decisions == 0.0)
            continue;
        games.givenAway.push_back(given / decisions);
        games.givenAwaySum += given;
        games.decisionSum += decisions;
        if (game >= lateFrom) {
            games.lateGivenAwaySum += given;
            games.lateDecisionSum += decisions;
        }
    }
    return games;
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
        ++bins.at(std::clamp<std::size_t>(static_cast<std::size_t>(total) / Statistics::BinWidth, 0, bins.size() - 1));
    return bins;
}

// The shares and the categories' means, worked out by the database.
void readMeans(const QSqlDatabase &database, Statistics &statistics)
{
    QStringList means;
    for (const QString &category : categoryColumnNames())
        means << QStringLiteral("AVG(%1)").arg(category);
    // A Yatzy scores in its row or gives nothing.
    const QString yatzy = categoryColumnNames().at(*game::categoryOf(game::Row::Yatzy));
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT AVG(%1 > 0), AVG(%2 > 0), SUM(%3), %4 FROM games").arg(Column::Bonus, yatzy, Column::Assisted, means.join(QLatin1Char(','))))
        || !query.next())
        return;
    statistics.bonusRate = query.value(0).toDouble();
    statistics.yatzyRate = query.value(1).toDouble();
    statistics.assistedGames = query.value(2).toInt();
    for (int category = 0; category < game::CategoryCount; ++category)
        statistics.categoryMeans.at(static_cast<std::size_t>(category)) = query.value(3 + category).toDouble();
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

Statistics Statistics::of(const QSqlDatabase &database)
{
    Statistics statistics;
    PerGame games = perGame(database);
    statistics.games = static_cast<int>(games.totals.size());
    if (statistics.games == 0)
        return statistics;
    statistics.mean = std::accumulate(games.totals.begin(), games.totals.end(), 0.0) / statistics.games;
    statistics.median = medianOf(games.totals);
    statistics.best = static_cast<int>(*std::max_element(games.totals.begin(), games.totals.end()));
    statistics.standardDeviation = standardDeviationOf(games.totals, statistics.mean);
    readMeans(database, statistics);
    if (games.decisionSum > 0.0)
        statistics.givenAwayPerDecision = games.givenAwaySum / games.decisionSum;
    if (games.lateDecisionSum > 0.0)
        statistics.givenAwayPerDecisionLately = games.lateGivenAwaySum / games.lateDecisionSum;
    statistics.histogram = histogramOf(games.totals);
    statistics.totalsAverage = movingAverage(games.totals, AverageOf);
    statistics.totals = std::move(games.totals);
    statistics.givenAwayAverage = movingAverage(games.givenAway, AverageOf);
    statistics.givenAway = std::move(games.givenAway);
    return statistics;
}

} // namespace history

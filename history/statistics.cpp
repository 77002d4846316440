// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "game/scoresheet.h"
#include "gamefigures.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace history {

namespace {

// Every game's figures, in the order played; the rows that hold no game
// the rules allow are counted apart.
struct Read {
    std::vector<GameFigures> games;
    std::vector<qint64> leftOut;
    QSqlError error;
};

Read readGames(const QSqlDatabase &database)
{
    Read read;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(GameFigures::query())) {
        read.error = query.lastError();
        return read;
    }
    while (query.next()) {
        if (std::optional<GameFigures> game = GameFigures::fromRow(query))
            read.games.push_back(*game);
        else
            read.leftOut.push_back(query.value(0).toLongLong());
    }
    read.error = query.lastError();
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

std::vector<int> histogramOf(const std::vector<GameFigures> &games)
{
    std::vector<int> bins(static_cast<std::size_t>(game::ScoreSheet::highestTotal() / Statistics::BinWidth + 1), 0);
    for (const GameFigures &game : games)
        ++bins.at(static_cast<std::size_t>(game.total / Statistics::BinWidth));
    return bins;
}

// How often the bonus and a Yatzy came, and each category's mean. A Yatzy
// scores in its row or gives nothing.
void readShares(const std::vector<GameFigures> &games, Statistics &statistics)
{
    const std::size_t yatzy = static_cast<std::size_t>(*game::categoryOf(game::Row::Yatzy));
    std::array<double, game::CategoryCount> sums{};
    int bonuses = 0;
    int yatzies = 0;
    for (const GameFigures &game : games) {
        bonuses += game.bonus > 0 ? 1 : 0;
        yatzies += game.scores.at(yatzy) > 0 ? 1 : 0;
        statistics.assistedGames += game.assisted ? 1 : 0;
        for (std::size_t category = 0; category < sums.size(); ++category)
            sums.at(category) += game.scores.at(category);
    }
    const double count = static_cast<double>(games.size());
    statistics.bonusRate = bonuses / count;
    statistics.yatzyRate = yatzies / count;
    for (std::size_t category = 0; category < sums.size(); ++category)
        statistics.categoryMeans.at(category) = sums.at(category) / count;
}

// The points given away per decision, over every analysed game and over the
// analysed among the last few, and game by game.
void readGivenAway(const std::vector<GameFigures> &games, Statistics &statistics)
{
    const std::size_t lateFrom = games.size() > Statistics::AverageOf ? games.size() - Statistics::AverageOf : 0;
    double givenAway = 0.0;
    double decisions = 0.0;
    double lateGivenAway = 0.0;
    double lateDecisions = 0.0;
    for (std::size_t at = 0; at < games.size(); ++at) {
        const GameFigures &game = games[at];
        if (!game.givenAway)
            continue;
        statistics.givenAway.push_back(*game.givenAway / *game.decisions);
        givenAway += *game.givenAway;
        decisions += *game.decisions;
        if (at >= lateFrom) {
            lateGivenAway += *game.givenAway;
            lateDecisions += *game.decisions;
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

Statistics Statistics::of(const QSqlDatabase &database)
{
    Statistics statistics;
    Read read = readGames(database);
    statistics.leftOut = std::move(read.leftOut);
    statistics.error = read.error;
    const std::vector<GameFigures> &games = read.games;
    statistics.games = static_cast<int>(games.size());
    if (games.empty())
        return statistics;
    for (const GameFigures &game : games)
        statistics.totals.push_back(game.total);
    statistics.mean = std::accumulate(statistics.totals.begin(), statistics.totals.end(), 0.0) / statistics.games;
    statistics.median = medianOf(statistics.totals);
    statistics.best = std::ranges::max_element(games, {}, &GameFigures::total)->total;
    statistics.standardDeviation = standardDeviationOf(statistics.totals, statistics.mean);
    readShares(games, statistics);
    readGivenAway(games, statistics);
    statistics.histogram = histogramOf(games);
    statistics.totalsAverage = movingAverage(statistics.totals, AverageOf);
    return statistics;
}

} // namespace history

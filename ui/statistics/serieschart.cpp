// SPDX-License-Identifier: GPL-3.0-or-later

#include "serieschart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Draws two figures per game, the value and its average, as lines over a shared scale. The setters
// store their data and ask for a repaint, and paintEvent derives the rest anew from the stored
// data and the current size. linePoints chooses between a point for each game and a pair of
// extremes for each pixel column, depending on how many games there are.
constexpr int MostGridLines = 7;
// Figures to two decimals, as the advisor writes them; no grid is finer.
constexpr double FinestStep = 0.01;
// Games are counted whole.
constexpr double WholeGames = 1;

QPointF gamePoint(const QRectF &plot, const chartaxes::RoundScale &scale, double x, double value)
{
    return {x, chartaxes::valueY(plot, scale, value)};
}

// The series counts from 0 and the horizontal range from game 1, hence the game + 1.
std::vector<QPointF> pointPerGame(const std::vector<double> &series, const QRectF &plot, const chartaxes::RoundScale &scale,
                                  const chartaxes::HorizontalRange &games)
{
    std::vector<QPointF> points;
    points.reserve(series.size());
    for (std::size_t game = 0; game < series.size(); ++game)
        points.push_back(gamePoint(plot, scale, games.x(plot, static_cast<double>(game + 1)), series[game]));
    return points;
}

// The lowest and the highest figure of each column's games, in the order
// they were played: the line runs up and down the column between them.
std::vector<QPointF> extremesPerColumn(const std::vector<double> &series, const QRectF &plot, const chartaxes::RoundScale &scale,
                                       std::size_t columns)
{
    std::vector<QPointF> points;
    points.reserve(2 * columns);
    auto columnStart = series.begin();
    for (std::size_t column = 0; column < columns; ++column) {
        // Multiplying before dividing spreads the remainder: 10 games in 3 columns end at 3, 6 and
        // 10. The last column thus ends at the series' end. With more games than columns, as
        // linePoints ensures, no column is empty and the extremes can be dereferenced.
        const auto columnEnd = series.begin() + static_cast<std::ptrdiff_t>((column + 1) * series.size() / columns);
        const auto [lowest, highest] = std::minmax_element(columnStart, columnEnd);
        // These compare iterators, that is positions in the series, not figures. For the figures
        // 5, 9, 2 the line goes to 9 first and then to 2. In a column of one game both are that
        // game.
        const auto playedFirst = std::min(lowest, highest);
        const auto playedLast = std::max(lowest, highest);
        // The half puts the point in the middle of its column.
        const double x = plot.left() + plot.width() * (static_cast<double>(column) + 0.5) / static_cast<double>(columns);
        points.push_back(gamePoint(plot, scale, x, *playedFirst));
        points.push_back(gamePoint(plot, scale, x, *playedLast));
        columnStart = columnEnd;
    }
    return points;
}

std::vector<QPointF> linePoints(const std::vector<double> &series, const QRectF &plot, const chartaxes::RoundScale &scale,
                                const chartaxes::HorizontalRange &games)
{
    // At least one column, so that a plot with no width does not lead to a division by zero.
    const auto columns = static_cast<std::size_t>(std::max(1.0, std::floor(plot.width())));
    if (series.size() <= columns)
        return pointPerGame(series, plot, scale, games);
    return extremesPerColumn(series, plot, scale, columns);
}

} // namespace

SeriesChart::SeriesChart(QWidget *parent) : QWidget(parent)
{
}

void SeriesChart::showSeries(std::vector<double> values, std::vector<double> average)
{
    values_ = std::move(values);
    average_ = std::move(average);
    update();
}

void SeriesChart::setTexts(chartaxes::ChartTexts texts)
{
    texts_ = std::move(texts);
    update();
}

void SeriesChart::setLineNames(const QString &values, const QString &average)
{
    valuesName_ = values;
    averageName_ = average;
    update();
}

QSize SeriesChart::sizeHint() const
{
    return chartaxes::PreferredSize;
}

QSize SeriesChart::minimumSizeHint() const
{
    return chartaxes::MinimumSize;
}

chartaxes::Key SeriesChart::key(const chartaxes::ChartColours &colours) const
{
    // With nothing to draw or no names given, the key is empty, and the frame is laid out without
    // entries for it.
    if (values_.empty() || (valuesName_.isEmpty() && averageName_.isEmpty()))
        return {};
    return {{chartaxes::Look::ThinLine, colours.faintFigure, valuesName_}, {chartaxes::Look::ThickLine, colours.figure, averageName_}};
}

void SeriesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const chartaxes::ChartColours colours = chartaxes::chartColours(palette());
    const chartaxes::Key chartKey = key(colours);
    const chartaxes::RoundScale scale = valueScale();
    // The frame's layout depends on the key and the scale, so both must be made first, and the
    // same ones are then painted.
    const chartaxes::ChartFrame frame = chartaxes::frameFor(*this, texts_, chartKey, scale);
    chartaxes::paintFrame(painter, frame, texts_, chartKey, scale, colours);
    if (values_.empty())
        return;
    const chartaxes::HorizontalRange games = gameRange();
    chartaxes::paintHorizontalScale(painter, frame.plot, games, WholeGames, colours);
    // The values go first so that the thick average lies on top of them.
    chartaxes::paintLine(painter, linePoints(values_, frame.plot, scale, games), chartaxes::Look::ThinLine, colours.faintFigure);
    chartaxes::paintLine(painter, linePoints(average_, frame.plot, scale, games), chartaxes::Look::ThickLine, colours.figure);
}

chartaxes::RoundScale SeriesChart::valueScale() const
{
    if (values_.empty())
        return {};
    // Starting from a real figure rather than 0 lets the scale fit series that lie far from zero
    // or below it.
    double low = values_.front();
    double high = low;
    for (const std::vector<double> *series : {&values_, &average_}) {
        for (const double value : *series) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    return chartaxes::scaleFor(low, high, MostGridLines, FinestStep);
}

// The first game is game 1.
chartaxes::HorizontalRange SeriesChart::gameRange() const
{
    return {1, static_cast<double>(values_.size())};
}

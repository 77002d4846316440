// SPDX-License-Identifier: GPL-3.0-or-later

#include "serieschart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Paints one figure per game as a thin line and a second series as a thick one, in a frame that
// the chartaxes helpers lay out. The setters store what they are given and ask for a repaint;
// nothing derived is kept between paintings. Each painting makes the key and the value scale
// first, because the frame is laid out from both, and only then the range of games and the points.
// linePoints() chooses between a point for each game and two for each pixel column, by the width
// of the plot.
constexpr int MostGridLines = 7;
// Figures to two decimals, as the advisor writes them; no grid is finer.
constexpr double FinestStep = 0.01;
// Games are counted whole.
constexpr double WholeGames = 1;

QPointF gamePoint(const QRectF &plot, const chartaxes::RoundScale &scale, double x, double value)
{
    return {x, chartaxes::valueY(plot, scale, value)};
}

// Pairs figures and numbers by position, so numbers must be at least as long as series.
std::vector<QPointF> pointPerGame(const std::vector<double> &series, const std::vector<qint64> &numbers, const QRectF &plot,
                                  const chartaxes::RoundScale &scale, const chartaxes::HorizontalRange &games)
{
    std::vector<QPointF> points;
    points.reserve(series.size());
    for (std::size_t game = 0; game < series.size(); ++game)
        points.push_back(gamePoint(plot, scale, games.x(plot, static_cast<double>(numbers[game])), series[game]));
    return points;
}

// The lowest and the highest figure of each column's games, in the order
// they were played: the line runs up and down the column between them.
std::vector<QPointF> extremesPerColumn(const std::vector<double> &series, const std::vector<qint64> &numbers, const QRectF &plot,
                                       const chartaxes::RoundScale &scale, std::size_t columns)
{
    const double first = static_cast<double>(numbers.front());
    // Both ends count, so the span is not zero even for a single number, and the last game stays
    // inside the last column. Numbers 1 to 1000 span 1000; in 500 columns game 1000 comes to 999 *
    // 500 / 1000 = 499.5, which is column 499.
    const double span = static_cast<double>(numbers.back()) - first + 1;
    const auto columnOf = [&](std::size_t game) {
        return std::min(columns - 1, static_cast<std::size_t>((static_cast<double>(numbers[game]) - first) * static_cast<double>(columns) / span));
    };
    std::vector<QPointF> points;
    points.reserve(2 * columns);
    // Each pass takes the run of games that share a column. The runs are whole because the numbers
    // rise. A column that no number falls in gets no points, and the line crosses it.
    for (std::size_t start = 0; start < series.size();) {
        const std::size_t column = columnOf(start);
        std::size_t end = start + 1;
        while (end < series.size() && columnOf(end) == column)
            ++end;
        const auto from = series.begin() + static_cast<std::ptrdiff_t>(start);
        const auto [lowest, highest] = std::minmax_element(from, series.begin() + static_cast<std::ptrdiff_t>(end));
        const double x = plot.left() + plot.width() * (static_cast<double>(column) + 0.5) / static_cast<double>(columns);
        // The iterators are compared here, not the figures, so the extreme played first comes
        // first: 5, 9, 2 in a column give 9 and then 2. A column with one game gives the same
        // point twice.
        points.push_back(gamePoint(plot, scale, x, *std::min(lowest, highest)));
        points.push_back(gamePoint(plot, scale, x, *std::max(lowest, highest)));
        start = end;
    }
    return points;
}

std::vector<QPointF> linePoints(const std::vector<double> &series, const std::vector<qint64> &numbers, const QRectF &plot,
                                const chartaxes::RoundScale &scale, const chartaxes::HorizontalRange &games)
{
    // At least one column, as extremesPerColumn() divides by the count and takes 1 from it. A plot
    // 400.7 pixels wide has 400 columns: 400 games get a point each, while 401 are reduced to at
    // most 800 points.
    const auto columns = static_cast<std::size_t>(std::max(1.0, std::floor(plot.width())));
    if (series.size() <= columns)
        return pointPerGame(series, numbers, plot, scale, games);
    return extremesPerColumn(series, numbers, plot, scale, columns);
}

} // namespace

SeriesChart::SeriesChart(QWidget *parent) : QWidget(parent)
{
}

void SeriesChart::showSeries(std::vector<double> values, std::vector<double> average, std::vector<qint64> numbers)
{
    values_ = std::move(values);
    average_ = std::move(average);
    numbers_ = std::move(numbers);
    // Numbers of another length cannot be matched to the figures, so all of them are overwritten,
    // counting from 1. The painting relies on both being equally long.
    if (numbers_.size() != values_.size()) {
        numbers_.resize(values_.size());
        std::iota(numbers_.begin(), numbers_.end(), 1);
    }
    update();
}

void SeriesChart::setNothingYet(const QString &text)
{
    nothingYet_ = text;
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
    // One name is enough for a key with both lines in it. The looks and colours must stay those
    // that paintEvent() gives the lines.
    if (values_.empty() || (valuesName_.isEmpty() && averageName_.isEmpty()))
        return {};
    return {{chartaxes::Look::ThinLine, colours.faintFigure, valuesName_}, {chartaxes::Look::ThickLine, colours.figure, averageName_}};
}

void SeriesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const chartaxes::ChartColours colours = chartaxes::chartColours(palette());
    if (values_.empty() && !nothingYet_.isEmpty()) {
        chartaxes::paintNothingYet(painter, rect(), texts_, nothingYet_, colours);
        return;
    }
    const chartaxes::Key chartKey = key(colours);
    const chartaxes::RoundScale scale = valueScale();
    const chartaxes::ChartFrame frame = chartaxes::frameFor(*this, texts_, chartKey, scale);
    chartaxes::paintFrame(painter, frame, texts_, chartKey, scale, colours);
    // The empty frame is painted by now; gameRange() below needs at least one number.
    if (values_.empty())
        return;
    const chartaxes::HorizontalRange games = gameRange();
    chartaxes::paintHorizontalScale(painter, frame.plot, games, WholeGames, colours);
    // A line through one point would have no length. One figure never exceeds the columns, so
    // linePoints() gives exactly one point here.
    if (values_.size() == 1) {
        chartaxes::paintDot(painter, linePoints(values_, numbers_, frame.plot, scale, games).front(), colours.figure);
        return;
    }
    chartaxes::paintLine(painter, linePoints(values_, numbers_, frame.plot, scale, games), chartaxes::Look::ThinLine, colours.faintFigure);
    chartaxes::paintLine(painter, linePoints(average_, numbers_, frame.plot, scale, games), chartaxes::Look::ThickLine, colours.figure);
}

chartaxes::RoundScale SeriesChart::valueScale() const
{
    if (values_.empty())
        return {};
    double low = values_.front();
    double high = low;
    // Both series count, so that one scale holds both lines. The search starts from a real figure,
    // because starting from zero would draw zero into the range.
    for (const std::vector<double> *series : {&values_, &average_}) {
        for (const double value : *series) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    return chartaxes::scaleFor(low, high, MostGridLines, FinestStep);
}

// From the first game's number to the last's.
chartaxes::HorizontalRange SeriesChart::gameRange() const
{
    return {static_cast<double>(numbers_.front()), static_cast<double>(numbers_.back())};
}

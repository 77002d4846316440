// SPDX-License-Identifier: GPL-3.0-or-later

#include "serieschart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostGridLines = 7;
// Figures to two decimals, as the advisor writes them; no grid is finer.
constexpr double FinestStep = 0.01;

QPointF gamePoint(const QRectF &plot, const chartaxes::RoundScale &scale, double x, double value)
{
    return {x, chartaxes::valueY(plot, scale, value)};
}

std::vector<QPointF> pointPerGame(const std::vector<double> &series, const QRectF &plot, const chartaxes::RoundScale &scale)
{
    const double lastGame = std::max(1.0, static_cast<double>(series.size() - 1));
    std::vector<QPointF> points;
    points.reserve(series.size());
    for (std::size_t game = 0; game < series.size(); ++game)
        points.push_back(gamePoint(plot, scale, plot.left() + plot.width() * static_cast<double>(game) / lastGame, series[game]));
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
        const auto columnEnd = series.begin() + static_cast<std::ptrdiff_t>((column + 1) * series.size() / columns);
        const auto [lowest, highest] = std::minmax_element(columnStart, columnEnd);
        const auto playedFirst = std::min(lowest, highest);
        const auto playedLast = std::max(lowest, highest);
        const double x = plot.left() + plot.width() * (static_cast<double>(column) + 0.5) / static_cast<double>(columns);
        points.push_back(gamePoint(plot, scale, x, *playedFirst));
        points.push_back(gamePoint(plot, scale, x, *playedLast));
        columnStart = columnEnd;
    }
    return points;
}

std::vector<QPointF> linePoints(const std::vector<double> &series, const QRectF &plot, const chartaxes::RoundScale &scale)
{
    const auto columns = static_cast<std::size_t>(std::max(1.0, std::floor(plot.width())));
    if (series.size() <= columns)
        return pointPerGame(series, plot, scale);
    return extremesPerColumn(series, plot, scale, columns);
}

void paintLine(QPainter &painter, const std::vector<QPointF> &points, const QPen &pen)
{
    painter.setPen(pen);
    if (points.size() == 1)
        painter.drawPoint(points.front());
    else
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

} // namespace

SeriesChart::SeriesChart(QWidget *parent) : QWidget(parent)
{
    chartaxes::useChartColours(*this);
}

void SeriesChart::showSeries(std::vector<double> values, std::vector<double> average)
{
    values_ = std::move(values);
    average_ = std::move(average);
    update();
}

void SeriesChart::setHorizontalTitle(const QString &title)
{
    horizontalTitle_ = title;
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

void SeriesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const chartaxes::RoundScale scale = valueScale();
    const QRectF plot = chartaxes::plotArea(rect(), painter.fontMetrics(), scale);
    chartaxes::paintValueGrid(painter, plot, scale);
    paintGameNumbers(painter, plot);
    if (values_.empty())
        return;
    paintLine(painter, linePoints(values_, plot, scale), QPen(ValueColour, 1));
    paintLine(painter, linePoints(average_, plot, scale), QPen(chartaxes::FigureColour, 2));
}

chartaxes::RoundScale SeriesChart::valueScale() const
{
    if (values_.empty())
        return {};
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

void SeriesChart::paintGameNumbers(QPainter &painter, const QRectF &plot) const
{
    chartaxes::paintBelow(painter, plot, plot.center().x(), horizontalTitle_);
    if (values_.empty())
        return;
    chartaxes::paintBelow(painter, plot, plot.left(), QStringLiteral("1"));
    if (values_.size() > 1)
        chartaxes::paintBelow(painter, plot, plot.right(), chartaxes::figureText(static_cast<double>(values_.size())));
}

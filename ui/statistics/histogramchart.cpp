// SPDX-License-Identifier: GPL-3.0-or-later

#include "histogramchart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostGridLines = 7;
// A count of games is whole: no grid step below one game.
constexpr double WholeGames = 1;
// Bars this wide or wider keep a pixel apart.
constexpr double NarrowestBinWithGap = 4;

} // namespace

HistogramChart::HistogramChart(QWidget *parent) : QWidget(parent)
{
    chartaxes::useChartColours(*this);
}

void HistogramChart::showCounts(int binWidth, std::vector<int> counts)
{
    binWidth_ = binWidth;
    counts_ = std::move(counts);
    update();
}

QSize HistogramChart::sizeHint() const
{
    return chartaxes::PreferredSize;
}

QSize HistogramChart::minimumSizeHint() const
{
    return chartaxes::MinimumSize;
}

void HistogramChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const chartaxes::RoundScale scale = countScale();
    const QRectF plot = chartaxes::plotArea(rect(), painter.fontMetrics(), scale);
    chartaxes::paintValueGrid(painter, plot, scale);
    if (counts_.empty())
        return;
    paintPointLabels(painter, plot);
    paintBars(painter, plot, scale);
}

chartaxes::RoundScale HistogramChart::countScale() const
{
    const int highest = counts_.empty() ? 0 : *std::max_element(counts_.begin(), counts_.end());
    return chartaxes::scaleFor(0, highest, MostGridLines, WholeGames);
}

// The points under the edges between bins, a round number of bins apart
// and far enough apart for the labels to stay clear of each other.
void HistogramChart::paintPointLabels(QPainter &painter, const QRectF &plot) const
{
    const double binPixels = plot.width() / static_cast<double>(counts_.size());
    const int step = binsPerLabel(binPixels, painter.fontMetrics());
    const int bins = static_cast<int>(counts_.size());
    for (int edge = 0; edge <= bins; edge += step)
        chartaxes::paintBelow(painter, plot, plot.left() + edge * binPixels, chartaxes::figureText(edge * binWidth_));
}

int HistogramChart::binsPerLabel(double binPixels, const QFontMetrics &metrics) const
{
    const int bins = static_cast<int>(counts_.size());
    const double room = 2.0 * metrics.horizontalAdvance(chartaxes::figureText(bins * binWidth_));
    int step = 1;
    while (step < bins && step * binPixels < room)
        step = static_cast<int>(std::lround(chartaxes::nextRoundStep(step)));
    return step;
}

void HistogramChart::paintBars(QPainter &painter, const QRectF &plot, const chartaxes::RoundScale &scale) const
{
    const double binPixels = plot.width() / static_cast<double>(counts_.size());
    const double gap = binPixels >= NarrowestBinWithGap ? 1.0 : 0.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(chartaxes::FigureColour);
    for (std::size_t bin = 0; bin < counts_.size(); ++bin) {
        const double left = plot.left() + static_cast<double>(bin) * binPixels;
        const double top = chartaxes::valueY(plot, scale, counts_[bin]);
        painter.drawRect(QRectF(left + gap / 2, top, binPixels - gap, plot.bottom() - top));
    }
}

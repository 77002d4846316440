// SPDX-License-Identifier: GPL-3.0-or-later

#include "histogramchart.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int MostGridLines = 7;
// A count of games is whole: no grid step below one game.
constexpr double WholeGames = 1;
// Bars this wide or wider keep a pixel apart.
constexpr double NarrowestBinWithGap = 4;

} // namespace

HistogramChart::HistogramChart(QWidget *parent) : QWidget(parent)
{
}

void HistogramChart::showCounts(int binWidth, std::vector<int> counts)
{
    binWidth_ = binWidth;
    counts_ = std::move(counts);
    update();
}

void HistogramChart::setTexts(chartaxes::ChartTexts texts)
{
    texts_ = std::move(texts);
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

void HistogramChart::setNothingYet(const QString &text)
{
    nothingYet_ = text;
    update();
}

void HistogramChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const chartaxes::ChartColours colours = chartaxes::chartColours(palette());
    if (std::ranges::all_of(counts_, [](int count) { return count == 0; }) && !nothingYet_.isEmpty()) {
        chartaxes::paintNothingYet(painter, rect(), texts_, nothingYet_, colours);
        return;
    }
    const chartaxes::RoundScale scale = countScale();
    const chartaxes::ChartFrame frame = chartaxes::frameFor(*this, texts_, {}, scale);
    chartaxes::paintFrame(painter, frame, texts_, {}, scale, colours);
    if (counts_.empty())
        return;
    // The points under the edges between bins, a round number of bins apart.
    chartaxes::paintHorizontalScale(painter, frame.plot, pointRange(), binWidth_, colours);
    paintBars(painter, frame.plot, scale, colours.figure);
}

chartaxes::RoundScale HistogramChart::countScale() const
{
    const int highest = counts_.empty() ? 0 : *std::max_element(counts_.begin(), counts_.end());
    return chartaxes::scaleFor(0, highest, MostGridLines, WholeGames);
}

chartaxes::HorizontalRange HistogramChart::pointRange() const
{
    return {0, static_cast<double>(counts_.size()) * binWidth_};
}

// Without antialiasing: the bars' edges fall on whole pixels, each pixel of a
// bar in its full colour.
void HistogramChart::paintBars(QPainter &painter, const QRectF &plot, const chartaxes::RoundScale &scale, const QColor &colour) const
{
    const chartaxes::HorizontalRange points = pointRange();
    const double binPixels = plot.width() / static_cast<double>(counts_.size());
    const double gap = binPixels >= NarrowestBinWithGap ? 1.0 : 0.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (std::size_t bin = 0; bin < counts_.size(); ++bin) {
        const double left = points.x(plot, static_cast<double>(bin) * binWidth_);
        const double top = chartaxes::valueY(plot, scale, counts_[bin]);
        painter.drawRect(QRectF(left + gap / 2, top, binPixels - gap, plot.bottom() - top));
    }
}

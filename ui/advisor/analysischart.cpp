// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysischart.h"

#include "ui/shared/chartaxes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Paints a line of totals against decision numbers, with dots on the marked decisions. showTotals
// replaces both stored vectors and asks for a repaint; paintEvent then works out scale, plot area
// and points afresh from those vectors and the widget's present size, so nothing has to be updated
// on a resize.
constexpr int MostGridLines = 7;
// Grid lines 10, 25, 50 or 100 points apart, however little the total moves.
constexpr double FinestStep = 10;
constexpr QColor MarkColour{192, 0, 0};

} // namespace

AnalysisChart::AnalysisChart(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Odotettu loppusumma päätösten jälkeen"));
    setAccessibleDescription(QStringLiteral("Kaavion luvut ovat analyysitaulukon sarakkeessa Odotettu loppusumma."));
    chartaxes::useChartColours(*this);
}

void AnalysisChart::showTotals(std::vector<double> totals, std::vector<int> marked)
{
    totals_ = std::move(totals);
    marked_ = std::move(marked);
    update();
}

QSize AnalysisChart::sizeHint() const
{
    return chartaxes::PreferredSize;
}

QSize AnalysisChart::minimumSizeHint() const
{
    return chartaxes::MinimumSize;
}

void AnalysisChart::paintEvent(QPaintEvent *)
{
    // minmax_element returns the end iterator for an empty vector, and the code below dereferences
    // it.
    if (totals_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [low, high] = std::minmax_element(totals_.begin(), totals_.end());
    const chartaxes::RoundScale scale = chartaxes::scaleFor(*low, *high, MostGridLines, FinestStep, chartaxes::OneTwoAndHalfFive);
    const QRectF plot = chartaxes::plotArea(rect(), painter.fontMetrics(), scale);
    // At least 1, because a lone total would otherwise make the divisor in at() zero. With 14
    // totals the divisor is 13, so on a plot 260 wide decision 3 lies 60 from the left edge.
    const double lastDecision = std::max<double>(1.0, static_cast<double>(totals_.size() - 1));
    const auto at = [&](std::size_t decision, double total) {
        return QPointF(plot.left() + plot.width() * static_cast<double>(decision) / lastDecision, chartaxes::valueY(plot, scale, total));
    };

    chartaxes::paintValueGrid(painter, plot, scale);
    chartaxes::paintBelow(painter, plot, plot.left(), QStringLiteral("0"));
    chartaxes::paintBelow(painter, plot, plot.center().x(), QStringLiteral("päätös"));
    chartaxes::paintBelow(painter, plot, plot.right(), QString::number(totals_.size() - 1));

    QPainterPath line(at(0, totals_.front()));
    for (std::size_t decision = 1; decision < totals_.size(); ++decision)
        line.lineTo(at(decision, totals_[decision]));
    painter.setPen(QPen(chartaxes::FigureColour, 2));
    painter.drawPath(line);

    // Without this the dots would be outlined with the line's pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkColour);
    for (const int decision : marked_) {
        // A negative number turns into a huge index here, so the one comparison below skips
        // numbers out of range at both ends.
        const auto index = static_cast<std::size_t>(decision);
        if (index < totals_.size())
            painter.drawEllipse(at(index, totals_[index]), 4, 4);
    }
}

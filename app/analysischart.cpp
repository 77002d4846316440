/*
 * Draws the expected total after each decision as a line over a labelled grid, with a dot at each
 * marked decision. showTotals() stores the figures and asks for a repaint, and paintEvent() works
 * out the whole picture from them each time. The grid's range comes from pointRange(), and one
 * mapping turns a decision and a total into a pixel position for grid, line and dots alike.
 * Painting runs from grid to dots, so the later parts lie on top.
 */
#include "analysischart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostGridLines = 7;
constexpr QColor LineColour{0, 0, 128};
constexpr QColor MarkColour{192, 0, 0};
constexpr QColor GridColour{208, 208, 208};

// The points shown: from a grid line below the lowest total to one above
// the highest, the lines a round number of points apart.
struct PointRange {
    int bottom;
    int top;
    int step;
};

PointRange pointRange(const std::vector<double> &totals)
{
    // The iterators are dereferenced below, so the totals must not be empty; paintEvent() returns
    // before calling with none.
    const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
    PointRange range{};
    for (const int step : {10, 25, 50, 100}) {
        // Rounds outwards to whole steps. Totals from 181 to 262 give 180 to 270 at step 10, nine
        // intervals and too many; step 25 gives 175 to 275, four intervals, and is taken. If no
        // step is coarse enough, the range at 100 stands.
        range = {static_cast<int>(std::floor(*low / step)) * step, static_cast<int>(std::ceil(*high / step)) * step, step};
        // Equal totals on a grid line, say all 250, would give an empty range; the top becomes
        // 260, and paintEvent() can divide by the height.
        range.top = std::max(range.top, range.bottom + step);
        if ((range.top - range.bottom) / step < MostGridLines)
            break;
    }
    return range;
}

} // namespace

AnalysisChart::AnalysisChart(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Odotettu loppusumma päätösten jälkeen"));
    setAccessibleDescription(QStringLiteral("Kaavion luvut ovat analyysitaulukon sarakkeessa Odotettu loppusumma."));
    setAutoFillBackground(true);
    // The line, mark and grid colours are fixed, so the ground and text are fixed too instead of
    // following the desktop's theme.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void AnalysisChart::showTotals(std::vector<double> totals, std::vector<int> marked)
{
    totals_ = std::move(totals);
    marked_ = std::move(marked);
    update();
}

QSize AnalysisChart::sizeHint() const
{
    return {480, 180};
}

QSize AnalysisChart::minimumSizeHint() const
{
    return {240, 120};
}

void AnalysisChart::paintEvent(QPaintEvent *)
{
    if (totals_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    // Leaves room for four-digit labels on the left, half a text line above for the label centred
    // on the top grid line, and a full line below for the decision labels.
    const QRectF plot = QRectF(rect()).adjusted(metrics.horizontalAdvance(QStringLiteral("0000")) + 8, metrics.height() / 2.0 + 4, -12,
                                                -metrics.height() - 8);
    const auto [bottom, top, step] = pointRange(totals_);
    // A single total would make this zero and the mapping 0/0; with 1 the point falls on the left
    // edge.
    const double lastDecision = std::max<double>(1.0, static_cast<double>(totals_.size() - 1));
    const auto at = [&](std::size_t decision, double total) {
        // Pixels grow downwards, so height is taken off the bottom: with a range of 210 to 270 and
        // a plot 120 high, a total of 240 lies 60 above the bottom.
        return QPointF(plot.left() + plot.width() * static_cast<double>(decision) / lastDecision,
                       plot.bottom() - plot.height() * (total - bottom) / (top - bottom));
    };

    painter.setPen(GridColour);
    for (int points = bottom; points <= top; points += step) {
        const double y = at(0, points).y();
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - 4, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(points));
        painter.setPen(GridColour);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const auto below = [&](double x, const QString &text) {
        const double width = metrics.horizontalAdvance(text) + 2;
        painter.drawText(QRectF(std::clamp(x - width / 2, 0.0, rect().width() - width), plot.bottom() + 2, width, metrics.height()), Qt::AlignCenter,
                         text);
    };
    below(plot.left(), QStringLiteral("0"));
    below(plot.center().x(), QStringLiteral("päätös"));
    below(plot.right(), QString::number(totals_.size() - 1));

    QPainterPath line(at(0, totals_.front()));
    for (std::size_t decision = 1; decision < totals_.size(); ++decision)
        line.lineTo(at(decision, totals_[decision]));
    // No brush is set until the line is drawn, since drawPath() would fill the path with it.
    painter.setPen(QPen(LineColour, 2));
    painter.drawPath(line);

    painter.setPen(Qt::NoPen);
    painter.setBrush(MarkColour);
    for (const int decision : marked_) {
        // A negative decision becomes a huge index in the cast, so the one comparison drops it
        // along with those past the end.
        const auto index = static_cast<std::size_t>(decision);
        if (index < totals_.size())
            painter.drawEllipse(at(index, totals_[index]), 4, 4);
    }
}

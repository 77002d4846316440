// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartaxes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace chartaxes {

namespace {

// Room around a chart's parts, in pixels.
constexpr double Margin = 4;
constexpr double RowGap = 2;
// Kept free to the right of the plot, where a label centred under the last tick can reach past the
// plot's edge. The key ends at the same place.
constexpr double RightRoom = 12;
// paintValueGrid ends its labels 4 pixels before the plot, so half of this gap lies between label
// and plot and must stay larger than that.
constexpr double ScaleLabelGap = 8;
constexpr double TickLength = 3;
// A key's sample is as wide as a short line, and keeps its name this close;
// its entries, and a key beside the title, keep further apart.
constexpr double SampleWidth = 20;
constexpr double SampleGap = 4;
constexpr double KeyGap = 24;
// No more labels than this along the bottom, however wide the chart.
constexpr int MostTicks = 11;

// Measuring and painting both take the title's font from here, so that the room reserved fits the
// text drawn.
QFont titleFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// Cuts a row off the top of the free area and shrinks the area by it, so the order of calls is the
// order of the rows. A height of 0 takes nothing.
QRectF takeTop(QRectF &free, double height)
{
    const QRectF row(free.left(), free.top(), free.width(), height);
    free.setTop(row.bottom());
    return row;
}

// The same from below: the first row taken lies lowest, and the next one above it.
QRectF takeBottom(QRectF &free, double height)
{
    const QRectF row(free.left(), free.bottom() - height, free.width(), height);
    free.setBottom(row.top());
    return row;
}

// A row for a text, none for no text.
double rowHeight(const QFontMetricsF &metrics, const QString &text)
{
    return text.isEmpty() ? 0 : metrics.height() + RowGap;
}

// Each entry adds a gap after itself, and the last gap is taken off again. Names 40 and 60 wide
// give 88 + 108 − 24 = 172. An empty key would come to −24, hence the floor at 0.
double keyWidth(const QFontMetricsF &metrics, const Key &key)
{
    double width = 0;
    for (const KeyEntry &entry : key)
        width += SampleWidth + SampleGap + metrics.horizontalAdvance(entry.name) + KeyGap;
    return std::max(0.0, width - KeyGap);
}

// Room for four digits at least, so that the plot keeps its place from one
// chart to the next.
double scaleLabelWidth(const QFontMetricsF &metrics, const RoundScale &scale)
{
    double width = metrics.horizontalAdvance(QStringLiteral("0000"));
    for (int line = 0; line <= scale.steps(); ++line)
        width = std::max(width, metrics.horizontalAdvance(scale.label(scale.lineValue(line))));
    return width;
}

// The middle of the pixel row at y, where a line one pixel wide is sharp.
double onPixel(double y)
{
    // A y of 57.3 gives 57.5, the middle of the row from 57 to 58.
    return std::floor(y) + 0.5;
}

// The key on one line at the right of its row; where the line is too
// narrow for it, an entry a line, from the left.
void paintKey(QPainter &painter, const QRectF &rows, const Key &key, const ChartColours &colours)
{
    const QFontMetricsF metrics(painter.font());
    // The same test as in frameFor, which has already taken RightRoom off this row, so the rows
    // reserved there match the lines painted here. That holds only while the painter uses the
    // chart's own font.
    const bool stacked = keyWidth(metrics, key) > rows.width();
    const double lineHeight = stacked ? rows.height() / static_cast<double>(key.size()) : rows.height();
    double x = stacked ? rows.left() : rows.right() - keyWidth(metrics, key);
    double top = rows.top();
    for (const KeyEntry &entry : key) {
        // On a whole pixel's edge, where a thick line covers whole rows.
        const double middle = std::round(top + lineHeight / 2);
        if (entry.look == Look::Dot)
            paintDot(painter, QPointF(x + SampleWidth / 2, middle), entry.colour);
        else
            paintLine(painter, {QPointF(x, middle), QPointF(x + SampleWidth, middle)}, entry.look, entry.colour);
        const double nameWidth = metrics.horizontalAdvance(entry.name);
        painter.setPen(colours.text);
        painter.drawText(QRectF(x + SampleWidth + SampleGap, top, nameWidth + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        if (stacked) {
            top += lineHeight;
        } else {
            x += SampleWidth + SampleGap + nameWidth + KeyGap;
        }
    }
}

void paintValueGrid(QPainter &painter, const QRectF &plot, const RoundScale &scale, const ChartColours &colours)
{
    const double textHeight = QFontMetricsF(painter.font()).height();
    for (int line = 0; line <= scale.steps(); ++line) {
        const double value = scale.lineValue(line);
        const double y = onPixel(valueY(plot, scale, value));
        painter.setPen(colours.grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colours.text);
        painter.drawText(QRectF(0, y - textHeight / 2, plot.left() - 4, textHeight), Qt::AlignRight | Qt::AlignVCenter, scale.label(value));
    }
    // Drawn after the grid, so that the base line covers a grid line that falls on the same
    // pixels.
    painter.setPen(colours.text);
    const double bottom = onPixel(plot.bottom());
    painter.drawLine(QPointF(plot.left(), bottom), QPointF(plot.right(), bottom));
}

void paintTexts(QPainter &painter, const ChartFrame &frame, const ChartTexts &texts, const ChartColours &colours)
{
    painter.setPen(colours.text);
    // Only the bold font is undone by the restore. The pen was set before the save and still holds
    // for the texts after it.
    painter.save();
    painter.setFont(titleFont(painter.font()));
    painter.drawText(frame.title, Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    painter.restore();
    painter.drawText(frame.valueAxis, Qt::AlignLeft | Qt::AlignVCenter, texts.valueAxis);
    // Centred under the plot and not under the whole chart, whose left part belongs to the scale's
    // labels. A text wider than the plot runs over its sides uncut.
    const QRectF underPlot(frame.plot.left(), frame.horizontalAxis.top(), frame.plot.width(), frame.horizontalAxis.height());
    painter.drawText(underPlot, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, texts.horizontalAxis);
}

// A text with its top at top, centred on x and kept inside the chart.
void paintBelow(QPainter &painter, double top, double x, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 2;
    // In a chart 480 wide, a text 40 wide centred on 470 would start at 450 and is moved to 440.
    // The left edge is applied last, so a text wider than the chart starts at 0 and loses its end.
    const double left = std::max(0.0, std::min(x - width / 2, painter.window().width() - width));
    painter.drawText(QRectF(left, top, width, metrics.height()), Qt::AlignCenter, text);
}

// The finest round step, from finest up, that leaves each label the room of
// the widest and a gap, with no more than MostTicks labels.
double horizontalStep(const HorizontalRange &range, double plotWidth, double labelRoom, double finest)
{
    // The step grows while there would be too many labels or too few pixels between them. From 0
    // to 10 on 300 pixels, a step of 1 leaves 30 pixels a label, which is not enough if a label
    // needs 35. A range of no length skips the loop, and with it the divisions by span, and keeps
    // the finest step.
    const double span = range.last - range.first;
    double step = finest;
    while (span > 0 && (span / step + 1 > MostTicks || step / span * plotWidth < labelRoom))
        step = nextRoundStep(step);
    return step;
}

} // namespace

ChartFrame frameFor(const QWidget &chart, const ChartTexts &texts, const Key &key, const RoundScale &scale)
{
    const QFontMetricsF metrics(chart.font());
    const QFontMetricsF titleMetrics(titleFont(chart.font()));
    // Rows are cut from this area from the outside in, and the plot gets what is left.
    QRectF free = QRectF(chart.rect()).adjusted(Margin, Margin, -Margin, -Margin);
    ChartFrame frame;
    frame.title = takeTop(free, rowHeight(titleMetrics, texts.title));
    const double keyRoom = keyWidth(metrics, key);
    // Without a title there is no title row to share, so the key then takes a row of its own.
    const bool keyBesideTitle = !texts.title.isEmpty() && titleMetrics.horizontalAdvance(texts.title) + KeyGap + keyRoom <= free.width() - RightRoom;
    const bool keyOnOneLine = keyRoom <= free.width() - RightRoom;
    const double keyLines = key.empty() ? 0 : keyOnOneLine ? 1 : static_cast<double>(key.size());
    frame.key = keyBesideTitle ? frame.title : takeTop(free, keyLines * (metrics.height() + RowGap));
    // Set for either place of the key, so that its right edge meets the plot's, which gives up the
    // same RightRoom below.
    frame.key.setRight(free.right() - RightRoom);
    frame.valueAxis = takeTop(free, rowHeight(metrics, texts.valueAxis));
    frame.horizontalAxis = takeBottom(free, rowHeight(metrics, texts.horizontalAxis));
    // Room for the ticks and figures of paintHorizontalScale. It is taken after the axis name's
    // row and so lies above it.
    takeBottom(free, TickLength + metrics.height() + RowGap);
    // The top label is centred on its grid line and rises half a text's height above the plot, so
    // the plot starts that much lower.
    free.adjust(scaleLabelWidth(metrics, scale) + ScaleLabelGap, metrics.height() / 2, -RightRoom, 0);
    // Rounded to whole pixels, so that the plot's edges fall between pixel rows.
    frame.plot = QRectF(free.toRect());
    return frame;
}

int titleWidth(const QWidget &chart, const QString &title)
{
    return static_cast<int>(std::ceil(QFontMetricsF(titleFont(chart.font())).horizontalAdvance(title) + 2 * Margin));
}

void paintFrame(QPainter &painter, const ChartFrame &frame, const ChartTexts &texts, const Key &key, const RoundScale &scale,
                const ChartColours &colours)
{
    // The ground covers the whole chart and has to be painted before everything else.
    painter.fillRect(painter.window(), colours.ground);
    paintTexts(painter, frame, texts, colours);
    paintKey(painter, frame.key, key, colours);
    paintValueGrid(painter, frame.plot, scale, colours);
}

double valueY(const QRectF &plot, const RoundScale &scale, double value)
{
    // Painter heights grow downwards, so a share of 0 lies at the bottom. With the bottom at 200
    // and a height of 160, a share of 0.25 gives 160.
    return plot.bottom() - plot.height() * scale.share(value);
}

void paintLine(QPainter &painter, const std::vector<QPointF> &points, Look look, const QColor &colour)
{
    painter.save();
    const bool thin = look == Look::ThinLine;
    painter.setRenderHint(QPainter::Antialiasing, !thin);
    painter.setPen(QPen(colour, thin ? ThinLineWidth : ThickLineWidth));
    // A polyline needs two points to show anything, so a single point is drawn as a dot of the
    // pen's width.
    if (points.size() == 1)
        painter.drawPoint(points.front());
    else
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
}

void paintDot(QPainter &painter, const QPointF &centre, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline would add to the radius, so the dot is filled only.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, DotRadius, DotRadius);
    painter.restore();
}

void paintNothingYet(QPainter &painter, const QRect &chart, const ChartTexts &texts, const QString &text, const ChartColours &colours)
{
    painter.fillRect(chart, colours.ground);
    painter.setPen(colours.text);
    painter.drawText(chart, Qt::AlignCenter | Qt::TextWordWrap, texts.title + QLatin1Char('\n') + text);
}

void paintHorizontalScale(QPainter &painter, const QRectF &plot, const HorizontalRange &range, double finest, const ChartColours &colours)
{
    const QFontMetricsF metrics(painter.font());
    // The figures at the two ends stand for all the labels, and the width of two zeros is added as
    // the gap between neighbours.
    const double widest = std::max(metrics.horizontalAdvance(figureText(range.first)), metrics.horizontalAdvance(figureText(range.last)));
    const double step = horizontalStep(range, plot.width(), widest + metrics.horizontalAdvance(QStringLiteral("00")), finest);
    const double bottom = onPixel(plot.bottom());
    painter.setPen(colours.text);
    // Ticks are counted as whole multiples of the step, so rounding errors do not add up along the
    // axis. From 3 to 17 with a step of 5 the count starts at 1 and gives 5, 10 and 15. OnTheLine
    // lets in a tick that rounding has put just outside an end.
    for (auto tick = static_cast<long long>(std::ceil(range.first / step - OnTheLine)); tick * step <= range.last + OnTheLine; ++tick) {
        const double value = static_cast<double>(tick) * step;
        const double x = onPixel(range.x(plot, value));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + TickLength));
        paintBelow(painter, bottom + TickLength + 1, x, figureText(value));
    }
}

} // namespace chartaxes

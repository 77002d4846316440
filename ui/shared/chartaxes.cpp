// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartaxes.h"

#include "colours.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace chartaxes {

namespace {

// Room for floating point rounding, so that a value that lies on a grid line
// counts as on it.
constexpr double OnTheLine = 1e-9;

// The contrast that each part of a chart asks for against the ground: WCAG's
// 4.5:1 for text, and for the graphics more than their 3:1, the main figure
// most of all.
constexpr double TextContrast = 4.5;
constexpr double FigureContrast = 9;
constexpr double FaintContrast = 4.5;
constexpr double MarkContrast = 4.5;
// How much of the text's colour a grid line has, the rest the ground's.
constexpr double GridShare = 0.2;
// The luminance at which black and white stand out equally: a figure on a
// lighter ground is darkened, on a darker one lightened.
constexpr double MiddleLuminance = 0.179;

// Room around a chart's parts, in pixels.
constexpr double Margin = 4;
constexpr double RowGap = 2;
constexpr double RightRoom = 12;
constexpr double ScaleLabelGap = 8;
constexpr double TickLength = 3;
// A key's sample is as wide as a short line, and keeps its name this close;
// its entries, and a key beside the title, keep further apart.
constexpr double SampleWidth = 20;
constexpr double SampleGap = 4;
constexpr double KeyGap = 24;
// No more labels than this along the bottom, however wide the chart.
constexpr int MostTicks = 11;

double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) + 0.0722 * linearChannel(colour.blueF());
}

// The colour at the lightness nearest its own that stands out from the
// ground by the least contrast, its hue and saturation kept; as near as it
// can come where even black or white would not. Eight bits a channel, as the
// chart is painted.
QColor standingOut(const QColor &colour, const QColor &ground, double least)
{
    if (contrastRatio(colour, ground) >= least)
        return colour;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    const auto atLightness = [&](float chosen) { return QColor(QColor::fromHslF(hue, saturation, chosen).rgb()); };
    float tooNear = lightness;
    float farEnough = luminance(ground) > MiddleLuminance ? 0.0f : 1.0f;
    for (int halving = 0; halving < 16; ++halving) {
        const float middle = (tooNear + farEnough) / 2;
        if (contrastRatio(atLightness(middle), ground) >= least)
            farEnough = middle;
        else
            tooNear = middle;
    }
    return atLightness(farEnough);
}

// A colour inkShare of the way from the ground to the ink; eight bits a
// channel, as the chart is painted.
QColor mixed(const QColor &ground, const QColor &ink, double inkShare)
{
    const auto channel = [&](double groundPart, double inkPart) { return groundPart + (inkPart - groundPart) * inkShare; };
    const QColor mix = QColor::fromRgbF(static_cast<float>(channel(ground.redF(), ink.redF())), static_cast<float>(channel(ground.greenF(), ink.greenF())),
                                        static_cast<float>(channel(ground.blueF(), ink.blueF())));
    return QColor(mix.rgb());
}

int exponentOfTen(double value)
{
    return static_cast<int>(std::floor(std::log10(value) + OnTheLine));
}

double powerOfTenAtOrBelow(double value)
{
    return std::pow(10.0, exponentOfTen(value));
}

// No finer step can fit: with it, the lines would be more than mostLines.
// When all the values are equal, the scale is sized by the value itself.
double firstStepToTry(double low, double high, int mostLines, double finest)
{
    const double spread = high > low ? high - low : std::max(std::abs(high), 1.0);
    return std::max(finest, powerOfTenAtOrBelow(spread / mostLines));
}

double leadingDigit(double step)
{
    return step / powerOfTenAtOrBelow(step);
}

int decimalsOf(double step)
{
    const double digit = leadingDigit(step);
    const bool halfDigit = std::abs(digit - std::round(digit)) > OnTheLine;
    return std::max(0, -exponentOfTen(step) + (halfDigit ? 1 : 0));
}

RoundScale scaleWithStep(double low, double high, double step)
{
    const double bottom = std::floor(low / step + OnTheLine) * step;
    const double top = std::ceil(high / step - OnTheLine) * step;
    return {bottom, std::max(top, bottom + step), step};
}

} // namespace

int RoundScale::steps() const
{
    return static_cast<int>(std::lround((top - bottom) / step));
}

double RoundScale::lineValue(int line) const
{
    return bottom + line * step;
}

double RoundScale::share(double value) const
{
    return (value - bottom) / (top - bottom);
}

QString RoundScale::label(double value) const
{
    return figureText(value, decimalsOf(step));
}

RoundScale scaleFor(double low, double high, int mostLines, double finest, const StepDigits &digits)
{
    RoundScale scale = scaleWithStep(low, high, firstStepToTry(low, high, mostLines, finest));
    while (scale.steps() + 1 > mostLines)
        scale = scaleWithStep(low, high, nextRoundStep(scale.step, digits));
    return scale;
}

double nextRoundStep(double step, const StepDigits &digits)
{
    const double power = powerOfTenAtOrBelow(step);
    for (const double digit : digits) {
        if (digit - leadingDigit(step) > OnTheLine)
            return digit * power;
    }
    return digits.front() * 10 * power;
}

QString figureText(double value, int decimals)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(value, 'f', decimals);
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

ChartColours chartColours(const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Base);
    const QColor text = standingOut(palette.color(QPalette::Text), ground, TextContrast);
    return {ground,
            text,
            mixed(ground, text, GridShare),
            standingOut(colours::FigureHue, ground, FigureContrast),
            standingOut(colours::FaintHue, ground, FaintContrast),
            standingOut(colours::MarkHue, ground, MarkContrast)};
}

double HorizontalRange::x(const QRectF &plot, double value) const
{
    if (last <= first)
        return plot.left();
    return plot.left() + plot.width() * (value - first) / (last - first);
}

namespace {

QFont titleFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QRectF takeTop(QRectF &free, double height)
{
    const QRectF row(free.left(), free.top(), free.width(), height);
    free.setTop(row.bottom());
    return row;
}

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
    return std::floor(y) + 0.5;
}

void paintKey(QPainter &painter, const QRectF &row, const Key &key, const ChartColours &colours)
{
    const QFontMetricsF metrics(painter.font());
    double x = row.right() - keyWidth(metrics, key);
    // On a whole pixel's edge, where a thick line covers whole rows.
    const double middle = std::round(row.center().y());
    for (const KeyEntry &entry : key) {
        if (entry.look == Look::Dot)
            paintDot(painter, QPointF(x + SampleWidth / 2, middle), entry.colour);
        else
            paintLine(painter, {QPointF(x, middle), QPointF(x + SampleWidth, middle)}, entry.look, entry.colour);
        x += SampleWidth + SampleGap;
        const double nameWidth = metrics.horizontalAdvance(entry.name);
        painter.setPen(colours.text);
        painter.drawText(QRectF(x, row.top(), nameWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        x += nameWidth + KeyGap;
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
    painter.setPen(colours.text);
    const double bottom = onPixel(plot.bottom());
    painter.drawLine(QPointF(plot.left(), bottom), QPointF(plot.right(), bottom));
}

void paintTexts(QPainter &painter, const ChartFrame &frame, const ChartTexts &texts, const ChartColours &colours)
{
    painter.setPen(colours.text);
    painter.save();
    painter.setFont(titleFont(painter.font()));
    painter.drawText(frame.title, Qt::AlignLeft | Qt::AlignVCenter, texts.title);
    painter.restore();
    painter.drawText(frame.valueAxis, Qt::AlignLeft | Qt::AlignVCenter, texts.valueAxis);
    const QRectF underPlot(frame.plot.left(), frame.horizontalAxis.top(), frame.plot.width(), frame.horizontalAxis.height());
    painter.drawText(underPlot, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, texts.horizontalAxis);
}

// A text with its top at top, centred on x and kept inside the chart.
void paintBelow(QPainter &painter, double top, double x, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 2;
    const double left = std::max(0.0, std::min(x - width / 2, painter.window().width() - width));
    painter.drawText(QRectF(left, top, width, metrics.height()), Qt::AlignCenter, text);
}

// The finest round step, from finest up, that leaves each label the room of
// the widest and a gap, with no more than MostTicks labels.
double horizontalStep(const HorizontalRange &range, double plotWidth, double labelRoom, double finest)
{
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
    QRectF free = QRectF(chart.rect()).adjusted(Margin, Margin, -Margin, -Margin);
    ChartFrame frame;
    frame.title = takeTop(free, rowHeight(titleMetrics, texts.title));
    const double keyRoom = keyWidth(metrics, key);
    const bool keyBesideTitle = !texts.title.isEmpty() && titleMetrics.horizontalAdvance(texts.title) + KeyGap + keyRoom <= free.width() - RightRoom;
    frame.key = keyBesideTitle ? frame.title : takeTop(free, key.empty() ? 0 : metrics.height() + RowGap);
    frame.key.setRight(free.right() - RightRoom);
    frame.valueAxis = takeTop(free, rowHeight(metrics, texts.valueAxis));
    frame.horizontalAxis = takeBottom(free, rowHeight(metrics, texts.horizontalAxis));
    takeBottom(free, TickLength + metrics.height() + RowGap);
    free.adjust(scaleLabelWidth(metrics, scale) + ScaleLabelGap, metrics.height() / 2, -RightRoom, 0);
    frame.plot = QRectF(free.toRect());
    return frame;
}

void paintFrame(QPainter &painter, const ChartFrame &frame, const ChartTexts &texts, const Key &key, const RoundScale &scale,
                const ChartColours &colours)
{
    painter.fillRect(painter.window(), colours.ground);
    paintTexts(painter, frame, texts, colours);
    paintKey(painter, frame.key, key, colours);
    paintValueGrid(painter, frame.plot, scale, colours);
}

double valueY(const QRectF &plot, const RoundScale &scale, double value)
{
    return plot.bottom() - plot.height() * scale.share(value);
}

void paintLine(QPainter &painter, const std::vector<QPointF> &points, Look look, const QColor &colour)
{
    painter.save();
    const bool thin = look == Look::ThinLine;
    painter.setRenderHint(QPainter::Antialiasing, !thin);
    painter.setPen(QPen(colour, thin ? ThinLineWidth : ThickLineWidth));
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
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, DotRadius, DotRadius);
    painter.restore();
}

void paintHorizontalScale(QPainter &painter, const QRectF &plot, const HorizontalRange &range, double finest, const ChartColours &colours)
{
    const QFontMetricsF metrics(painter.font());
    const double widest = std::max(metrics.horizontalAdvance(figureText(range.first)), metrics.horizontalAdvance(figureText(range.last)));
    const double step = horizontalStep(range, plot.width(), widest + metrics.horizontalAdvance(QStringLiteral("00")), finest);
    const double bottom = onPixel(plot.bottom());
    painter.setPen(colours.text);
    for (auto tick = static_cast<long long>(std::ceil(range.first / step - OnTheLine)); tick * step <= range.last + OnTheLine; ++tick) {
        const double value = static_cast<double>(tick) * step;
        const double x = onPixel(range.x(plot, value));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + TickLength));
        paintBelow(painter, bottom + TickLength + 1, x, figureText(value));
    }
}

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartaxes.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace chartaxes {

namespace {

// Room for floating point rounding, so that a value that lies on a grid line
// counts as on it.
constexpr double OnTheLine = 1e-9;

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

void useChartColours(QWidget &chart)
{
    chart.setAutoFillBackground(true);
    QPalette colours = chart.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, TextColour);
    chart.setPalette(colours);
}

// Room for four digits at least, so that the plot keeps its place from one
// chart to the next.
QRectF plotArea(const QRect &chart, const QFontMetrics &metrics, const RoundScale &scale)
{
    int labelWidth = metrics.horizontalAdvance(QStringLiteral("0000"));
    for (int line = 0; line <= scale.steps(); ++line)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(scale.label(scale.lineValue(line))));
    return QRectF(chart).adjusted(labelWidth + 8, metrics.height() / 2.0 + 4, -12, -metrics.height() - 8);
}

double valueY(const QRectF &plot, const RoundScale &scale, double value)
{
    return plot.bottom() - plot.height() * scale.share(value);
}

void paintValueGrid(QPainter &painter, const QRectF &plot, const RoundScale &scale)
{
    const double textHeight = painter.fontMetrics().height();
    for (int line = 0; line <= scale.steps(); ++line) {
        const double value = scale.lineValue(line);
        const double y = valueY(plot, scale, value);
        painter.setPen(GridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(TextColour);
        painter.drawText(QRectF(0, y - textHeight / 2, plot.left() - 4, textHeight), Qt::AlignRight | Qt::AlignVCenter, scale.label(value));
    }
    painter.setPen(TextColour);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void paintBelow(QPainter &painter, const QRectF &plot, double x, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const double width = metrics.horizontalAdvance(text) + 2;
    const double left = std::max(0.0, std::min(x - width / 2, painter.window().width() - width));
    painter.setPen(TextColour);
    painter.drawText(QRectF(left, plot.bottom() + 2, width, metrics.height()), Qt::AlignCenter, text);
}

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

class QFontMetrics;
class QPainter;
class QWidget;

// What our charts share: a scale of round steps up the left side, its grey
// grid lines with their labels, and the plot inside the margins. The charts
// paint black on white whatever the desktop's colours.
namespace chartaxes {

constexpr QColor TextColour{0, 0, 0};
constexpr QColor GridColour{208, 208, 208};
// A chart's main figure: a line, the bars, an average.
constexpr QColor FigureColour{0, 0, 128};

// The size a chart asks for, and the least it can be read at.
constexpr QSize PreferredSize{480, 180};
constexpr QSize MinimumSize{240, 120};

// The values up a chart: grid lines a step apart from bottom to top.
struct RoundScale {
    double bottom = 0;
    double top = 1;
    double step = 1;

    // The number of steps from the bottom line to the top line.
    int steps() const;
    // The value of a grid line, counted from 0 at the bottom.
    double lineValue(int line) const;
    // Where a value lies: 0 at the bottom, 1 at the top.
    double share(double value) const;
    // A line's label, with a decimal comma and as many decimals as the step
    // needs.
    QString label(double value) const;
};

// The leading digits of the round steps, at every power of ten.
using StepDigits = std::array<double, 3>;
// 1, 2, 5, 10, 20, 50, 100 and so on.
constexpr StepDigits OneTwoFive{1, 2, 5};
// 10, 25, 50, 100, 250 and so on.
constexpr StepDigits OneTwoAndHalfFive{1, 2.5, 5};

// From a grid line at or below low to one at or above high, with at most
// mostLines lines. The step is the finest of the round steps that allows
// this, and never finer than finest.
RoundScale scaleFor(double low, double high, int mostLines, double finest, const StepDigits &digits = OneTwoFive);

// The round step after a step.
double nextRoundStep(double step, const StepDigits &digits = OneTwoFive);

// A figure in Finnish: a decimal comma, and a space between thousands.
QString figureText(double value, int decimals = 0);

// Black text on a white ground.
void useChartColours(QWidget &chart);

// The plot inside a chart: room on the left for the scale's labels, a line
// of text below.
QRectF plotArea(const QRect &chart, const QFontMetrics &metrics, const RoundScale &scale);

// The height in the plot of a value on the scale.
double valueY(const QRectF &plot, const RoundScale &scale, double value);

// The scale's grid lines across the plot with their labels on the left, and
// the line along the bottom of the plot.
void paintValueGrid(QPainter &painter, const QRectF &plot, const RoundScale &scale);

// A text under the plot centred on x, kept inside the chart.
void paintBelow(QPainter &painter, const QRectF &plot, double x, const QString &text);

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QPalette;
class QWidget;

// What our charts share: their colours, drawn from the palette; a title, a
// key and the names of the axes in words; a scale of round steps up the left
// side with its grid lines; round steps along the bottom; and the plot inside
// them all.
namespace chartaxes {

// The colours of a chart, chosen for the ground that its palette gives it.
struct ChartColours {
    QColor ground;
    QColor text;
    QColor grid;
    // A chart's main figure: a line, the bars, an average.
    QColor figure;
    // A figure beneath the main one: the single games under their average.
    QColor faintFigure;
    // The points marked out on a line.
    QColor mark;
};

// The ground is the palette's Base and the text its Text. Each figure keeps
// its hue, at a lightness that stands out from the ground by at least the
// contrast that its part asks for: 3:1 for graphics, 4.5:1 for text.
ChartColours chartColours(const QPalette &palette);

// The contrast ratio of two colours by WCAG 2: from 1 for the same
// lightness to 21 for black against white.
double contrastRatio(const QColor &first, const QColor &second);

// The widths of the lines and the size of the points the charts draw, also
// in their keys.
constexpr double ThinLineWidth = 1;
constexpr double ThickLineWidth = 2;
constexpr double DotRadius = 4;

// The size a chart asks for, and the least it can be read at.
constexpr QSize PreferredSize{480, 240};
constexpr QSize MinimumSize{240, 150};

// What a chart says in words: its title, what the values up its left side
// are, and what runs along its bottom.
struct ChartTexts {
    QString title;
    QString valueAxis;
    QString horizontalAxis;
};

// How a figure looks, in the chart and in its key.
enum class Look { ThinLine, ThickLine, Dot };

// One entry of a chart's key: a sample of a figure in its colour, and its
// name.
struct KeyEntry {
    Look look;
    QColor colour;
    QString name;
};
using Key = std::vector<KeyEntry>;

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

// The values along the bottom of a plot, first at its left edge and last at
// its right. When last is not beyond first, every value lies at the left.
struct HorizontalRange {
    double first = 0;
    double last = 1;

    double x(const QRectF &plot, double value) const;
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

// Where a chart's parts lie inside it, from the top: the title, the key
// (beside the title when both fit on one line, and ending where the plot
// ends), what the values are, the plot, and under the plot's labels what
// runs along the bottom.
struct ChartFrame {
    QRectF title;
    QRectF key;
    QRectF valueAxis;
    QRectF plot;
    QRectF horizontalAxis;
};

ChartFrame frameFor(const QWidget &chart, const ChartTexts &texts, const Key &key, const RoundScale &scale);

// The ground, the title, the key, the names of the axes, and the scale's grid
// lines across the plot with their labels on the left and the line along the
// bottom of the plot.
void paintFrame(QPainter &painter, const ChartFrame &frame, const ChartTexts &texts, const Key &key, const RoundScale &scale,
                const ChartColours &colours);

// The height in the plot of a value on the scale.
double valueY(const QRectF &plot, const RoundScale &scale, double value);

// A line through points. A thin line is drawn without antialiasing, so that
// each of its pixels has the line's full colour.
void paintLine(QPainter &painter, const std::vector<QPointF> &points, Look look, const QColor &colour);
void paintDot(QPainter &painter, const QPointF &centre, const QColor &colour);

// Labels under the plot at a round step of at least finest, as close as they
// can be without crowding each other, each over a short tick.
void paintHorizontalScale(QPainter &painter, const QRectF &plot, const HorizontalRange &range, double finest, const ChartColours &colours);

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartcolours.h"
#include "roundscale.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QWidget;

// How our charts are laid out and painted: a title, a key and the names of
// the axes in words; the scale up the left side with its grid lines; round
// steps along the bottom; the plot inside them all, and its lines and dots.
namespace chartaxes {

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

// The least width of a chart that shows the title whole.
int titleWidth(const QWidget &chart, const QString &title);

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
// A chart with no figure yet: its title and what it says in their place.
void paintNothingYet(QPainter &painter, const QRect &chart, const ChartTexts &texts, const QString &text, const ChartColours &colours);

// Labels under the plot at a round step of at least finest, as close as they
// can be without crowding each other, each over a short tick.
void paintHorizontalScale(QPainter &painter, const QRectF &plot, const HorizontalRange &range, double finest, const ChartColours &colours);

} // namespace chartaxes

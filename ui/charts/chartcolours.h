// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPalette;

// The colours of our charts, drawn from the palette so that each part stands
// out from the ground it is painted on.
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

} // namespace chartaxes

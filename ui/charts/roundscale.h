// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QString>

#include <array>

// The round steps of our charts' scales: up the left side, and along the
// bottom.
namespace chartaxes {

// Room for floating point rounding, so that a value that lies on a grid line
// counts as on it.
inline constexpr double OnTheLine = 1e-9;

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

} // namespace chartaxes

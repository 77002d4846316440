// SPDX-License-Identifier: GPL-3.0-or-later

#include "roundscale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace chartaxes {

namespace {

// Finds round grid lines for a range of values and turns values into places and texts. scaleFor()
// starts from a power of ten, or from finest where that is larger, and climbs with nextRoundStep()
// until the lines are few enough. The RoundScale it returns then answers for its own lines, shares
// and labels. The helpers take logarithms, so the steps they get must be above zero.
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
    // A step of 0.25 has exponent -1 and leading digit 2.5, so it needs 1 + 1 = 2 decimals; 25
    // gives -1 + 1 = 0.
    return std::max(0, -exponentOfTen(step) + (halfDigit ? 1 : 0));
}

RoundScale scaleWithStep(double low, double high, double step)
{
    const double bottom = std::floor(low / step + OnTheLine) * step;
    const double top = std::ceil(high / step - OnTheLine) * step;
    // When low and high lie on the same line, bottom and top meet there; the added step keeps
    // share() from dividing by zero.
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
    // For 0 to 100 in at most 6 lines, step 10 gives 11 lines and step 20 gives 6, so 20 is kept.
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
    // Past the last digit the next power begins: 50 has power 10, so 1 * 10 * 10 = 100.
    return digits.front() * 10 * power;
}

QString figureText(double value, int decimals)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(value, 'f', decimals);
}

double HorizontalRange::x(const QRectF &plot, double value) const
{
    if (last <= first)
        return plot.left();
    return plot.left() + plot.width() * (value - first) / (last - first);
}

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartcolours.h"

#include "ui/shared/colours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace chartaxes {

namespace {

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

} // namespace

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

} // namespace chartaxes

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/scoresheet.h"

#include <QColor>

// The window's colours, each named once. The build reads the dice's two
// colours from here to draw the dice and to write the help.
namespace colours {

// The platform's named colours that the window was designed with.
inline constexpr QColor Red{255, 0, 0};     // clRed
inline constexpr QColor Lime{0, 255, 0};    // clLime
inline constexpr QColor Green{0, 128, 0};   // clGreen
inline constexpr QColor Blue{0, 0, 255};    // clBlue
inline constexpr QColor Black{0, 0, 0};     // clBlack
inline constexpr QColor Silver{192, 192, 192}; // clSilver

// A die's face: green while it is free, dark red while it is held.
inline constexpr QColor FreeDie{0, 128, 0};
inline constexpr QColor HeldDie{128, 0, 0};

// The charts' figures, before each is made to stand out from the ground it
// is drawn on: navy, a lighter blue, and red for a mark.
inline constexpr QColor FigureHue{0, 0, 128};
inline constexpr QColor FaintHue{70, 120, 200};
inline constexpr QColor MarkHue{192, 0, 0};

// The ground of an analysis' row whose decision was among the costliest.
inline constexpr QColor CostlyBackground{255, 220, 220};

// The colour of a score sheet's text as the sheet names it.
constexpr QColor of(game::TextColour colour)
{
    switch (colour) {
    case game::TextColour::Red: return Red;
    case game::TextColour::Green: return Green;
    case game::TextColour::Blue: return Blue;
    case game::TextColour::Black: break;
    }
    return Black;
}

} // namespace colours

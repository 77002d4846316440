// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where the window's controls stand at 96 dots per inch, as the window was
// designed; Qt scales it all on denser screens. Every size and place of the
// window is here, so that the window's look is changed in one file.
namespace placement {

inline constexpr QSize Window{575, 457};
inline constexpr int RightSideWidth = 362;

// The right side's panels from the top: their heights.
inline constexpr int TopPanelHeight = 36;    // PanelSulje
inline constexpr int ButtonPanelHeight = 47; // PanelNapit
inline constexpr int DicePanelHeight = 80;   // PanelNopat
inline constexpr int ThrowPanelHeight = 39;  // PanelHeittoKerta

// In the top panel: the credit and the speed buttons, by their left edges.
inline constexpr QPoint Credit{12, 10};
inline constexpr int SpeedButtonTop = 6;
inline constexpr int SpeedButtonSize = 25;
inline constexpr int SpeedButtonGlyph = 16;
inline constexpr int PrintTopResultLeft = 212;
inline constexpr int PrintListLeft = 244;
inline constexpr int CloseLeft = 288;
inline constexpr int HelpLeft = 320;

// In the button panel.
inline constexpr QRect ThrowButton{18, 7, 141, 33};
inline constexpr QRect NewGameButton{203, 7, 141, 33};

// In the dice panel: the dice side by side from the first.
inline constexpr QPoint FirstDie{21, 8};
inline constexpr int DieSize = 64;

// In the throw panel, inside its bevel: the lights, the difference and the
// gauge in a row.
inline constexpr int ThrowPanelBorder = 5;
inline constexpr int LightWidth = 48;

// The score sheet's first row is taller than the others.
inline constexpr int SheetFirstRowHeight = 26;

// The columns share their grid's width: the sheet's labels and scores, and
// the list's places, names and results.
inline constexpr std::array<int, 2> sheetColumnWidths(int width)
{
    return {3 * width / 5 - 1, 2 * width / 5 - 1};
}
inline constexpr std::array<int, 3> listColumnWidths(int width)
{
    return {width / 8 - 7, 5 * width / 8 - 7, width / 4 - 8};
}

// The window's fonts are DejaVu Sans at these sizes, whatever the desktop's
// face: 8 points for the window, 10 for the throw panel. Where DejaVu Sans is
// missing, the platform's sans-serif face stands in.
inline QFont fontOfSize(QFont font, int points, bool bold = false)
{
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace placement

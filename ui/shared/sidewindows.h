// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where the game's other windows open: the advisor, the statistics and a
// past game's analysis.
namespace sidewindows {

// Fits the window into the free room of the game's screen and puts it
// beside the game, on the side with more room, as wide as that room allows
// down to the window's least width; only where the screen has no room beside
// the game does it cover part of it. The window keeps inside the screen.
void place(QWidget &window, const QWidget &game);

} // namespace sidewindows

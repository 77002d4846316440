// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Where the game's other windows open: the advisor, the statistics, the
// practice and a past game's analysis. Every rectangle here is a window's
// frame, on the screen's free room.
namespace sidewindows {

// The least width of every side window, frame excluded: each lays its
// figures out to be read whole down to it.
inline constexpr int LeastWidth = 320;

// A side window's sizes without its frame: the least its layout takes, and
// the size it opens at where the room allows (for a widget, its size hint).
struct Sizes {
    QSize least;
    QSize preferred;
};

// Where the game and the side window go.
struct Places {
    QRect game;
    QRect window;
};

// Whether the game may be moved to make room.
enum class Game { Stays, MayMove };

// The side window opens beside the game, on a side where no other side
// window is open, with more room; as wide as that room allows, between its
// least and its preferred width. Where neither side has room for the
// preferred width, the game (when it may move) moves to the screen's edge,
// away from the side windows already open, so that one side has all the
// room; only where even that room is less than the least width does the
// window cover the game's far side. A window that would open on the spot of
// one already open opens a title bar lower and further out. Everything keeps
// inside the screen.
Places place(const QRect &screen, const QRect &game, const QMargins &frame, const Sizes &window, const std::vector<QRect> &open, Game mayMove);

// The game moved as little as it takes, to the screen's edge away from the
// side windows, so that it covers none of them; where the screen has no
// such room, the game as it is.
QRect clearOf(const QRect &screen, const QRect &game, const std::vector<QRect> &windows);

// The window moved, and made smaller where it must, to lie inside the free
// room of the screen it is on, with the frame given while it has none yet.
void keepInside(QWidget &window, const QMargins &frame);

// The same for widgets: the window sized and moved, and the game moved when
// it may; the frame of the window not yet shown is taken to be the game's.
// True when the game was moved.
bool place(QWidget &window, QWidget &game, const std::vector<const QWidget *> &open, Game mayMove);

} // namespace sidewindows

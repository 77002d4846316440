// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidewindows.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sidewindows {

namespace {

// The window system's frame around a window not yet shown is not known; a
// frame of this much is allowed for.
constexpr int FrameAllowance = 32;

} // namespace

void place(QWidget &window, const QWidget &game)
{
    const QRect screen = game.screen()->availableGeometry();
    const QRect beside = game.frameGeometry();
    // QRect::right() is the last pixel inside, so the difference of two right edges is the number
    // of free pixels.
    const int roomRight = screen.right() - beside.right();
    const int roomLeft = beside.left() - screen.left();
    // With equal room on both sides the window goes to the right.
    const bool onTheRight = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft) - FrameAllowance;

    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    // A window 760 wide with a least width of 400 becomes 500 wide in a room of 500, but 400 in a
    // room of 200. The max keeps the upper bound from falling below the lower, which std::clamp
    // requires.
    const int width = std::clamp(std::min(window.width(), room), least.width(), std::max(least.width(), screen.width() - FrameAllowance));
    const int height = std::clamp(window.height(), least.height(), std::max(least.height(), screen.height() - FrameAllowance));
    window.resize(width, height);

    const int outerWidth = width + FrameAllowance;
    const int outerHeight = height + FrameAllowance;
    const int x = onTheRight ? beside.right() + 1 : beside.left() - outerWidth;
    const int y = beside.top();
    // Likewise here: a window larger than the screen starts at its left or top edge.
    window.move(std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - outerWidth)),
                std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - outerHeight)));
}

} // namespace sidewindows

// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidewindows.h"

#include "platform/framedcentre.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace sidewindows {

namespace {

// Works out where a side window goes beside the game, and whether the game shifts to make room.
// The rectangle version of place does the arithmetic on outer frames alone: it picks a side,
// perhaps moves the game, sizes the window, then steers it past windows already open. The widget
// version gathers those frames, calls it and applies the result. clearOf and keepInside use the
// same helpers for a game that covers a window and for a window that reaches outside its screen.
enum class Side { Left, Right };

// The room between the game and the screen's edge on that side, and whether
// a side window already open lies in it.
int roomOn(Side side, const QRect &screen, const QRect &game)
{
    // QRect's right() is the last pixel inside, so the difference is the count of free columns: a
    // screen ending at 1919 and a game ending at 1199 leave 720. It is negative when the game
    // reaches past the screen's edge.
    return side == Side::Right ? screen.right() - game.right() : game.left() - screen.left();
}

bool takenOn(Side side, const QRect &screen, const QRect &game, const std::vector<QRect> &open)
{
    // The strip starts one pixel past the game and has the screen's full height, so a window there
    // takes the side even if it lies above or below the game.
    const QRect strip = side == Side::Right ? QRect(QPoint(game.right() + 1, screen.top()), screen.bottomRight())
                                            : QRect(screen.topLeft(), QPoint(game.left() - 1, screen.bottom()));
    return std::ranges::any_of(open, [&](const QRect &window) { return window.intersects(strip); });
}

// A free side with room for the least width first, then the one with more
// room.
Side bestSide(const QRect &screen, const QRect &game, const std::vector<QRect> &open, int leastWidth)
{
    const auto free = [&](Side side) { return roomOn(side, screen, game) >= leastWidth && !takenOn(side, screen, game, open); };
    if (free(Side::Left) != free(Side::Right))
        return free(Side::Left) ? Side::Left : Side::Right;
    // Reached when both sides are free or neither is; equal room goes to the right.
    return roomOn(Side::Right, screen, game) >= roomOn(Side::Left, screen, game) ? Side::Right : Side::Left;
}

// The side windows open already, or none: where they are, seen from the game.
bool windowsOnTheLeft(const QRect &game, const std::vector<QRect> &windows)
{
    if (windows.empty())
        return false;
    long long centres = 0;
    for (const QRect &window : windows)
        centres += window.center().x();
    // The mean of the centres decides, and a mean level with the game's centre counts as right.
    // The size is cast to a signed type because coordinates can be negative on a screen left of
    // the primary one, and an unsigned division would turn such a sum into a huge number.
    return centres / static_cast<long long>(windows.size()) < game.center().x();
}

// The side given is the one the windows have, so the game goes to the opposite edge. Only its
// horizontal place changes; its top and size stay.
QRect atEdge(const QRect &screen, const QRect &game, Side windowsSide)
{
    QRect moved = game;
    if (windowsSide == Side::Right)
        moved.moveLeft(screen.left());
    else
        moved.moveRight(screen.right());
    return moved;
}

QRect insideScreen(QRect frame, const QRect &screen)
{
    // The size is cut before the position is clamped: with a frame larger than the screen, the
    // upper bound of std::clamp would fall below the lower one, which is undefined.
    frame.setWidth(std::min(frame.width(), screen.width()));
    frame.setHeight(std::min(frame.height(), screen.height()));
    frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height()));
    return frame;
}

// The frame moved by the steps given, its far edges kept where the screen
// ends.
QRect cascaded(const QRect &frame, int across, int down, const QSize &least, const QRect &screen)
{
    QRect moved = frame.translated(across, down);
    // The far edge is pulled back to the screen's, but never so far that the window is narrower
    // than its least. On a screen ending at 1919 with a least width of 320, a window from 1500 to
    // 1999 is cut to end at 1919; one starting at 1700 keeps 320 columns, ends at 2019, and
    // insideScreen then slides it back to start at 1600.
    if (moved.right() > screen.right())
        moved.setRight(std::max(screen.right(), moved.left() + least.width() - 1));
    if (moved.left() < screen.left())
        moved.setLeft(std::min(screen.left(), moved.right() - least.width() + 1));
    if (moved.bottom() > screen.bottom())
        moved.setBottom(std::max(screen.bottom(), moved.top() + least.height() - 1));
    return insideScreen(moved, screen);
}

} // namespace

Places place(const QRect &screen, const QRect &game, const QMargins &frame, const Sizes &window, const std::vector<QRect> &open, Game mayMove)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // From here on sizes include the frame, as the rectangles of the screen, the game and the open
    // windows do.
    const QSize least = window.least + frameSize;
    const QSize preferred = window.preferred.expandedTo(window.least) + frameSize;

    Places places{game, {}};
    Side side = bestSide(screen, places.game, open, least.width());
    if (mayMove == Game::MayMove && roomOn(side, screen, places.game) < preferred.width()) {
        const Side windowsSide = windowsOnTheLeft(game, open) ? Side::Left : Side::Right;
        const QRect moved = atEdge(screen, game, windowsSide);
        // The game moves only for a real gain in room. With a screen from 0 to 1919 and a game
        // from 560 to 1359, each side has 560 columns; if 600 are preferred and no window is open,
        // the game goes to the left edge and leaves 1120 on the right.
        if (roomOn(windowsSide, screen, moved) > roomOn(side, screen, places.game)) {
            places.game = moved;
            side = windowsSide;
        }
    }

    const int room = roomOn(side, screen, places.game);
    // With less room than the least width, the window still gets its least, and insideScreen below
    // slides it back over the game.
    const int width = std::clamp(room, least.width(), std::max(least.width(), preferred.width()));
    const int height = std::clamp(preferred.height(), least.height(), std::max(least.height(), screen.height()));
    const int x = side == Side::Right ? places.game.right() + 1 : places.game.left() - width;
    QRect placed = insideScreen(QRect(x, places.game.top(), width, height), screen);

    // Where windows are open on that side, it opens beyond them when the
    // screen has room for it there; otherwise over them, a title bar below
    // and outwards of the last of them, so that every title bar shows; where
    // the screen ends, the window is that much smaller, down to its least.
    const auto windowsUnder = [&open](const QRect &at) {
        std::vector<QRect> under;
        std::ranges::copy_if(open, std::back_inserter(under), [&](const QRect &other) { return other.intersects(at); });
        return under;
    };
    std::vector<QRect> under = windowsUnder(placed);
    if (!under.empty()) {
        // The first column past the outermost window that this one would cover. If that window
        // ends at 1399, the edge is 1400, and on a screen ending at 1919 there are 520 columns
        // beyond it.
        const int edge = side == Side::Right ? std::ranges::max(under, {}, &QRect::right).right() + 1 : std::ranges::min(under, {}, &QRect::left).left() - 1;
        const int beyond = side == Side::Right ? screen.right() - edge + 1 : edge - screen.left() + 1;
        if (beyond >= least.width()) {
            const int beyondWidth = std::min(std::max(least.width(), preferred.width()), beyond);
            const QRect there = insideScreen(QRect(side == Side::Right ? edge : edge - beyondWidth + 1, placed.top(), beyondWidth, placed.height()), screen);
            // The new spot may meet another open window that the first spot did not touch; then
            // the window is cascaded instead.
            if (windowsUnder(there).empty()) {
                placed = there;
                under.clear();
            }
        }
    }
    // A thin or missing title bar still gives a visible step of 24 pixels.
    const int step = std::max(frame.top(), 24);
    if (!under.empty()) {
        const auto lowest = std::ranges::max_element(under, {}, &QRect::top);
        // Subtracting the window's own position makes this a shift that lands it one step from the
        // lowest window: left edges are compared on the right side, right edges on the left, so
        // the steps go outwards on both.
        const int across = side == Side::Right ? lowest->left() + step - placed.left() : lowest->right() - step - placed.right();
        placed = cascaded(placed, across, lowest->top() + step - placed.top(), least, screen);
    }
    places.window = placed;
    return places;
}

QRect clearOf(const QRect &screen, const QRect &game, const std::vector<QRect> &windows)
{
    const auto coversOne = [&](const QRect &at) {
        return std::ranges::any_of(windows, [&](const QRect &window) { return window.intersects(at); });
    };
    if (!coversOne(game))
        return game;
    const QRect moved = atEdge(screen, game, windowsOnTheLeft(game, windows) ? Side::Left : Side::Right);
    // The move is sideways only and may still leave a window covered; the game then stays put.
    return coversOne(moved) ? game : moved;
}

void keepInside(QWidget &window, const QMargins &frame)
{
    // Before a window is shown its frameGeometry has no decorations, so the expected frame is
    // added by hand.
    const QRect outer = window.isVisible() ? window.frameGeometry() : window.geometry().marginsAdded(frame);
    const QRect inside = insideScreen(outer, window.screen()->availableGeometry());
    if (inside == outer)
        return;
    // resize() takes the size without the frame, so only the amount the outer frame shrank by is
    // taken off; move() places the frame's corner.
    window.resize(window.size() - (outer.size() - inside.size()));
    window.move(inside.topLeft());
}

bool place(QWidget &window, QWidget &game, const std::vector<const QWidget *> &open, Game mayMove)
{
    const QRect screen = game.screen()->availableGeometry();
    const QRect gameFrame = game.frameGeometry();
    const QMargins frame = frameOf(game);
    std::vector<QRect> frames;
    for (const QWidget *other : open) {
        // The list may hold the window itself or hidden ones; neither should push it aside.
        if (other != &window && other->isVisible())
            frames.push_back(other->frameGeometry());
    }
    // A widget without a layout can give an invalid minimumSizeHint of -1 by -1; expanding it to
    // minimumSize keeps the least size from being negative.
    const Sizes sizes{window.minimumSizeHint().expandedTo(window.minimumSize()), window.sizeHint()};
    const Places places = place(screen, gameFrame, frame, sizes, frames, mayMove);
    window.resize(places.window.size().shrunkBy(frame));
    window.move(places.window.topLeft());
    if (places.game == gameFrame)
        return false;
    // Moving is enough, since the placement never changes the game's size.
    game.move(places.game.topLeft());
    return true;
}

} // namespace sidewindows

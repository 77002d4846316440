// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The Wayland display of the tests (tests/display/wayland-session) as a
// player meets it: the windows where the compositor, sway, shows them, the
// keyboard and the screen's picture. Qt itself reports every toplevel window
// at (0, 0) there, for no Wayland program knows where its windows stand.
namespace waylanddesktop {

// Whether the program runs on Qt's Wayland platform.
bool isCurrentPlatform();

// A toplevel window as sway shows it, in the output's coordinates.
struct Toplevel {
    QString title;
    QString appId;
    QRect frame;   // with the title bar and the borders
    QRect content; // the window's own surface
    bool framed = false; // drawn with its frame, which a window only mapped is not yet
    bool visible = false;
    bool focused = false;
};

// The window of that title in sway's tree, if there is one.
std::optional<Toplevel> toplevel(const QString &title);
// The window of that title once sway shows it, waiting up to the time for
// it to be mapped and drawn with its frame. The display frames every window
// (tests/display/wayland-session): one without a frame is never shown.
std::optional<Toplevel> waitForToplevel(const QString &title, int timeout = 5000);
// Where the display's one output stands, in the frames' coordinates; empty
// when sway cannot be asked.
QRect outputGeometry();

// Sends the key through sway to the window that has the keyboard, as a
// player presses it: the modifiers held, the key pressed and let go. Letters,
// digits, F-keys and the usual named keys are known; false, with a warning,
// for another key or when wtype fails.
bool sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Runs wtype with the arguments, after the wait that every key needs.
bool type(const QStringList &arguments);

// The output's picture, every window with its frame, taken by grim; a null
// image when grim fails.
QImage grabOutput();

} // namespace waylanddesktop

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>


class QWidget;

// Centres a window in the area with its frame, which only the window manager
// knows, and only once it has framed the window: the window is centred at
// once with the frame given (that of a window already framed, or none), and
// again, once, when the window manager's frame turns out to be another.
void centreFramed(QWidget &window, const QRect &area, const QMargins &frame = {});

// The frame that the window manager gave a window shown.
QMargins frameOf(const QWidget &window);

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// The longest time a window's thread left a 5 ms timer waiting, from the
// start, while the window repaints itself every 20 ms.
class WindowGap {
public:
    explicit WindowGap(QWidget &window)
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
        QObject::connect(&paint_, &QTimer::timeout, &window, [&window] { window.repaint(); });
        sinceTick_.start();
        tick_.start(5);
        paint_.start(20);
    }

    qint64 longestMs() const { return longest_; }

private:
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
    QTimer tick_;
    QTimer paint_;
};

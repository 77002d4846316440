// SPDX-License-Identifier: GPL-3.0-or-later

#include "clicks.h"

#include <QMouseEvent>
#include <QWidget>

// Turns a left press and the release after it into one clicked signal, by filtering the widget's
// own events. Left presses and releases stop here; other events go on to the widget.
Clicks::Clicks(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool Clicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return true;
    }
    // A release outside the widget counts as no click.
    const bool click = pressed_ && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
    return true;
}

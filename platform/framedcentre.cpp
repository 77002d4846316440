// SPDX-License-Identifier: GPL-3.0-or-later

#include "framedcentre.h"

#include <QEvent>
#include <functional>
#include <QStyle>
#include <QWidget>

namespace {

// Places a window by its outer size, frame included, although the frame may not be known yet.
// centreFramed() moves the window at once by the frame it is given and leaves a FrameWatch on it,
// which waits for a real frame, corrects the place if needed and deletes itself.
QPoint centredFrame(const QSize &inner, const QMargins &frame, const QRect &area)
{
    // A 400 by 300 window with margins 4, 30, 4 and 4 counts as 408 by 334, so in a 1000 by 800
    // area at the origin its frame starts at 296, 233.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inner.grownBy(frame), area).topLeft();
}

// Tells once when the window's first frame arrives, then goes.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget &window, std::function<void()> framed) : QObject(&window), window_(window), framed_(std::move(framed))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool framing = event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show;
        if (watched == &window_ && framing && window_.isVisible() && !frameOf(window_).isNull()) {
            // Removed before framed_() runs, as the move made there sends a Move event that would
            // come back here.
            window_.removeEventFilter(this);
            // Deleted later, since this object's own filter is still running.
            deleteLater();
            framed_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window_;
    std::function<void()> framed_;
};

} // namespace

QMargins frameOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

void centreFramed(QWidget &window, const QRect &area, const QMargins &frame)
{
    window.move(centredFrame(window.size(), frame, area));
    // The window is the watch's parent, so the watch goes with it if no frame ever comes.
    new FrameWatch(window, [&window, area, frame] {
        if (frameOf(window) != frame)
            window.move(centredFrame(window.size(), frameOf(window), area));
    });
}

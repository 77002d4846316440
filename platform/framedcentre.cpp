// SPDX-License-Identifier: GPL-3.0-or-later

#include "framedcentre.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace {

QPoint centredFrame(const QSize &inner, const QMargins &frame, const QRect &area)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inner.grownBy(frame), area).topLeft();
}

// Centres the window again when its first frame arrives, then goes.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget &window, const QRect &area, const QMargins &guess) : QObject(&window), window_(window), area_(area), guess_(guess)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool framing = event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show;
        if (watched == &window_ && framing && window_.isVisible()) {
            const QMargins frame = frameOf(window_);
            if (!frame.isNull()) {
                if (frame != guess_)
                    window_.move(centredFrame(window_.size(), frame, area_));
                deleteLater();
                window_.removeEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &window_;
    QRect area_;
    QMargins guess_;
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
    new FrameWatch(window, area, frame);
}

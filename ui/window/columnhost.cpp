// SPDX-License-Identifier: GPL-3.0-or-later

#include "columnhost.h"

#include "platform/framedcentre.h"
#include "ui/column/panelcolumn.h"
#include "ui/panels/placement.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

ColumnHost::ColumnHost(QWidget &window, QWidget &gameArea, QBoxLayout &layout) : QObject(&window), window_(window), gameArea_(gameArea), layout_(layout) {}

bool ColumnHost::placesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ColumnHost::keep(QSize size, const QRect &ownPlace)
{
    columnSize_ = size;
    keptPlace_ = ownPlace;
}

QSize ColumnHost::columnSize()
{
    if (attached())
        rememberSize();
    return columnSize_;
}

QRect ColumnHost::ownPlace() const
{
    if (!placesWindows())
        return {};
    if (ownWindow_ && ownWindow_->isVisible() && !::frameOf(*ownWindow_).isNull())
        return {ownWindow_->frameGeometry().topLeft(), ownWindow_->size()};
    return keptPlace_;
}

void ColumnHost::show(PanelColumn &column, const play::Panels::State &state)
{
    column_ = &column;
    overPlay_ = state.shown == play::Panel::Practice;
    if (!state.open)
        closeColumn();
    else if (state.detached)
        detach(column);
    else
        attach(column);
}

// The window's frame as the window manager told it; before it has, and on
// Wayland, where the compositor never tells, a generous title bar's worth
// and borders. A compositor may centre the window's surface without its
// title bar, so there the title bar's worth is left below it too.
QMargins ColumnHost::frameOrGuess(const QWidget &window) const
{
    const QMargins told = ::frameOf(window);
    if (!told.isNull())
        return told;
    const int border = 4;
    const int titleBar = 3 * window.fontMetrics().height();
    return {border, titleBar, border, placesWindows() ? border : titleBar};
}

// The size the player gave the column last, or the one its panel asks for.
QSize ColumnHost::wanted(const PanelColumn &column) const
{
    return columnSize_.isValid() ? columnSize_ : column.sizeHint();
}

bool ColumnHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ownWindow_ && event->type() == QEvent::Close && open_)
        emit ownWindowClosed();
    if (watched == &window_ && event->type() == QEvent::Resize && overlaid_ && column_)
        column_->setGeometry(overlayPlace());
    return QObject::eventFilter(watched, event);
}

void ColumnHost::attach(PanelColumn &column)
{
    if (ownWindow_ && ownWindow_->isVisible()) {
        keptPlace_ = ownPlace();
        ownWindow_->hide();
    }
    if (column.parentWidget() != &window_)
        column.setParent(&window_);
    if (layout_.indexOf(&column) < 0 && !overlaid_)
        layout_.addWidget(&column, 1);
    const bool opening = !open_ || detached_;
    open_ = true;
    detached_ = false;
    gameArea_.setFixedSize(placement::Window);
    layout_.setStretchFactor(&gameArea_, 0);
    layout_.setAlignment(&gameArea_, Qt::AlignLeft | Qt::AlignTop);
    column.show();
    if (opening)
        fitWindow(column);
    else if (overlaid_)
        column.setGeometry(overlayPlace());
}

void ColumnHost::detach(PanelColumn &column)
{
    if (!ownWindow_) {
        ownWindow_ = new QWidget(&window_, Qt::Window);
        ownWindow_->setObjectName(QStringLiteral("PaneelitIkkuna"));
        ownWindow_->setAttribute(Qt::WA_QuitOnClose, false);
        auto *layout = new QVBoxLayout(ownWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        ownWindow_->installEventFilter(this);
        emit ownWindowMade(ownWindow_);
    }
    if (open_ && !detached_)
        rememberSize();
    if (column.parentWidget() != ownWindow_) {
        layout_.removeWidget(&column);
        column.setParent(ownWindow_);
        ownWindow_->layout()->addWidget(&column);
    }
    open_ = true;
    detached_ = true;
    overlaid_ = false;
    column.setScrolling(false);
    column.show();
    freeGameArea();
    ownWindow_->setWindowTitle(column.title());
    if (ownWindow_->isVisible())
        return;
    const QRect room = window_.screen()->availableGeometry();
    const QMargins frame = frameOrGuess(window_);
    if (placesWindows() && keptPlace_.isValid()) {
        // A place kept where a larger screen had room is moved inside this
        // one, and made smaller where it must.
        const QSize size = keptPlace_.size().boundedTo(room.size().shrunkBy(::frameOf(window_)));
        QRect framed(keptPlace_.topLeft(), size.grownBy(frame));
        framed.moveRight(std::min(framed.right(), room.right()));
        framed.moveBottom(std::min(framed.bottom(), room.bottom()));
        framed.moveLeft(std::max(framed.left(), room.left()));
        framed.moveTop(std::max(framed.top(), room.top()));
        ownWindow_->move(framed.topLeft());
        ownWindow_->resize(size);
    } else {
        ownWindow_->resize(wanted(column).boundedTo(room.size().shrunkBy(frame)));
    }
    ownWindow_->show();
}

void ColumnHost::closeColumn()
{
    if (!open_)
        return;
    if (detached_) {
        keptPlace_ = ownPlace();
        ownWindow_->hide();
    } else {
        rememberSize();
    }
    open_ = false;
    detached_ = false;
    overlaid_ = false;
    if (column_) {
        column_->setScrolling(false);
        column_->hide();
    }
    freeGameArea();
}

// The game's area as the game was designed, free to grow when the window is
// maximised; the window back at its designed size.
void ColumnHost::freeGameArea()
{
    gameArea_.setMinimumSize(placement::Window);
    gameArea_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout_.setStretchFactor(&gameArea_, 1);
    layout_.setAlignment(&gameArea_, Qt::Alignment());
    layout_.activate();
    if (window_.windowState() == Qt::WindowNoState)
        window_.resize(placement::Window);
}

// A size the player gave the column, by resizing the window, is kept; the
// size it was fitted to is not, so that each panel asks again.
void ColumnHost::rememberSize()
{
    if (column_ && !overlaid_ && column_->isVisible() && window_.windowState() == Qt::WindowNoState && column_->size() != fitted_)
        columnSize_ = column_->size();
}

void ColumnHost::fitWindow(PanelColumn &column)
{
    if (window_.windowState() != Qt::WindowNoState)
        return;
    const QRect room = window_.screen()->availableGeometry();
    const QMargins frame = frameOrGuess(window_);
    const QSize inside = room.size().shrunkBy(frame);
    const int least = column.minimumSizeHint().width();
    const int beside = inside.width() - gameArea_.width();
    const QSize before = window_.size();
    if (beside < least) {
        overlay(column, inside);
    } else {
        if (overlaid_) {
            overlaid_ = false;
            column.setScrolling(false);
            layout_.addWidget(&column, 1);
        }
        layout_.activate();
        const QSize want = wanted(column);
        const int width = std::clamp(want.width(), least, beside);
        const int height = std::clamp(want.height(), gameArea_.height(), std::max(gameArea_.height(), inside.height()));
        fitted_ = {width, height};
        window_.resize(gameArea_.width() + width, height);
    }
    if (!window_.isVisible())
        return;
    if (placesWindows())
        keepInside(window_, room);
    else if (window_.width() > before.width() || window_.height() > before.height())
        mapAgain();
}

// Where the screen cannot hold the game and the column side by side, the
// column covers the best-results list and what the window has beyond it:
// the score sheet, the buttons, the dice and the throw panel stay in view.
// The practice, which shows a sheet, dice and a throw button of its own,
// covers the game's buttons and dice too; the game's sheet stays.
void ColumnHost::overlay(PanelColumn &column, const QSize &inside)
{
    overlaid_ = true;
    column.setScrolling(true);
    layout_.removeWidget(&column);
    layout_.activate();
    window_.resize(std::max(inside.width(), gameArea_.width()), std::max(inside.height(), gameArea_.height()));
    column.setGeometry(overlayPlace());
    column.raise();
}

QRect ColumnHost::overlayPlace() const
{
    const QWidget *covered = gameArea_.findChild<QWidget *>(overPlay_ ? QStringLiteral("PanelOikea") : QStringLiteral("StringGridParhaat"));
    const QPoint topLeft = covered ? covered->mapTo(&window_, QPoint(0, 0)) : QPoint(gameArea_.width(), 0);
    return {topLeft, QPoint(window_.width() - 1, window_.height() - 1)};
}

// The compositor places a window as it maps it: mapped again at its new
// size, the window stands whole on its output.
void ColumnHost::mapAgain()
{
    window_.hide();
    window_.show();
    window_.activateWindow();
}

// Moved back inside the screen's room, frame and all, where it reaches
// beyond it.
void ColumnHost::keepInside(QWidget &window, const QRect &room) const
{
    const QRect frame(window.frameGeometry().topLeft(), window.size().grownBy(frameOrGuess(window)));
    QPoint shift;
    if (frame.right() > room.right())
        shift.rx() = room.right() - frame.right();
    if (frame.bottom() > room.bottom())
        shift.ry() = room.bottom() - frame.bottom();
    if (frame.left() + shift.x() < room.left())
        shift.rx() = room.left() - frame.left();
    if (frame.top() + shift.y() < room.top())
        shift.ry() = room.top() - frame.top();
    if (!shift.isNull())
        window.move(frame.topLeft() + shift);
}

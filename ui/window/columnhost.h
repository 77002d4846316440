// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "play/panels.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class PanelColumn;
class QBoxLayout;
class QWidget;

// Where the column of panels stands: at the right of the game's area in the
// game's window, which grows for it and shrinks back without it, the game's
// area keeping its place and its size; or in a window of its own. The
// window takes the room its screen gives it, up to what the column wants.
//
// No toplevel is ever placed where the desktop decides: on X11 a widened
// window is moved back inside its screen; on Wayland, where no program may
// place its windows, a window that grew is mapped again at its new size, so
// that the compositor places it whole. A screen too small for the game and
// the column side by side shows the column over the best-results list, the
// score sheet, the buttons and the dice staying in view.
class ColumnHost : public QObject {
    Q_OBJECT

public:
    // The game's window, its area as the game was designed, and the layout
    // that holds the area.
    ColumnHost(QWidget &window, QWidget &gameArea, QBoxLayout &layout);

    // The column as the program's panels say; the size it wants is kept
    // from the last run where one is, or its own size hint.
    void show(PanelColumn &column, const play::Panels::State &state);
    // What the column had at the end, for the next run: its size, and its
    // own window's place (its frame's top left corner and its size within
    // the frame) where the window manager tells a real one.
    QSize columnSize();
    QRect ownPlace() const;
    void keep(QSize size, const QRect &ownPlace);

    // Whether the column stands in the game's window.
    bool attached() const { return open_ && !detached_; }
    // The column's own window, once made.
    QWidget *ownWindow() const { return ownWindow_; }

    // Whether the platform lets a program place its windows.
    static bool placesWindows();

signals:
    // The column's own window was made: the game's keys reach it too.
    void ownWindowMade(QWidget *window);
    // The player closed the column's own window.
    void ownWindowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach(PanelColumn &column);
    void detach(PanelColumn &column);
    void closeColumn();
    void freeGameArea();
    void rememberSize();
    void fitWindow(PanelColumn &column);
    void overlay(PanelColumn &column, const QSize &inside);
    QRect overlayPlace() const;
    void mapAgain();
    void keepInside(QWidget &window, const QRect &room) const;
    QSize wanted(const PanelColumn &column) const;
    QMargins frameOrGuess(const QWidget &window) const;

    QWidget &window_;
    QWidget &gameArea_;
    QBoxLayout &layout_;
    QPointer<PanelColumn> column_;
    QWidget *ownWindow_ = nullptr;
    QRect keptPlace_;
    QSize columnSize_; // the player's, when kept
    QSize fitted_;     // the size the column was last fitted to
    bool open_ = false;
    bool detached_ = false;
    bool overlaid_ = false;
    bool overPlay_ = false; // the panel shown plays as the game does
};

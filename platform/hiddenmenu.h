// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QKeyEvent;
class QWidget;

// A menu that is never shown and serves only its shortcuts. A key pressed in
// its window is offered to the menu before the focused control sees it; the
// first item with exactly that key and those modifiers is triggered and the
// key is consumed. A digit of the numeric keypad is not the digit of the
// main keyboard; the main keyboard's digit keys count by their place, so
// that on any layout they mean their digits without Shift. While a modal
// dialog is open no shortcut acts. Its window is the widget given, with
// everything in it, and the windows added to it. A control there that takes
// a key itself (a number box takes the digits) keeps it. An item may reach
// every window of the program, as the keys that open its panels do.
class HiddenMenu : public QObject {
    Q_OBJECT

public:
    enum class Reach { ItsWindow, EveryWindow };

    explicit HiddenMenu(QWidget *window);
    ~HiddenMenu() override;

    // The item is owned by the menu; connect to its triggered signal.
    QAction *addItem(const QString &name, const QString &caption, QKeyCombination shortcut, Reach reach = Reach::ItsWindow);
    // The window given counts as the menu's own.
    void reachAlso(QWidget *window);

    // The main keyboard's digit key by its place, whatever it writes; none
    // for any other key.
    static Qt::Key topRowDigit(quint32 nativeScanCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QAction *action;
        Reach reach;
    };

    QAction *itemFor(QKeyCombination key, bool inItsWindow) const;
    bool isItsOwn(const QWidget *widget) const;
    bool takesItself(QWidget *widget, const QKeyEvent &key) const;

    QWidget *window_;
    std::vector<QPointer<QWidget>> alsoReached_;
    std::vector<Item> items_;
};

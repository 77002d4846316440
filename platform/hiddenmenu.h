// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QObject>

#include <vector>

class QAction;
class QWidget;

// A menu that is never shown and serves only its shortcuts. A key pressed in
// its window is offered to the menu before the focused control sees it; the
// first item with exactly that key and those modifiers is triggered and the
// key is consumed. A digit of the numeric keypad is not the digit of the
// main keyboard; the main keyboard's digit keys count by their place, so
// that on any layout they mean their digits without Shift. While a modal
// dialog is open no shortcut acts. An item may reach every window of the
// program, as the keys that open its other windows do.
class HiddenMenu : public QObject {
    Q_OBJECT

public:
    enum class Reach { ItsWindow, EveryWindow };

    explicit HiddenMenu(QWidget *window);
    ~HiddenMenu() override;

    // The item is owned by the menu; connect to its triggered signal.
    QAction *addItem(const QString &name, const QString &caption, QKeyCombination shortcut, Reach reach = Reach::ItsWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QAction *action;
        Reach reach;
    };

    QAction *itemFor(QKeyCombination key, bool inItsWindow) const;
    static Qt::Key topRowDigit(quint32 nativeScanCode);

    QWidget *window_;
    std::vector<Item> items_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QKeyEvent;
class QWidget;

// Keys pressed in an area, and in the windows added to it, go to a control
// elsewhere when the control focused there does not take them itself: the
// game's score sheet takes Enter and the arrows from the panels beside it. A
// control takes such keys when it asks for them before any shortcut (a
// number box), when it is a control that moves with them (a list, a table,
// a choice, the tabs) or presses with Enter (a default button), or when it
// lies in a part that keeps the keys for its own (the practice's sheet and
// dice).
class KeyForwarding : public QObject {
    Q_OBJECT

public:
    KeyForwarding(QWidget &to, std::vector<int> keys, QObject *parent = nullptr);
    ~KeyForwarding() override;

    void addArea(QWidget *area);
    // The part given keeps the keys for its own controls.
    void keepIn(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool forwards(const QWidget *widget) const;
    bool takesItself(QWidget *widget, const QKeyEvent &key) const;

    QWidget &to_;
    std::vector<int> keys_;
    std::vector<QPointer<QWidget>> areas_;
    std::vector<QPointer<QWidget>> keepers_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyforwarding.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

// An event filter on the whole application sends chosen key presses from the focused control to a
// target elsewhere. eventFilter drops what cannot qualify, then asks forwards whether the control
// lies in a listed area and takesItself whether it needs the key. Areas are weak pointers, so a
// deleted widget matches nothing.
bool within(const QWidget *area, const QWidget *widget)
{
    return area && (area == widget || area->isAncestorOf(widget));
}

bool withinAny(const std::vector<QPointer<QWidget>> &areas, const QWidget *widget)
{
    return std::ranges::any_of(areas, [widget](const QPointer<QWidget> &area) { return within(area, widget); });
}

} // namespace

KeyForwarding::KeyForwarding(QWidget &to, std::vector<int> keys, QObject *parent) : QObject(parent), to_(to), keys_(std::move(keys))
{
    qApp->installEventFilter(this);
}

KeyForwarding::~KeyForwarding()
{
    qApp->removeEventFilter(this);
}

void KeyForwarding::addArea(QWidget *area)
{
    if (!std::ranges::any_of(areas_, [area](const QPointer<QWidget> &known) { return known == area; }))
        areas_.emplace_back(area);
}

void KeyForwarding::keepIn(QWidget *part)
{
    keepers_.emplace_back(part);
}

bool KeyForwarding::forwards(const QWidget *widget) const
{
    // The target is left out because a key sent to it while it has the focus would come back
    // through this filter and be sent again without end.
    return widget != &to_ && withinAny(areas_, widget) && !withinAny(keepers_, widget);
}

bool KeyForwarding::takesItself(QWidget *widget, const QKeyEvent &key) const
{
    if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QTabBar *>(widget))
        return true;
    if (const auto *button = qobject_cast<QPushButton *>(widget); button && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
        return button->autoDefault() || button->isDefault();
    QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text());
    // A new event starts out accepted, so it is cleared first; acceptance afterwards means the
    // control claimed the key.
    asked.ignore();
    QApplication::sendEvent(widget, &asked);
    return asked.isAccepted();
}

bool KeyForwarding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || QApplication::activeModalWidget())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only as the key reaches the focused control first: not again as it
    // goes on to the controls around it.
    if (widget != QApplication::focusWidget() || key->modifiers() != Qt::NoModifier || std::ranges::find(keys_, key->key()) == keys_.end())
        return false;
    if (!forwards(widget) || takesItself(widget, *key) || !to_.isEnabled())
        return false;
    // The copy passes through this filter too, but goes on to the target, which is not the focused
    // control. The original stops here even if the target ignores the copy.
    QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
    QApplication::sendEvent(&to_, &forwarded);
    return true;
}

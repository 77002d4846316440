// SPDX-License-Identifier: GPL-3.0-or-later

#include "hiddenmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

HiddenMenu::HiddenMenu(QWidget *window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

HiddenMenu::~HiddenMenu()
{
    qApp->removeEventFilter(this);
}

QAction *HiddenMenu::addItem(const QString &name, const QString &caption, QKeyCombination shortcut, Reach reach)
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(QKeySequence(shortcut));
    items_.push_back({item, reach});
    return item;
}

void HiddenMenu::reachAlso(QWidget *window)
{
    alsoReached_.emplace_back(window);
}

bool HiddenMenu::isItsOwn(const QWidget *widget) const
{
    const auto holds = [widget](const QWidget *area) { return area && (area == widget || area->isAncestorOf(widget)); };
    return holds(window_) || std::ranges::any_of(alsoReached_, [&holds](const QPointer<QWidget> &area) { return holds(area); });
}

// A control that wants a key tells so as Qt asks before any shortcut: it,
// or a part of the menu's window around it, accepts the key's override.
bool HiddenMenu::takesItself(QWidget *widget, const QKeyEvent &key) const
{
    for (QWidget *asking = widget; asking && asking != window_ && isItsOwn(asking); asking = asking->parentWidget()) {
        QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(), key.nativeModifiers(),
                        key.text());
        asked.ignore();
        static_cast<QObject *>(asking)->event(&asked);
        if (asked.isAccepted())
            return true;
    }
    return false;
}

bool HiddenMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (QApplication::activeModalWidget())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const bool inItsWindow = isItsOwn(widget);

    const auto *key = static_cast<QKeyEvent *>(event);
    constexpr auto menuModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & menuModifiers;
    QAction *item = itemFor(QKeyCombination(modifiers, Qt::Key(key->key())), inItsWindow);
    if (!item && modifiers == Qt::NoModifier)
        item = itemFor(QKeyCombination(topRowDigit(key->nativeScanCode())), inItsWindow);
    if (!item || takesItself(widget, *key))
        return false;
    item->trigger();
    return true;
}

// The main keyboard's digit keys by their place, whatever they write: on a
// layout whose top row needs Shift for its digits, as the French one, the
// key marked 1 still means 1. The key codes are those of X11 and Wayland
// (the kernel's key codes plus 8), the same on every layout; the keypad's
// keys have others.
Qt::Key HiddenMenu::topRowDigit(quint32 nativeScanCode)
{
    constexpr quint32 KeyCodeOf1 = 10;
    constexpr quint32 KeyCodeOf0 = 19;
    if (nativeScanCode < KeyCodeOf1 || nativeScanCode > KeyCodeOf0)
        return Qt::Key_unknown;
    return nativeScanCode == KeyCodeOf0 ? Qt::Key_0 : Qt::Key(Qt::Key_1 + static_cast<int>(nativeScanCode - KeyCodeOf1));
}

QAction *HiddenMenu::itemFor(QKeyCombination key, bool inItsWindow) const
{
    const QKeySequence pressed(key);
    for (const auto &[action, reach] : items_) {
        if (action->isEnabled() && action->shortcut() == pressed && (inItsWindow || reach == Reach::EveryWindow))
            return action;
    }
    return nullptr;
}

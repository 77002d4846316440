#include "hiddenmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HiddenMenu::HiddenMenu(QWidget *window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

HiddenMenu::~HiddenMenu()
{
    qApp->removeEventFilter(this);
}

QAction *HiddenMenu::addItem(const QString &name, const QString &caption, QKeyCombination shortcut)
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(QKeySequence(shortcut));
    items_.push_back(item);
    return item;
}

bool HiddenMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() != window_ || QApplication::activeModalWidget())
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    constexpr auto menuModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;
    QAction *item = itemFor(QKeyCombination(key->modifiers() & menuModifiers, Qt::Key(key->key())));
    if (!item)
        return false;
    item->trigger();
    return true;
}

QAction *HiddenMenu::itemFor(QKeyCombination key) const
{
    const QKeySequence pressed(key);
    for (QAction *item : items_) {
        if (item->isEnabled() && item->shortcut() == pressed)
            return item;
    }
    return nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblefactory.h"

#include "gauge.h"
#include "gaugeaccessible.h"
#include "platform/grid/stringgrid.h"
#include "platform/grid/stringgridaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

namespace {

// A window of the program's own, made of a plain widget: Qt would call it a
// client area, which a screen reader takes for filler, not a window.
bool isPlainWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->windowType() == Qt::Window && !qobject_cast<const QDialog *>(widget)
           && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface *accessibleInterfaceFor(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<StringGrid *>(object))
        return new StringGridAccessible(grid);
    if (auto *gauge = qobject_cast<Gauge *>(object))
        return new GaugeAccessible(gauge);
    if (auto *widget = qobject_cast<QWidget *>(object); widget && isPlainWindow(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(accessibleInterfaceFor);
    installed = true;
}

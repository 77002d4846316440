// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblefactory.h"

#include "gauge.h"
#include "gaugeaccessible.h"
#include "platform/grid/stringgrid.h"
#include "platform/grid/stringgridaccessible.h"

#include <QAccessible>

namespace {

QAccessibleInterface *accessibleInterfaceFor(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<StringGrid *>(object))
        return new StringGridAccessible(grid);
    if (auto *gauge = qobject_cast<Gauge *>(object))
        return new GaugeAccessible(gauge);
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

// SPDX-License-Identifier: GPL-3.0-or-later

#include "gaugeaccessible.h"

#include "gauge.h"

// Answers a screen reader's questions about a gauge by asking the widget at each call, so no copy
// of its state can grow stale. The value and its bounds go out as raw numbers, while the value's
// text is the percentage as painted.
GaugeAccessible::GaugeAccessible(Gauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

Gauge *GaugeAccessible::gauge() const
{
    return static_cast<Gauge *>(widget());
}

QString GaugeAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return gauge()->percentText();
    return QAccessibleWidget::text(t);
}

void *GaugeAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base class, which a plain this turned into a void
    // pointer would miss.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant GaugeAccessible::currentValue() const
{
    return gauge()->progress();
}

// The game sets the gauge; a reader only reads it.
void GaugeAccessible::setCurrentValue(const QVariant &) {}

QVariant GaugeAccessible::maximumValue() const
{
    return gauge()->maximum();
}

QVariant GaugeAccessible::minimumValue() const
{
    return gauge()->minimum();
}

QVariant GaugeAccessible::minimumStepSize() const
{
    return 1;
}

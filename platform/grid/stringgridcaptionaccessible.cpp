// SPDX-License-Identifier: GPL-3.0-or-later

#include "stringgridcaptionaccessible.h"

#include "stringgrid.h"

#include <QWindow>

// Presents the grid's accessible name or description as a childless, invisible, read-only piece of
// text. The grid is held through a QPointer, which turns null when the grid is destroyed; isValid
// is then false, and window, parent and text give empty results. The text is fetched from the
// grid's own accessible interface at each call, so no copy here can fall behind it.
StringGridCaptionAccessible::StringGridCaptionAccessible(StringGrid *grid, QAccessible::Text source)
    : grid_(grid), source_(source)
{
}

bool StringGridCaptionAccessible::isValid() const
{
    return !grid_.isNull();
}

// The text belongs to the grid; it is no object of its own.
QObject *StringGridCaptionAccessible::object() const
{
    return nullptr;
}

QWindow *StringGridCaptionAccessible::window() const
{
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *StringGridCaptionAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *StringGridCaptionAccessible::parent() const
{
    return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
}

QAccessibleInterface *StringGridCaptionAccessible::child(int) const
{
    return nullptr;
}

int StringGridCaptionAccessible::childCount() const
{
    return 0;
}

int StringGridCaptionAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString StringGridCaptionAccessible::text(QAccessible::Text t) const
{
    // The chosen source is always handed out as this object's Name. With Description as the
    // source, asking for Name gives the grid's description, and asking for Description gives an
    // empty string.
    if (t != QAccessible::Name || !grid_)
        return {};
    return parent()->text(source_);
}

void StringGridCaptionAccessible::setText(QAccessible::Text, const QString &) {}

// The text is not drawn anywhere.
QRect StringGridCaptionAccessible::rect() const
{
    return {};
}

QAccessible::Role StringGridCaptionAccessible::role() const
{
    return QAccessible::StaticText;
}

QAccessible::State StringGridCaptionAccessible::state() const
{
    QAccessible::State state;
    state.invalid = grid_.isNull();
    state.invisible = true;
    state.readOnly = true;
    return state;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "stringgridcellaccessible.h"

#include "stringgrid.h"

#include <QWindow>

// Answers for one cell by asking the grid at each call, so text, place, selection and focus are
// those of the moment; just the column and row numbers are kept. The grid is held through a
// QPointer and may be gone before this object is. Methods called from outside test it before use,
// while the helpers isFixed, isCurrent and tableInterface rely on their callers having done so.
// Heading cells are fetched through the table's interface, not made here.
StringGridCellAccessible::StringGridCellAccessible(StringGrid *grid, int column, int row)
    : grid_(grid), column_(column), row_(row)
{
}

bool StringGridCellAccessible::isValid() const
{
    return !grid_.isNull();
}

// A cell is no object of its own; the table it belongs to is.
QObject *StringGridCellAccessible::object() const
{
    return nullptr;
}

QWindow *StringGridCellAccessible::window() const
{
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *StringGridCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *StringGridCellAccessible::parent() const
{
    return table();
}

QAccessibleInterface *StringGridCellAccessible::child(int) const
{
    return nullptr;
}

int StringGridCellAccessible::childCount() const
{
    return 0;
}

int StringGridCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString StringGridCellAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !grid_)
        return {};
    return grid_->cell(column_, row_);
}

// The game writes the cells; a reader only reads them.
void StringGridCellAccessible::setText(QAccessible::Text, const QString &) {}

// Empty for a cell scrolled away, as the grid gives it.
QRect StringGridCellAccessible::rect() const
{
    if (!grid_)
        return {};
    // The rectangle is in the viewport's coordinates, but accessibility works in screen
    // coordinates. Just the corner is mapped; the size carries over, so an empty rectangle stays
    // empty.
    const QRect cell = grid_->cellRect(column_, row_);
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role StringGridCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State StringGridCellAccessible::state() const
{
    QAccessible::State state;
    // This return must come before the lines below, which use the grid without a further test.
    if (!grid_) {
        state.invalid = true;
        return state;
    }
    const QRect cell = grid_->cellRect(column_, row_);
    // A null rectangle sets both this flag and the next, since it intersects nothing. A cell that
    // has a size but lies wholly outside the viewport is offscreen without being invisible.
    state.invisible = cell.isEmpty();
    state.offscreen = !cell.intersects(grid_->viewport()->rect());
    state.readOnly = true;
    state.selected = isSelected();
    state.selectable = !isFixed();
    state.focusable = !isFixed();
    // The cell is no widget and cannot hold the keyboard focus itself, so it counts as focused
    // when it is the current cell of a grid that has it.
    state.focused = isCurrent() && grid_->hasFocus();
    return state;
}

void *StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the class has two bases: the table cell part lies at another
    // address than the start of the object, and the caller will read the void pointer as exactly
    // that part.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool StringGridCellAccessible::isSelected() const
{
    return grid_ && grid_->selection().contains(column_, row_);
}

// The fixed rows' cells in this cell's column; a fixed cell is a heading
// itself and has none.
QList<QAccessibleInterface *> StringGridCellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface *> headers;
    if (!grid_ || isFixed())
        return headers;
    // cellAt takes the row first, whereas the grid's own calls take the column first. With two
    // fixed rows, the cell at column 3, row 5 gets the cells of column 3 in rows 0 and 1, in that
    // order.
    for (int row = 0; row < grid_->fixedRows(); ++row)
        headers << tableInterface()->cellAt(row, column_);
    return headers;
}

// The fixed columns' cells in this cell's row; a fixed cell is a heading
// itself and has none.
QList<QAccessibleInterface *> StringGridCellAccessible::rowHeaderCells() const
{
    QList<QAccessibleInterface *> headers;
    if (!grid_ || isFixed())
        return headers;
    for (int column = 0; column < grid_->fixedColumns(); ++column)
        headers << tableInterface()->cellAt(row_, column);
    return headers;
}

int StringGridCellAccessible::columnIndex() const
{
    return column_;
}

int StringGridCellAccessible::rowIndex() const
{
    return row_;
}

int StringGridCellAccessible::columnExtent() const
{
    return 1;
}

int StringGridCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *StringGridCellAccessible::table() const
{
    return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
}

// Needs a living grid: table() is null without one, and its result is used at once. Both heading
// methods test the grid before they come here.
QAccessibleTableInterface *StringGridCellAccessible::tableInterface() const
{
    return table()->tableInterface();
}

// One fixed coordinate is enough. With one fixed column and one fixed row, column 0, row 4 is
// fixed and so is column 4, row 0, but column 1, row 1 is not.
bool StringGridCellAccessible::isFixed() const
{
    return column_ < grid_->fixedColumns() || row_ < grid_->fixedRows();
}

bool StringGridCellAccessible::isCurrent() const
{
    return column_ == grid_->currentColumn() && row_ == grid_->currentRow();
}

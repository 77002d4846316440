// SPDX-License-Identifier: GPL-3.0-or-later

#include "stringgridaccessible.h"

#include "stringgrid.h"
#include "stringgridcaptionaccessible.h"
#include "stringgridcellaccessible.h"

#include <QStringList>

#include <algorithm>

// Presents a string grid to a screen reader as a table with one child for each cell, and a caption
// and a summary made from the widget's accessible texts. Interfaces are made on first request and
// kept by id: cellAt and textOf go through cached, which registers a new one with Qt, and the
// destructor deletes them by those ids. Cells are numbered row after row, alike in childIndex,
// child and cellIds_. Focus and selection are read from the grid at each call, so they need no
// updating here.
StringGridAccessible::StringGridAccessible(StringGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible()
{
    for (const auto &[index, id] : cellIds_)
        QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : {captionId_, summaryId_}) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int StringGridAccessible::childIndex(const StringGrid &grid, int column, int row)
{
    return row * grid.columnCount() + column;
}

StringGrid *StringGridAccessible::grid() const
{
    return static_cast<StringGrid *>(widget());
}

int StringGridAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *StringGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Undoes childIndex: with 5 columns, index 17 is row 17 / 5 = 3 and column 17 % 5 = 2. Note
    // that cellAt takes the row first, while childIndex takes the column first.
    return cellAt(index / columnCount(), index % columnCount());
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The caption and the summary are not numbered children, and a cell of another grid is told
    // apart by its table; both give -1.
    const auto *cell = dynamic_cast<const StringGridCellAccessible *>(child);
    if (!cell || cell->table() != this)
        return -1;
    return childIndex(*grid(), cell->columnIndex(), cell->rowIndex());
}

QAccessibleInterface *StringGridAccessible::childAt(int x, int y) const
{
    const QWidget *viewport = grid()->viewport();
    // Screen coordinates become viewport ones, which cellRect uses. A point on a grid line or past
    // the last cell belongs to no cell.
    const QPoint position = viewport->mapFromGlobal(QPoint(x, y));
    if (!viewport->rect().contains(position))
        return nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (grid()->cellRect(column, row).contains(position))
                return cellAt(row, column);
        }
    }
    return nullptr;
}

QAccessibleInterface *StringGridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    return cellAt(grid()->currentRow(), grid()->currentColumn());
}

void *StringGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *StringGridAccessible::caption() const
{
    return textOf(captionId_, QAccessible::Name);
}

QAccessibleInterface *StringGridAccessible::summary() const
{
    return textOf(summaryId_, QAccessible::Description);
}

QAccessibleInterface *StringGridAccessible::textOf(QAccessible::Id &id, QAccessible::Text source) const
{
    // Without a text there is no caption or summary at all, rather than an empty one. This is
    // checked at each call, so a text set later is found.
    if (text(source).isEmpty())
        return nullptr;
    StringGrid *const grid = this->grid();
    return cached(id, [grid, source] { return new StringGridCaptionAccessible(grid, source); });
}

QAccessibleInterface *StringGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    StringGrid *const grid = this->grid();
    // A cell asked for the first time gets a new entry with the id 0, which cached takes as none
    // and replaces through the reference.
    QAccessible::Id &id = cellIds_[childIndex(*grid, column, row)];
    return cached(id, [grid, column, row] { return new StringGridCellAccessible(grid, column, row); });
}

// Looks the interface up by its id, making and registering it when there is
// none yet.
QAccessibleInterface *StringGridAccessible::cached(QAccessible::Id &id,
                                                   const std::function<QAccessibleInterface *()> &create)
{
    // An id whose interface is gone finds nothing, and a new interface is then registered under a
    // new id.
    if (QAccessibleInterface *known = id ? QAccessible::accessibleInterface(id) : nullptr)
        return known;
    QAccessibleInterface *made = create();
    id = QAccessible::registerAccessibleInterface(made);
    return made;
}

// The grid's selection as far as it lies within the grid: left past right or
// top past bottom when none of it does.
StringGridAccessible::Range StringGridAccessible::selectedRange() const
{
    const StringGrid::CellRange selection = grid()->selection();
    // setSelection stores its range unchecked. With 5 columns, a selection from 3 to 9 becomes 3
    // to 4, and one from 6 to 9 becomes 6 to 4, which is empty.
    return {std::max(selection.left, 0), std::max(selection.top, 0), std::min(selection.right, columnCount() - 1),
            std::min(selection.bottom, rowCount() - 1)};
}

int StringGridAccessible::selectedCellCount() const
{
    const Range range = selectedRange();
    // Each side is held at 0 by itself, since two negative sides would multiply to a positive
    // count: -1 * -1 is 1.
    return std::max(0, range.right - range.left + 1) * std::max(0, range.bottom - range.top + 1);
}

QList<QAccessibleInterface *> StringGridAccessible::selectedCells() const
{
    const Range range = selectedRange();
    QList<QAccessibleInterface *> cells;
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column)
            cells << cellAt(row, column);
    }
    return cells;
}

QString StringGridAccessible::columnDescription(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    QStringList headings;
    // The fixed rows serve as headings: two of them give both texts with a space between, and none
    // gives an empty description.
    for (int row = 0; row < grid()->fixedRows(); ++row)
        headings << grid()->cell(column, row);
    return headings.join(QLatin1Char(' '));
}

QString StringGridAccessible::rowDescription(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    QStringList labels;
    for (int column = 0; column < grid()->fixedColumns(); ++column)
        labels << grid()->cell(column, row);
    return labels.join(QLatin1Char(' '));
}

int StringGridAccessible::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int StringGridAccessible::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

int StringGridAccessible::columnCount() const
{
    return grid()->columnCount();
}

int StringGridAccessible::rowCount() const
{
    return grid()->rowCount();
}

QList<int> StringGridAccessible::selectedColumns() const
{
    QList<int> columns;
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnSelected(column))
            columns << column;
    }
    return columns;
}

QList<int> StringGridAccessible::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowSelected(row))
            rows << row;
    }
    return rows;
}

bool StringGridAccessible::isColumnSelected(int column) const
{
    const Range range = selectedRange();
    // The range must span the full height, fixed rows included, so a selection that begins below a
    // heading row selects no column.
    return range.top == 0 && range.bottom == rowCount() - 1 && column >= range.left && column <= range.right;
}

bool StringGridAccessible::isRowSelected(int row) const
{
    const Range range = selectedRange();
    return range.left == 0 && range.right == columnCount() - 1 && row >= range.top && row <= range.bottom;
}

// Refuses, as do the three methods after it: the selection is not changed from here, and false
// reports that.
bool StringGridAccessible::selectRow(int)
{
    return false;
}

bool StringGridAccessible::selectColumn(int)
{
    return false;
}

bool StringGridAccessible::unselectRow(int)
{
    return false;
}

bool StringGridAccessible::unselectColumn(int)
{
    return false;
}

// A grid keeps the columns and rows it was made with, so there is no model
// change to follow.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent *) {}

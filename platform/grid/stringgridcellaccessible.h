// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>

// Joins the general accessible interface and the table cell interface in one object for one grid
// cell. The object is tied to a position, not to a text, so it goes on describing whatever the
// grid holds there.
class StringGrid;

// One cell of a StringGrid as a screen reader meets it: its text as its name,
// its place in the table and the fixed cells that head it.
class StringGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    StringGridCellAccessible(StringGrid *grid, int column, int row);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The way from the general interface to the table cell half; without this override a reader
    // would find no row, column or headings.
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    // This and the two helpers below use grid_ without testing it, so call them only after a null
    // test.
    bool isFixed() const;
    bool isCurrent() const;
    QAccessibleTableInterface *tableInterface() const;

    // Not owned. It turns null when the grid is destroyed, so this object may outlive the grid.
    QPointer<StringGrid> grid_;
    // Counted from 0 with the fixed columns included, as row_ is with the fixed rows.
    int column_;
    int row_;
};

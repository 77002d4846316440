// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QList>

#include <functional>
#include <unordered_map>

class StringGrid;

// What a screen reader meets of a StringGrid: a table of all its cells, the
// fixed ones too, the fixed column's cells heading the rows and the fixed
// row's cells heading the columns. The selection can be read but not changed
// from here: it is the game's, not the reader's.
//
// Cells have no objects of their own, so their interfaces are made on demand
// and kept until the grid goes, each under one id for as long as it lives.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid *grid);

    // The index of a cell among the table's children, as events name it.
    static int childIndex(const StringGrid &grid, int column, int row);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

protected:
    ~StringGridAccessible() override;

private:
    struct Range {
        int left;
        int top;
        int right;
        int bottom;
    };

    StringGrid *grid() const;
    Range selectedRange() const;
    QAccessibleInterface *textOf(QAccessible::Id &id, QAccessible::Text source) const;
    static QAccessibleInterface *cached(QAccessible::Id &id, const std::function<QAccessibleInterface *()> &create);

    mutable std::unordered_map<int, QAccessible::Id> cellIds_;
    mutable QAccessible::Id captionId_ = 0;
    mutable QAccessible::Id summaryId_ = 0;
};

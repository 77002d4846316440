// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <vector>

// A grid of text cells with fixed (heading) columns and rows, one current
// cell and a selected range, as a score table needs it: no editing, no
// resizing of columns or rows by the user.
//
// A left press on a normal cell makes it current before mouseDown is sent;
// a press elsewhere, or with another button, leaves the current cell alone.
// keyDown is sent before the grid moves the current cell for the key.
class StringGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    struct CellRange {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool contains(int column, int row) const
        {
            return column >= left && column <= right && row >= top && row <= bottom;
        }
        bool operator==(const CellRange &) const = default;
    };

    // Draws a cell after the grid's own drawing of it. The painter comes with
    // the grid's font, the cell's background as its brush and the cell's text
    // colour as its pen.
    using CellPainter = std::function<void(QPainter &painter, int column, int row, const QRect &rect)>;

    StringGrid(int columns, int rows, QWidget *parent = nullptr);

    int columnCount() const { return static_cast<int>(columnWidths_.size()); }
    int rowCount() const { return static_cast<int>(rowHeights_.size()); }

    QString cell(int column, int row) const;
    // Stores the text; only that cell is repainted, later.
    void setCell(int column, int row, const QString &text);

    void setFixedColumns(int count);
    void setFixedRows(int count);
    int fixedColumns() const { return fixedColumns_; }
    int fixedRows() const { return fixedRows_; }

    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    // The height that shows every row, with the lines between them.
    int rowsHeight() const;

    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    // Makes the cell current and the only selected one, scrolled into view.
    void setCurrentCell(int column, int row);

    CellRange selection() const { return selection_; }
    void setSelection(const CellRange &range);

    int topRow() const { return topRow_; }
    void setTopRow(int row);

    void setCellPainter(CellPainter painter) { cellPainter_ = std::move(painter); }

    // The cell's rectangle in the viewport; empty when it is scrolled away.
    QRect cellRect(int column, int row) const;
    // Draws text where the grid draws a cell's text: 2 pixels in from the
    // cell's top-left corner, clipped to the cell.
    static void drawCellText(QPainter &painter, const QRect &rect, const QString &text);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Cell {
        int column = -1;
        int row = -1;
    };

    void paintCell(QPainter &painter, int column, int row, const QRect &rect);
    static void drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour);
    bool isFixed(int column, int row) const;
    Cell cellAt(QPoint position) const;
    bool moveCurrentForKey(int key, Qt::KeyboardModifiers modifiers);
    void scrollIntoView(int column, int row);
    void updateScrollBars();
    int lastTopRow() const;
    int lastLeftColumn() const;
    int visibleScrollingRows() const;
    int fixedRowsHeight() const;
    int fixedColumnsWidth() const;
    void updateCell(int column, int row);
    void updateRange(const CellRange &range);
    std::size_t index(int column, int row) const;

    std::vector<QString> cells_;
    std::vector<int> columnWidths_;
    std::vector<int> rowHeights_;
    int fixedColumns_ = 0;
    int fixedRows_ = 0;
    int currentColumn_ = 0;
    int currentRow_ = 0;
    CellRange selection_;
    int topRow_ = 0;
    int leftColumn_ = 0;
    bool dragging_ = false;
    CellPainter cellPainter_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#include "stringgrid.h"

#include "stringgridaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// Draws a table of text cells with fixed heading rows and columns, and keeps a current cell, a
// selection and a scroll position counted in whole rows and columns. cellRect() is the one source
// of geometry: painting, hit testing and partial repaints go through it, and it depends on topRow_
// and leftColumn_. Keys, presses and drags end in setCurrentCell(), which limits the target, moves
// the selection and scrolls the cell into view. The scroll bars count from the first row or column
// that is not fixed, so a change of sizes must be followed by updateScrollBars().
constexpr int DefaultColumnWidth = 64;
constexpr int DefaultRowHeight = 24;
constexpr int GridLineWidth = 1;
constexpr int TextInset = 2;

// Tells a screen reader, if one is listening, about a change in a cell.
void tellAboutCell(StringGrid *grid, int column, int row, QAccessible::Event type)
{
    // Without a listener the event would be built for nothing.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(grid, type);
    event.setChild(StringGridAccessible::childIndex(*grid, column, row));
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The grid needs at least one column and one row, as the limits used below end at columnCount() -
// 1 and rowCount() - 1.
StringGrid::StringGrid(int columns, int rows, QWidget *parent)
    : QAbstractScrollArea(parent),
      cells_(static_cast<std::size_t>(columns * rows)),
      columnWidths_(static_cast<std::size_t>(columns), DefaultColumnWidth),
      rowHeights_(static_cast<std::size_t>(rows), DefaultRowHeight)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    // The bars count rows and columns, not pixels, so one step is one row or column.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
}

QString StringGrid::cell(int column, int row) const
{
    return cells_.at(index(column, row));
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    QString &stored = cells_.at(index(column, row));
    // The same text again neither repaints the cell nor tells a screen reader.
    if (stored == text)
        return;
    stored = text;
    updateCell(column, row);
    tellAboutCell(this, column, row, QAccessible::NameChanged);
}

void StringGrid::setFixedColumns(int count)
{
    // One column is always left to scroll: of 5 columns at most 4 can be fixed.
    fixedColumns_ = std::clamp(count, 0, columnCount() - 1);
    leftColumn_ = fixedColumns_;
    // The current cell may now lie among the fixed ones, so it goes to the first cell that is not
    // fixed.
    setCurrentCell(fixedColumns_, fixedRows_);
}

void StringGrid::setFixedRows(int count)
{
    fixedRows_ = std::clamp(count, 0, rowCount() - 1);
    topRow_ = fixedRows_;
    setCurrentCell(fixedColumns_, fixedRows_);
}

int StringGrid::columnWidth(int column) const
{
    return columnWidths_.at(static_cast<std::size_t>(column));
}

void StringGrid::setColumnWidth(int column, int width)
{
    int &stored = columnWidths_.at(static_cast<std::size_t>(column));
    if (stored == width)
        return;
    stored = width;
    updateScrollBars();
    viewport()->update();
}

int StringGrid::rowHeight(int row) const
{
    return rowHeights_.at(static_cast<std::size_t>(row));
}

void StringGrid::setRowHeight(int row, int height)
{
    int &stored = rowHeights_.at(static_cast<std::size_t>(row));
    if (stored == height)
        return;
    stored = height;
    updateScrollBars();
    viewport()->update();
}

int StringGrid::rowsHeight() const
{
    // Starts one line short, as the last row's line is not counted: two rows of 24 give 24 + 1 +
    // 24 = 49.
    int height = -GridLineWidth;
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row) + GridLineWidth;
    return height;
}

void StringGrid::setCurrentCell(int column, int row)
{
    // Callers may pass a cell beyond the edge, as moveCurrentForKey() does; it stops at the
    // nearest cell that is not fixed.
    column = std::clamp(column, fixedColumns_, columnCount() - 1);
    row = std::clamp(row, fixedRows_, rowCount() - 1);
    // The old selection and current cell are marked for repainting while their places are still
    // known.
    updateRange(selection_);
    updateCell(currentColumn_, currentRow_);
    const bool moved = column != currentColumn_ || row != currentRow_;
    currentColumn_ = column;
    currentRow_ = row;
    // Moving the current cell shrinks any wider selection to that cell.
    selection_ = {column, row, column, row};
    updateCell(column, row);
    scrollIntoView(column, row);
    // A screen reader follows the focus from cell to cell.
    if (moved && hasFocus())
        tellAboutCell(this, column, row, QAccessible::Focus);
}

// The current cell stays where it is. The range is not limited here and must lie within the grid,
// as cellRect() can throw for cells outside it.
void StringGrid::setSelection(const CellRange &range)
{
    updateRange(selection_);
    selection_ = range;
    updateRange(selection_);
}

// A top row may lie below the last full page, with empty room under the
// last row, as the platform's grid allows; the scroll bar then reaches it.
void StringGrid::setTopRow(int row)
{
    const int top = std::clamp(row, fixedRows_, std::max(fixedRows_, rowCount() - 1));
    // Set before the bars are updated, because updateScrollBars() stretches the vertical range to
    // reach topRow_.
    topRow_ = top;
    updateScrollBars();
    verticalScrollBar()->setValue(top - fixedRows_);
    // Changing the bar can run scrollContentsBy(), which sets topRow_ from the bar's value, so the
    // wanted row is written last.
    topRow_ = top;
}

QRect StringGrid::cellRect(int column, int row) const
{
    // A cell scrolled out behind the fixed ones has an empty rectangle, which callers take as not
    // shown. Cells past the right or bottom edge still get a rectangle, outside the viewport.
    const bool rowScrolledAway = row >= fixedRows_ && row < topRow_;
    const bool columnScrolledAway = column >= fixedColumns_ && column < leftColumn_;
    if (rowScrolledAway || columnScrolledAway)
        return {};

    int x = 0;
    for (int c = 0; c < column; ++c) {
        // Only columns on show take up room. With one fixed column, leftColumn_ 3 and widths of
        // 64, column 3 starts at 65: columns 1 and 2 are skipped.
        if (c < fixedColumns_ || c >= leftColumn_)
            x += columnWidth(c) + GridLineWidth;
    }
    int y = 0;
    for (int r = 0; r < row; ++r) {
        if (r < fixedRows_ || r >= topRow_)
            y += rowHeight(r) + GridLineWidth;
    }
    return QRect(x, y, columnWidth(column), rowHeight(row));
}

void StringGrid::drawCellText(QPainter &painter, const QRect &rect, const QString &text)
{
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect.adjusted(TextInset, TextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void StringGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const QRect area = viewport()->rect();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QRect rect = cellRect(column, row);
            // Empty means scrolled away or without size; the other test drops what lies past the
            // viewport's edges.
            if (rect.isEmpty() || !rect.intersects(area))
                continue;
            paintCell(painter, column, row, rect);
        }
    }
}

void StringGrid::paintCell(QPainter &painter, int column, int row, const QRect &rect)
{
    const bool fixed = isFixed(column, row);
    const bool focused = hasFocus() && column == currentColumn_ && row == currentRow_;
    // The focused cell keeps its plain colours, so that its dotted frame sets it apart from the
    // rest of the selection.
    const bool highlighted = !fixed && selection_.contains(column, row) && !focused;

    QColor background = palette().color(fixed ? QPalette::Button : QPalette::Base);
    QColor text = palette().color(fixed ? QPalette::ButtonText : QPalette::Text);
    if (highlighted) {
        background = palette().color(QPalette::Highlight);
        text = palette().color(QPalette::HighlightedText);
    }

    // The line colour fills one pixel more to the right and below, and the background then covers
    // all but that pixel: what remains is the grid line.
    const QRect lines = rect.adjusted(0, 0, GridLineWidth, GridLineWidth);
    painter.fillRect(lines, palette().color(fixed ? QPalette::Shadow : QPalette::Mid));
    painter.fillRect(rect, background);
    painter.setFont(font());
    painter.setPen(text);
    painter.setBrush(background);
    drawCellText(painter, rect, cell(column, row));

    // The cell painter draws over the text, starting with the cell's font, pen and brush; save and
    // restore keep its changes from the edges and cells drawn after it.
    if (cellPainter_) {
        painter.save();
        cellPainter_(painter, column, row, rect);
        painter.restore();
    }

    // Light above and to the left, dark below and to the right, make a fixed cell look raised.
    if (fixed) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    if (focused)
        drawFocusFrame(painter, rect, text);
}

// The current cell's dotted frame, drawn whenever the grid has the focus:
// the style would draw it only after the keyboard moved the focus, and the
// row that a press made current must show as well.
void StringGrid::drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &colour)
{
    QPen dots(colour, 1);
    dots.setCosmetic(true);
    dots.setDashPattern({1, 1});
    painter.save();
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches a pixel past its rectangle's width and height, so it is
    // drawn one smaller to stay inside the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

bool StringGrid::isFixed(int column, int row) const
{
    return column < fixedColumns_ || row < fixedRows_;
}

StringGrid::Cell StringGrid::cellAt(QPoint position) const
{
    // Asks cellRect() cell by cell, so hits agree with what is painted. A point on a grid line is
    // in no cell; callers tell a hit by a column of 0 or more.
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (cellRect(column, row).contains(position))
                return {column, row};
        }
    }
    return {};
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void StringGrid::scrollContentsBy(int, int)
{
    // A bar at 0 means the first row that is not fixed: with 2 fixed rows a value of 3 puts row 5
    // on top.
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftColumn_ = fixedColumns_ + horizontalScrollBar()->value();
    viewport()->update();
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The current cell's look depends on the focus, so it must be drawn again.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        const Cell pressed = cellAt(event->position().toPoint());
        // A press on a heading, or outside the cells, moves nothing and starts no drag.
        if (pressed.column >= 0 && !isFixed(pressed.column, pressed.row)) {
            setCurrentCell(pressed.column, pressed.row);
            dragging_ = true;
        }
    }
    // Sent after the current cell has moved, so listeners find the pressed cell current; it is
    // sent for every button and for headings too.
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click leaves the current cell alone.
    setFocus(Qt::MouseFocusReason);
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // The button is checked as well as the flag, in case its release never reached the grid.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    const Cell under = cellAt(event->position().toPoint());
    // Moves within the current cell are skipped, as setCurrentCell() would repaint and shrink the
    // selection each time.
    if (under.column >= 0 && !isFixed(under.column, under.row)
        && (under.column != currentColumn_ || under.row != currentRow_))
        setCurrentCell(under.column, under.row);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    // Sent before the grid acts on the key, so listeners still see the cell being left, and sent
    // also for keys the grid does not use.
    emit keyDown(event->key(), event->modifiers());
    // A key that moves nothing is ignored, so that Qt can offer it to the parent widget.
    if (moveCurrentForKey(event->key(), event->modifiers()))
        event->accept();
    else
        event->ignore();
}

bool StringGrid::moveCurrentForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int lastColumn = columnCount() - 1;
    const int lastRow = rowCount() - 1;
    // At least one, so that the page keys still move when no row fits whole.
    const int page = std::max(1, visibleScrollingRows());
    int column = currentColumn_;
    int row = currentRow_;
    switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_PageUp: row = ctrl ? topRow_ : row - page; break;
    // With top row 5 and a page of 10, Ctrl goes to row 14, the last one wholly visible; without
    // it, row 7 goes to 17.
    case Qt::Key_PageDown: row = ctrl ? topRow_ + page - 1 : row + page; break;
    case Qt::Key_Home:
        column = fixedColumns_;
        if (ctrl)
            row = fixedRows_;
        break;
    case Qt::Key_End:
        column = lastColumn;
        if (ctrl)
            row = lastRow;
        break;
    default:
        return false;
    }
    // The sums above may pass the edges; setCurrentCell() brings them back.
    setCurrentCell(column, row);
    return true;
}

void StringGrid::scrollIntoView(int column, int row)
{
    // A row above the view becomes the top row. One below it becomes the last visible: for row 12
    // with 5 rows of equal height on show, the top row becomes 12 - 5 + 1 = 8.
    if (row >= fixedRows_) {
        if (row < topRow_)
            setTopRow(row);
        else if (row >= topRow_ + visibleScrollingRows())
            setTopRow(row - std::max(1, visibleScrollingRows()) + 1);
    }
    // A column cut off on the right is brought to the left edge, or as near as lastLeftColumn()
    // lets the bar go. The leftmost column is left alone even when it is wider than the view.
    if (column >= fixedColumns_ && column < leftColumn_)
        horizontalScrollBar()->setValue(column - fixedColumns_);
    else if (column > leftColumn_ && cellRect(column, row).right() > viewport()->width())
        horizontalScrollBar()->setValue(std::min(column, lastLeftColumn()) - fixedColumns_);
}

void StringGrid::updateScrollBars()
{
    // The range also takes in a top row below the last full page, which the bar would otherwise
    // pull back.
    verticalScrollBar()->setRange(0, std::max(lastTopRow(), topRow_) - fixedRows_);
    verticalScrollBar()->setPageStep(std::max(1, visibleScrollingRows()));
    horizontalScrollBar()->setRange(0, lastLeftColumn() - fixedColumns_);
}

// The highest top row that still fills the viewport down to the last row.
int StringGrid::lastTopRow() const
{
    int room = viewport()->height() - fixedRowsHeight();
    int top = rowCount();
    // Counts up from the last row while whole rows fit. The last row needs no room for its line,
    // so 99 pixels hold four rows of 24: 4 x 24 + 3 = 99.
    while (top > fixedRows_ && room >= rowHeight(top - 1)) {
        room -= rowHeight(top - 1) + GridLineWidth;
        --top;
    }
    // When not even the last row fits, top is still rowCount(), which is no row; the last row is
    // used instead.
    return std::min(top, rowCount() - 1);
}

int StringGrid::lastLeftColumn() const
{
    int room = viewport()->width() - fixedColumnsWidth();
    int left = columnCount();
    while (left > fixedColumns_ && room >= columnWidth(left - 1)) {
        room -= columnWidth(left - 1) + GridLineWidth;
        --left;
    }
    // As for the rows, a last column too wide for the view still counts as the leftmost one.
    return std::min(left, columnCount() - 1);
}

// Rows below the fixed ones that are wholly visible from the top row down.
int StringGrid::visibleScrollingRows() const
{
    int room = viewport()->height() - fixedRowsHeight();
    int count = 0;
    // Stops at the first row that is cut off; the count is 0 when the top row itself does not fit.
    for (int row = topRow_; row < rowCount() && room >= rowHeight(row); ++row) {
        room -= rowHeight(row) + GridLineWidth;
        ++count;
    }
    return count;
}

int StringGrid::fixedRowsHeight() const
{
    // Every fixed row counts with the line below it, as in cellRect(), so the scrolling rows begin
    // right after this height.
    int height = 0;
    for (int row = 0; row < fixedRows_; ++row)
        height += rowHeight(row) + GridLineWidth;
    return height;
}

int StringGrid::fixedColumnsWidth() const
{
    int width = 0;
    for (int column = 0; column < fixedColumns_; ++column)
        width += columnWidth(column) + GridLineWidth;
    return width;
}

void StringGrid::updateCell(int column, int row)
{
    // The repaint takes in the line to the right and below, which paintCell() draws with the cell.
    const QRect rect = cellRect(column, row);
    if (!rect.isEmpty())
        viewport()->update(rect.adjusted(0, 0, GridLineWidth, GridLineWidth));
}

void StringGrid::updateRange(const CellRange &range)
{
    // Both ends belong to the range; updateCell() passes over cells that are scrolled away.
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column)
            updateCell(column, row);
    }
}

std::size_t StringGrid::index(int column, int row) const
{
    // Column and row are checked apart, since a column too far can still give a valid place: with
    // 3 columns, column 3 of row 0 would be the first cell of row 1.
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount())
        throw std::out_of_range("grid cell out of range");
    return static_cast<std::size_t>(row * columnCount() + column);
}

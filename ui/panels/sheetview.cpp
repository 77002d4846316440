// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetview.h"

#include "placement.h"
#include "ui/shared/colours.h"

#include <QPainter>

SheetView::SheetView(const game::ScoreSheet &sheet, QWidget *parent) : StringGrid(2, game::RowCount, parent), sheet_(sheet)
{
    setObjectName(QStringLiteral("StringGridPisteet"));
    setAccessibleName(QStringLiteral("Pistetaulukko"));
    setFont(placement::fontOfSize(font(), 8, true));
    setFixedColumns(1);
    setRowHeight(0, placement::SheetFirstRowHeight);
    for (int row = 0; row < game::RowCount; ++row)
        setCell(0, row, QString::fromUtf8(game::sheetRow(row).label));
    setCellPainter([this](QPainter &painter, int column, int row, const QRect &rect) { drawCell(painter, column, row, rect); });
}

void SheetView::showScores()
{
    for (int row = 0; row < game::RowCount; ++row)
        setCell(1, row, QString::fromStdString(sheet_.score(row)));
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    StringGrid::resizeEvent(event);
    const std::array<int, 2> widths = placement::sheetColumnWidths(width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        setColumnWidth(column, widths.at(static_cast<std::size_t>(column)));
    // Grown to hold every row, the sheet shows them all, whatever row it
    // was scrolled to while it was smaller.
    if (topRow() != fixedRows() && viewport()->height() >= rowsHeight())
        setTopRow(fixedRows());
}

void SheetView::repaintAll()
{
    viewport()->repaint();
}

// Draws the cell's text again, over the background the grid chose for it, in
// the colour that the sheet gives the cell.
void SheetView::drawCell(QPainter &painter, int column, int row, const QRect &rect)
{
    painter.setPen(colours::of(sheet_.textColour(column, row)));
    painter.fillRect(rect, painter.brush());
    drawCellText(painter, rect, cell(column, row));
}

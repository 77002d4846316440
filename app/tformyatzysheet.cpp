// The score sheet: recording a throw, the sums and the colours of the cells.

#include "tformyatzy.h"

#include "platform/gauge.h"
#include "platform/stringgrid.h"

#include <QPainter>

namespace {

QColor colourOf(game::TextColour colour)
{
    switch (colour) {
    case game::TextColour::Red: return {255, 0, 0};
    case game::TextColour::Green: return {0, 128, 0};
    case game::TextColour::Blue: return {0, 0, 255};
    case game::TextColour::Black: break;
    }
    return {0, 0, 0};
}

} // namespace

// Draws the cell's text again, over the background the grid chose for it, in
// the colour that the sheet gives the cell.
void TFormYatzy::StringGridPisteetDrawCell(QPainter &painter, int column, int row, const QRect &rect)
{
    painter.setPen(colourOf(game_.sheet().textColour(column, row)));
    painter.fillRect(rect, painter.brush());
    StringGrid::drawCellText(painter, rect, StringGridPisteet->cell(column, row));
}

void TFormYatzy::StringGridPisteetKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        StringGridPisteetClick();
}

// Any press on the sheet, with any button, is a recording attempt in the
// current row; a left press on a score cell has already made it current.
void TFormYatzy::StringGridPisteetMouseDown()
{
    StringGridPisteetClick();
}

void TFormYatzy::StringGridPisteetClick()
{
    const game::Game::Recording recording = game_.recordIn(StringGridPisteet->currentRow());
    if (!recording.recorded)
        return;
    showScores();
    // Writing the bonus repaints its score cell only; its label takes the
    // same colour, so the whole sheet is repainted once when it turns green.
    if (recording.bonusReached)
        StringGridPisteet->viewport()->repaint();
    LaskeYhteensa();
    if (recording.gameOver)
        TarkistaParhaat();

    // The turn has ended: every die is free and green, no throw used.
    showDice();
    NaytaHeittoKerta();
}

// The total has changed: the gauge, the difference and the place follow it.
void TFormYatzy::LaskeYhteensa()
{
    GaugePisteetMaksimista->setProgress(game_.total());
    NaytaEro();
    NaytaSijoitus();
}

void TFormYatzy::showScores()
{
    for (int row = 0; row < game::RowCount; ++row)
        StringGridPisteet->setCell(1, row, QString::fromStdString(game_.sheet().score(row)));
}

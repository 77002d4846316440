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
    painter.setPen(colourOf(sheet_.textColour(column, row)));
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
    if (turn_.Kirjattu)
        return;
    const int row = StringGridPisteet->currentRow();
    if (!sheet_.canRecord(row))
        return;
    sheet_.record(row, turn_.Nopat);
    showScores();
    if (game::isUpper(row))
        LaskeYlaosa();
    else
        LaskeYhteensa();

    // The turn ends: recording locks and every die becomes free and green.
    turn_.Kirjattu = true;
    turn_.setAll(false);
    for (int die = 1; die <= game::DiceCount; ++die)
        ImageNoppaClick(die);
    turn_.HeittoKerta = 0;
    NaytaHeittoKerta(0);
}

void TFormYatzy::LaskeYlaosa()
{
    const bool bonusReached = sheet_.updateUpperSum();
    showScores();
    // Writing the bonus repaints its score cell only; its label takes the
    // same colour, so the whole sheet is repainted once when it turns green.
    if (bonusReached && !sheet_.BonusPiirretty) {
        StringGridPisteet->viewport()->repaint();
        sheet_.BonusPiirretty = true;
    }
    LaskeYhteensa();
}

void TFormYatzy::LaskeYhteensa()
{
    sheet_.updateTotal();
    showScores();
    GaugePisteetMaksimista->setProgress(sheet_.Pisteet);
    NaytaEro();
    NaytaSijoitus();
    if (PeliValmis())
        TarkistaParhaat();
}

void TFormYatzy::showScores()
{
    for (int row = 0; row < game::RowCount; ++row)
        StringGridPisteet->setCell(1, row, QString::fromStdString(sheet_.score(row)));
}

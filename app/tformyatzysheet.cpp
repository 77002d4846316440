// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet: recording a throw, the sums and the colours of the cells.

#include "tformyatzy.h"

#include "dicepanel.h"
#include "sheetview.h"
#include "throwpanel.h"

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
    StringGridPisteet->showScores();
    // Writing the bonus repaints its score cell only; its label takes the
    // same colour, so the whole sheet is repainted once when it turns green.
    if (recording.bonusReached)
        StringGridPisteet->repaintAll();
    followTotal();
    // The turn has ended: every die is free and green, no throw used.
    PanelNopat->showDice(game_);
    PanelHeittoKerta->showThrowsMade(0);
    // The advisor shows the game's analysis while the player enters a name.
    emit gameChanged();
    if (!recording.gameOver)
        return;
    storeFinishedGame();
    offerEntry();
}

// The total has changed: the gauge, the difference and the place follow it.
void TFormYatzy::followTotal()
{
    PanelHeittoKerta->showTotal(game_.total());
    showDifference();
    markPlace();
}

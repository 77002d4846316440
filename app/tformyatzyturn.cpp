// SPDX-License-Identifier: GPL-3.0-or-later
// The turn: throwing, holding and freeing dice, and starting a new game.
//
// The handlers repaint what they change at once, without running the event
// loop, so a click or key that arrives meanwhile waits in the queue until the
// handler has ended: no handler ever runs inside another.

#include "tformyatzy.h"

#include "advisorwindow.h"
#include "dicepanel.h"
#include "sheetview.h"
#include "throwpanel.h"

#include <QFrame>
#include <QToolButton>

void TFormYatzy::ButtonHeitaClick()
{
    const game::Game::Throw thrown = game_.throwDice(*faces_);
    if (thrown == game::Game::Throw::Refused)
        return;
    if (thrown == game::Game::Throw::ThrownNewGame)
        showNewGame();
    PanelNopat->showDice(game_);
    PanelNopat->setDiceVisible(true);
    PanelHeittoKerta->showThrowsMade(game_.throwsMade());
    PanelHeittoKerta->repaint();
    emit gameChanged();
}

void TFormYatzy::ImageNoppaClick(int die)
{
    if (!game_.toggle(die))
        return;
    PanelNopat->showDie(game_, die);
    emit gameChanged();
}

void TFormYatzy::ButtonUusiClick()
{
    game_.startNew();
    showNewGame();
    PanelNopat->showDice(game_);
    emit gameChanged();
}

// What a new game shows: no print button for the last entry, an empty sheet,
// no throws used and the difference to the best result from 0. The game is
// assisted from its start when live advice is on.
void TFormYatzy::showNewGame()
{
    assisted_ = advisor_ && advisor_->liveAdvice();
    ButtonPrint2->hide();
    PanelSulje->repaint();
    PanelHeittoKerta->showTotal(0);
    showDifference();
    PanelHeittoKerta->showThrowsMade(0);
    StringGridPisteet->showScores();
    StringGridPisteet->repaintAll();
}

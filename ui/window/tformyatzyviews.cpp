// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws when the game tells it something changed, the end of
// a game with its entry into the list, and the printouts.
//
// Each repaints what it changes at once, without running the event loop, so
// a click or key that arrives meanwhile waits in the queue until the handler
// has ended: no handler ever runs inside another.

#include "tformyatzy.h"

#include "play/program.h"
#include "platform/application.h"
#include "platform/busycursor.h"
#include "platform/inputquery.h"
#include "platform/printdialog.h"
#include "print/printjob.h"
#include "resultslist.h"
#include "ui/panels/dicepanel.h"
#include "ui/panels/sheetview.h"
#include "ui/panels/throwpanel.h"

#include <QDate>
#include <QFrame>
#include <QMessageBox>
#include <QPrinter>
#include <QToolButton>

void TFormYatzy::showThrow(bool newGame)
{
    if (newGame)
        showNewGame();
    ui_.PanelNopat->setDiceVisible(true);
    showTurn();
    ui_.PanelHeittoKerta->repaint();
}

void TFormYatzy::showToggle(int die)
{
    ui_.PanelNopat->showDie(game(), die);
}

// The sheet and the total follow every recording. The turn is drawn as
// ended here, except after the last recording: the finished game is offered
// to the list first.
void TFormYatzy::showRecording(const game::Game::Recording &recording)
{
    ui_.StringGridPisteet->showScores();
    // Writing the bonus repaints its score cell only; its label takes the
    // same colour, so the whole sheet is repainted once when it turns green.
    if (recording.bonusReached)
        ui_.StringGridPisteet->repaintAll();
    followTotal();
    if (!recording.gameOver)
        showTurn();
}

// The game, stored, is offered to the list; then the turn ends.
void TFormYatzy::finishGame()
{
    offerEntry();
    showTurn();
}

// A new game: no print button for the last entry, an empty sheet and the
// difference to the best result from 0.
void TFormYatzy::showNewGame()
{
    program_.list().newGame();
    showTopResultButton();
    ui_.PanelHeittoKerta->showTotal(game().total());
    showDifference();
    ui_.StringGridPisteet->showScores();
    ui_.StringGridPisteet->repaintAll();
}

// The dice as they lie, green while free, and the lights of the throws used.
void TFormYatzy::showTurn()
{
    ui_.PanelNopat->showDice(game());
    ui_.PanelHeittoKerta->showThrowsMade(game().throwsMade());
}

// The total has changed: the gauge, the difference and the place follow it.
void TFormYatzy::followTotal()
{
    ui_.PanelHeittoKerta->showTotal(game().total());
    showDifference();
    markPlace();
}

void TFormYatzy::showDifference()
{
    ui_.PanelHeittoKerta->showDifference(program_.list().differenceToBest(game().total()));
}

void TFormYatzy::markPlace()
{
    ui_.StringGridParhaat->markPlace(program_.list().placeFor(game().total()));
}

// An assisted game is not offered: the advisor, where the advice was shown,
// says why.
void TFormYatzy::offerEntry()
{
    if (!program_.list().offers(game().total(), game().isAssisted()))
        return;
    QString name = program_.list().lastName();
    if (!InputQuery(Application::instance()->title(), QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"), name, this))
        return;
    program_.list().enter(name, game().total());
    showTopResultButton();
    ui_.StringGridParhaat->showResults(program_.list().list());
}

void TFormYatzy::showTopResultButton()
{
    ui_.ButtonPrint2->setVisible(program_.list().topResultPrintable());
    ui_.PanelSulje->repaint();
}

// Each problem once a run: the game plays on without the history. SQLite's
// own words, when there are any, are behind the box's details.
void TFormYatzy::tellHistoryProblem(const QString &problem, const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, Application::instance()->title(), problem, QMessageBox::Ok, this);
    box.setDetailedText(detail);
    box.exec();
}

// The top result prints only while its button is shown, that is while the
// result of the game just ended stands in the list.
void TFormYatzy::ButtonPrintClick(print::Printout printout)
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const bool chosen = printDialog_ ? printDialog_(*printer_) : showPrintDialog(*printer_, this);
    if (!chosen)
        return;

    const BusyCursor busy;
    if (printout == print::Printout::TopResult && !program_.list().topResultPrintable())
        return;
    try {
        printPrintout(printout);
    } catch (const std::exception &) {
        // The job has been aborted, so nothing of it is printed; the player
        // sees that nothing came out.
    }
}

void TFormYatzy::printPrintout(print::Printout printout)
{
    const print::Page page = print::pageOf(*printer_);
    const QString title = Application::instance()->title();
    const QDate today = QDate::currentDate();
    const print::LaidOut laidOut = printout == print::Printout::List ? print::listPrintout(page, title, today, program_.list().list())
                                                                     : print::sheetPrintout(page, title, today, program_.list().lastName(), game().sheet());
    print::printJob(*printer_, laidOut.jobName, ui_.StringGridParhaat->font(), laidOut.texts);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The best-results list beside the game: its file, the difference to the best
// result, the place the total would take and the entry of a finished game.

#include "tformyatzy.h"

#include "advisorwindow.h"
#include "statisticswindow.h"
#include "platform/inputquery.h"
#include "results/entryname.h"
#include "resultslist.h"
#include "throwpanel.h"

#include <QCloseEvent>
#include <QToolButton>

void TFormYatzy::loadBestResults()
{
    bestResults_ = bestResultsFile_.load();
    StringGridParhaat->showResults(bestResults_);
}

// The file is read again and this run's entries are entered into it, so that
// what another copy of the game saved meanwhile stays in the list.
void TFormYatzy::saveBestResults()
{
    bestResultsFile_.save(entries_);
    entries_.clear();
}

void TFormYatzy::FormClose()
{
    if (listChanged_)
        saveBestResults();
}

// A failed save keeps the window open, so that the next close tries again.
// Closing the window ends the program, so the help goes with it.
void TFormYatzy::closeEvent(QCloseEvent *event)
{
    if (!endingOnRequest_ && !runHandler([this] { FormClose(); })) {
        event->ignore();
        return;
    }
    if (HelpWindow *help = Application::instance()->helpWindow())
        help->close();
    if (advisor_)
        advisor_->close();
    if (statistics_)
        statistics_->close();
    event->accept();
}

// A dialog that is open is closed as if cancelled; the handler that opened it
// then ends, and this runs again.
void TFormYatzy::endOnRequest()
{
    if (endingOnRequest_)
        return;
    endRequested_ = true;
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->close();
        if (runningHandlers_ == 0)
            QMetaObject::invokeMethod(this, &TFormYatzy::endOnRequest, Qt::QueuedConnection);
        return;
    }
    if (runningHandlers_ > 0)
        return;
    try {
        FormClose();
    } catch (const std::exception &error) {
        qCritical("%s.", error.what());
    }
    endingOnRequest_ = true;
    close();
}

void TFormYatzy::showDifference()
{
    PanelHeittoKerta->showDifference(bestResults_.differenceToBest(game_.total()));
}

void TFormYatzy::markPlace()
{
    StringGridParhaat->markPlace(bestResults_.placeFor(game_.total()));
}

void TFormYatzy::offerEntry()
{
    const std::int32_t total = game_.total();
    if (assisted_ || !bestResults_.placeFor(total))
        return;
    QString name = lastName_;
    if (!InputQuery(Application::instance()->title(), QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"), name, this))
        return;
    ButtonPrint2->show();
    PanelSulje->repaint();
    listChanged_ = true;
    lastName_ = results::entryName(name);
    const results::Entry entry{lastName_.toStdString(), total};
    bestResults_.enter(entry);
    entries_.push_back(entry);
    StringGridParhaat->showResults(bestResults_);
}

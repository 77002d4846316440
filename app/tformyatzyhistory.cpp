// SPDX-License-Identifier: GPL-3.0-or-later
// The history of finished games: each game stored as it ends, analysed once
// the solver's table is at hand, and the statistics window over them.

#include "tformyatzy.h"

#include "game/analysis.h"
#include "solvertable.h"
#include "statisticswindow.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// Stored games analysed at a time, between which the window takes input.
constexpr int AnalysedAtOnce = 20;

} // namespace

history::GameHistory &TFormYatzy::gameHistory()
{
    if (!history_)
        history_ = std::make_unique<history::GameHistory>();
    return *history_;
}

// Stored at the last recording, before the entry into the list, so that
// whatever happens next the game is kept. Without the solver's table the
// game is analysed later, when the table is at hand.
void TFormYatzy::storeFinishedGame()
{
    history::StoredGame finished = history::StoredGame::of(game_, assisted_, QDateTime::currentDateTimeUtc());
    if (const game::Solver *solver = solverTable_->solver()) {
        const std::vector<game::Decision> decisions = game::analyse(*solver, finished.record);
        finished.givenAway = game::givenAway(decisions);
        finished.decisions = static_cast<int>(decisions.size());
    }
    const bool stored = gameHistory().store(finished).has_value();
    tellHistoryProblem();
    if (stored)
        emit historyChanged();
}

// A few games at a time, the next few after the window has taken its input;
// the statistics follow once all are done. A game whose record cannot be
// read is passed over.
void TFormYatzy::analyseStoredGames(qint64 after)
{
    const game::Solver *solver = solverTable_->solver();
    if (!solver || !gameHistory().isAvailable())
        return;
    const std::vector<qint64> unanalysed = gameHistory().unanalysed(AnalysedAtOnce, after);
    for (const qint64 id : unanalysed) {
        const std::optional<history::StoredGame> stored = gameHistory().game(id);
        if (!stored)
            continue;
        const std::vector<game::Decision> decisions = game::analyse(*solver, stored->record);
        gameHistory().storeAnalysis(id, game::givenAway(decisions), static_cast<int>(decisions.size()));
    }
    if (static_cast<int>(unanalysed.size()) == AnalysedAtOnce)
        QTimer::singleShot(0, this, [this, last = unanalysed.back()] { analyseStoredGames(last); });
    else
        emit historyChanged();
}

// Each problem once a run: the game plays on without the history.
void TFormYatzy::tellHistoryProblem()
{
    const QString &problem = gameHistory().problem();
    if (problem.isEmpty() || problem == historyProblemTold_)
        return;
    historyProblemTold_ = problem;
    QMessageBox::warning(this, Application::instance()->title(), problem);
}

void TFormYatzy::openStatistics()
{
    if (!statistics_) {
        gameHistory().open();
        tellHistoryProblem();
        statistics_ = new StatisticsWindow(gameHistory(), *solverTable_, this);
        connect(this, &TFormYatzy::historyChanged, statistics_, &StatisticsWindow::refresh);
        connect(solverTable_, &SolverTable::ready, this, [this] { analyseStoredGames(); });
        if (solverTable_->solver())
            analyseStoredGames();
        else
            solverTable_->request();
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

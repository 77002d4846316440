// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorder.h"

#include "solver/solvertable.h"

#include <QTimer>

namespace history {

namespace {

// Stored games analysed at a time, between which the window takes input.
constexpr int AnalysedAtOnce = 20;

} // namespace

Recorder::Recorder(optimal::SolverTable &table, QString file, QObject *parent) : QObject(parent), table_(table), file_(std::move(file)) {}

Recorder::~Recorder() = default;

GameHistory &Recorder::history()
{
    if (!history_)
        history_ = std::make_unique<GameHistory>(file_);
    return *history_;
}

// Stored at the last recording, before the entry into the list, so that
// whatever happens next the game is kept.
void Recorder::store(const game::Game &game, const std::vector<optimal::Decision> *analysis)
{
    StoredGame finished = StoredGame::of(game, QDateTime::currentDateTimeUtc());
    if (analysis) {
        finished.givenAway = optimal::givenAway(*analysis);
        finished.decisions = static_cast<int>(analysis->size());
    }
    const bool stored = history().store(finished).has_value();
    tellProblem();
    if (stored)
        emit changed();
}

void Recorder::openForStatistics()
{
    if (analysing_)
        return;
    analysing_ = true;
    history().open();
    tellProblem();
    connect(&table_, &optimal::SolverTable::ready, this, [this] { analyseStored(); });
    if (table_.solver())
        analyseStored();
    else
        table_.request();
}

// A few games at a time, the next few after the window has taken its input;
// the statistics follow once all are done. A game whose record cannot be
// read is passed over.
void Recorder::analyseStored(qint64 after)
{
    const optimal::Solver *solver = table_.solver();
    if (!solver || !history().isAvailable())
        return;
    const std::vector<qint64> unanalysed = history().unanalysed(AnalysedAtOnce, after);
    for (const qint64 id : unanalysed) {
        const std::optional<StoredGame> stored = history().game(id);
        if (!stored)
            continue;
        const std::vector<optimal::Decision> decisions = optimal::analyse(*solver, stored->record);
        history().storeAnalysis(id, optimal::givenAway(decisions), static_cast<int>(decisions.size()));
    }
    if (static_cast<int>(unanalysed.size()) == AnalysedAtOnce)
        QTimer::singleShot(0, this, [this, last = unanalysed.back()] { analyseStored(last); });
    else
        emit changed();
}

// Each problem once a run: the game plays on without the history.
void Recorder::tellProblem()
{
    const QString &problem = history().problem();
    if (problem.isEmpty() || problem == problemTold_)
        return;
    problemTold_ = problem;
    emit this->problem(problem);
}

} // namespace history

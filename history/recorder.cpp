// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorder.h"

#include "solver/solvertable.h"

#include <algorithm>
#include <stdexcept>

namespace history {

namespace {

// Stored games analysed at a time, between which the window takes input.
constexpr int AnalysedAtOnce = 20;

} // namespace

// Games kept by an earlier run are stored once the window is up.
Recorder::Recorder(optimal::SolverTable &table, QString file, QObject *parent)
    : QObject(parent), table_(table), file_(std::move(file)), kept_(PendingGames::folderOf(file_))
{
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &Recorder::storeWaiting);
    if (kept_.anyWaiting())
        QTimer::singleShot(0, this, &Recorder::takeKeptGames);
}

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
    if (analysis && table_.solver())
        finished.setAnalysis(GameAnalysis::of(*table_.solver(), *analysis));
    waiting_.push_back({std::move(finished), std::nullopt});
    storeWaiting();
}

void Recorder::takeKeptGames()
{
    for (PendingGames::Pending &kept : kept_.waiting()) {
        const bool known = std::ranges::any_of(waiting_, [&kept](const Waiting &waiting) { return waiting.file == kept.file; });
        if (!known)
            waiting_.push_back({std::move(kept.game), kept.file});
    }
    storeWaiting();
}

// The oldest first, until one fails; those left are kept in their files and
// tried again later, unless the history cannot be used at all this run. A
// game kept in a file may have been stored by another copy of the game that
// found the file, or before a crash took the file's removal.
void Recorder::storeWaiting()
{
    const auto storeOnce = [this](const Waiting &waiting) {
        return (waiting.file ? history().storeOnce(waiting.game) : history().store(waiting.game)).has_value();
    };
    bool stored = false;
    while (!waiting_.empty() && storeOnce(waiting_.front())) {
        if (waiting_.front().file)
            kept_.remove(*waiting_.front().file);
        waiting_.erase(waiting_.begin());
        stored = true;
    }
    for (Waiting &waiting : waiting_) {
        if (!waiting.file)
            waiting.file = kept_.keep(waiting.game);
    }
    if (!waiting_.empty() && history().mayTryAgain())
        retry_.start(history().fault() == Fault::Locked ? LockedRetry : FailedRetry);
    tellProblem();
    if (stored || !waiting_.empty())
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
// the statistics follow once all are done, when any was. A game whose record
// cannot be read is passed over; while another program holds the file, the
// rest wait.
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
        std::vector<optimal::Decision> decisions;
        try {
            decisions = optimal::analyse(*solver, stored->record);
        } catch (const std::exception &) {
            continue; // no stored row stops the analysis of the others
        }
        if (!history().storeAnalysis(id, GameAnalysis::of(*solver, decisions))) {
            if (history().fault() == Fault::Locked)
                QTimer::singleShot(LockedRetry, this, [this, after] { analyseStored(after); });
            return;
        }
        analysedSome_ = true;
    }
    if (static_cast<int>(unanalysed.size()) == AnalysedAtOnce) {
        QTimer::singleShot(0, this, [this, last = unanalysed.back()] { analyseStored(last); });
    } else if (analysedSome_) {
        analysedSome_ = false;
        emit changed();
    }
}

// Each problem once a run. A passing lock is not one: the game waits and
// is stored once the lock is gone, and the statistics say that it waits.
void Recorder::tellProblem()
{
    const QString &problem = history().problem();
    if (problem.isEmpty() || problem == problemTold_ || history().fault() == Fault::Locked)
        return;
    problemTold_ = problem;
    const QString waits = QStringLiteral(" Peli on tallessa ja tallennetaan pelihistoriaan, kun se onnistuu.");
    emit this->problem(problem + (waiting_.empty() || !history().mayTryAgain() ? QString() : waits), history().problemDetail());
}

} // namespace history

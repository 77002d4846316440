// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorder.h"

#include "solver/solvertable.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace history {

namespace {

// Stored games analysed at a time, between which the window takes input.
constexpr int AnalysedAtOnce = 20;

} // namespace

// A new player's history is made at the first game's end; one that is there,
// or games kept by an earlier run, are prepared once the window is up.
Recorder::Recorder(optimal::SolverTable &table, QString file, QObject *parent)
    : QObject(parent), table_(table), file_(std::move(file)), kept_(file_)
{
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { storeWaiting(); });
    if (QFileInfo::exists(file_) || kept_.anyWaiting()) {
        preparing_ = true;
        history().beginPreparation();
        QTimer::singleShot(0, this, &Recorder::prepare);
    }
}

Recorder::~Recorder()
{
    closing_ = true;
    if (preparer_.joinable())
        preparer_.join();
}

void Recorder::prepare()
{
    const GameHistory::Progress progress = [this](int percent) {
        QMetaObject::invokeMethod(this, [this, percent] { emit preparing(percent); }, Qt::QueuedConnection);
        return !closing_;
    };
    preparer_ = std::thread([this, progress, file = file_, kept = kept_] {
        Prepared prepared{GameHistory::prepare(file, progress), kept.waiting()};
        QMetaObject::invokeMethod(this, [this, prepared = std::move(prepared)]() mutable { this->prepared(std::move(prepared)); },
                                  Qt::QueuedConnection);
    });
}

// A preparation that another program's lock or a full disk stopped is made
// again later, in the background too, and the games wait for it.
void Recorder::prepared(Prepared prepared)
{
    preparer_.join();
    const Fault fault = prepared.preparation.fault;
    if (passes(fault)) {
        preparationFault_ = fault;
        takeKeptGames(std::move(prepared.kept));
        QTimer::singleShot(fault == Fault::Locked ? LockedRetry : FailedRetry, this, &Recorder::prepare);
        emit waitingChanged();
        return;
    }
    preparing_ = false;
    preparationFault_ = Fault::None;
    history().takePreparation(prepared.preparation);
    takeKeptGames(std::move(prepared.kept));
    if (analysing_ && history().open()) {
        tellProblem();
        if (table_.solver())
            analyseStored();
    }
    emit opened();
}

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

void Recorder::takeKeptGames(std::vector<PendingGames::Pending> found)
{
    for (PendingGames::Pending &kept : found) {
        const bool known = std::ranges::any_of(waiting_, [&kept](const Waiting &waiting) { return waiting.file == kept.file; });
        if (!known)
            waiting_.push_back({std::move(kept.game), kept.file});
    }
    storeWaiting();
}

// The oldest first, a few at a time, until one fails; those left are kept in
// their files and tried again later, unless the history cannot be used at
// all this run. A game kept in a file may have been stored by another copy
// of the game that found the file, or before a crash took the file's
// removal. While the history is prepared, every game waits for it.
void Recorder::storeWaiting(int most)
{
    const auto storeOnce = [this](const Waiting &waiting) {
        return (waiting.file ? history().storeOnce(waiting.game) : history().store(waiting.game)).has_value();
    };
    int stored = 0;
    while (!isPreparing() && !waiting_.empty() && stored < most && storeOnce(waiting_.front())) {
        if (waiting_.front().file)
            kept_.remove(*waiting_.front().file);
        waiting_.erase(waiting_.begin());
        ++stored;
    }
    storedSome_ = storedSome_ || stored > 0;
    for (Waiting &waiting : waiting_) {
        if (!waiting.file)
            waiting.file = kept_.keep(waiting.game);
    }
    if (stored == most && !waiting_.empty()) {
        QTimer::singleShot(0, this, [this] { storeWaiting(); });
        return;
    }
    if (!waiting_.empty() && !isPreparing() && history().mayTryAgain())
        retry_.start(history().fault() == Fault::Locked ? LockedRetry : FailedRetry);
    tellProblem();
    if (storedSome_) {
        storedSome_ = false;
        emit gamesStored();
    }
    if (!waiting_.empty() || waitedBefore_)
        emit waitingChanged();
    waitedBefore_ = !waiting_.empty();
}

int Recorder::unkeptGames() const
{
    return static_cast<int>(std::ranges::count_if(waiting_, [](const Waiting &waiting) { return !waiting.file; }));
}

void Recorder::tryAgainNow()
{
    storeWaiting(std::numeric_limits<int>::max());
}

void Recorder::openForStatistics()
{
    if (analysing_)
        return;
    analysing_ = true;
    connect(&table_, &optimal::SolverTable::ready, this, [this] { analyseStored(); });
    // Once the history is ready, when it is being prepared.
    if (!isPreparing()) {
        history().open();
        tellProblem();
    }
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
        if (!stored) {
            passOver(id);
            continue;
        }
        std::vector<optimal::Decision> decisions;
        try {
            decisions = optimal::analyse(*solver, stored->record);
        } catch (const std::exception &) {
            passOver(id); // no stored row stops the analysis of the others
            continue;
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
        emit gamesAnalysed();
    }
}

// Told with the analyses, as a change.
void Recorder::passOver(qint64 id)
{
    const auto at = std::ranges::lower_bound(noGames_, id);
    if (at != noGames_.end() && *at == id)
        return;
    noGames_.insert(at, id);
    analysedSome_ = true;
}

// Each problem once a run. A passing lock is not one: the game waits and
// is stored once the lock is gone, and the statistics say that it waits.
void Recorder::tellProblem()
{
    const QString &problem = history().problem();
    if (problem.isEmpty() || problem == problemTold_ || history().fault() == Fault::Locked || history().fault() == Fault::Opening)
        return;
    problemTold_ = problem;
    const QString kept = QStringLiteral(" Peli on tallessa ja tallennetaan pelihistoriaan, kun se onnistuu.");
    const QString inMemory = QStringLiteral(" Peli tallennetaan pelihistoriaan, kun se onnistuu; sitä ei voitu tallentaa muuallekaan, joten se "
                                            "menetetään, jos peli suljetaan ennen sitä.");
    const QString waits = waiting_.empty() || !history().mayTryAgain() ? QString() : unkeptGames() > 0 ? inMemory : kept;
    emit this->problem(problem + waits, history().problemDetail());
}

} // namespace history

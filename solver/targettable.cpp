// SPDX-License-Identifier: GPL-3.0-or-later

#include "targettable.h"

#include "backgroundpriority.h"

#include <QThread>

#include <algorithm>
#include <new>
#include <system_error>

namespace optimal {

namespace {
constexpr TargetChances::Filled First = 0;
} // namespace

TargetTable::TargetTable(QObject *parent) : QObject(parent), chances_(std::make_unique<TargetChances>(static_cast<unsigned>(QThread::idealThreadCount())))
{
}

TargetTable::~TargetTable()
{
    if (!worker_)
        return;
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        round_.request_stop();
    }
    worker_->wait();
}

void TargetTable::request(TargetChances::Filled filled, int upperPoints)
{
    if (complete_ || failed_ || chances_->known(filled, upperPoints))
        return;
    if (filled != First || upperPoints != 0) {
        const std::lock_guard lock(mutex_);
        wanted_ = State{filled, upperPoints};
        if (wholeUnderWay_)
            round_.request_stop();
    }
    if (!worker_)
        startWorker();
}

// At normal priority: the worker yields once it works. A thread that cannot
// be had fails the table.
void TargetTable::startWorker()
{
    try {
        worker_ = QThread::create([this] { work(); });
        worker_->setParent(this);
        worker_->start();
    } catch (const std::bad_alloc &) {
        // No room for the thread's object: told below.
    }
    // A thread neither running nor finished was never made.
    if (!worker_ || (!worker_->isRunning() && !worker_->isFinished())) {
        failed_ = true;
        tellFailed();
    }
}

// From either thread: the window's thread hears it afterwards, never
// during a request.
void TargetTable::tellFailed()
{
    QMetaObject::invokeMethod(this, [this] {
        failed_ = true;
        emit failed();
    }, Qt::QueuedConnection);
}

std::optional<TargetTable::State> TargetTable::nextRound(std::stop_token &stop, bool &closing)
{
    const std::lock_guard lock(mutex_);
    closing = closing_;
    round_ = std::stop_source();
    stop = round_.get_token();
    const std::optional<State> next = std::exchange(wanted_, std::nullopt);
    wholeUnderWay_ = !next;
    return next;
}

// In the worker thread. The work of each round is a part of the whole
// table's, which its first round tells; a round stopped for a state asked
// for leaves what it finished known.
class TargetTable::Told {
public:
    explicit Told(TargetTable &table) : table_(table) {}

    TargetChances::Progress round(bool whole)
    {
        before_ += roundDone_;
        roundDone_ = 0.0;
        return [this, whole](double done, double all) {
            if (whole && !wholeWork_)
                wholeWork_ = before_ + all;
            roundDone_ = done;
            tell();
        };
    }

private:
    // Short of the whole until it is complete: the last states of a round
    // may end after its last word.
    void tell()
    {
        if (!wholeWork_)
            return;
        const int percent = std::min(99, static_cast<int>((before_ + roundDone_) / *wholeWork_ * 100));
        if (percent <= percent_)
            return;
        percent_ = percent;
        QMetaObject::invokeMethod(&table_, [table = &table_, percent] { emit table->progress(percent); }, Qt::QueuedConnection);
    }

    TargetTable &table_;
    double before_ = 0.0;    // the work the rounds before finished
    double roundDone_ = 0.0; // and this one
    std::optional<double> wholeWork_;
    int percent_ = 0;
};

// In the worker thread, which yields to other work from here on, as the
// threads it starts do. Short of memory or of threads for the helpers, the
// round under way is dropped, its states not finished unknown, and no other
// is begun: its plan of the states still to do is lost with it.
void TargetTable::work()
{
    yieldToOtherWork();
    try {
        workRounds();
    } catch (const std::bad_alloc &) {
        tellFailed();
    } catch (const std::system_error &) {
        tellFailed();
    }
}

// The states asked for, one after another, and the whole table between
// them, until it is complete or the table closes.
void TargetTable::workRounds()
{
    Told told(*this);
    for (;;) {
        std::stop_token stop;
        bool closing = false;
        const std::optional<State> position = nextRound(stop, closing);
        if (closing)
            return;
        if (position) {
            if (chances_->reach(position->first, position->second, stop, told.round(false)))
                QMetaObject::invokeMethod(this, [this] { emit positionReady(); }, Qt::QueuedConnection);
        } else if (chances_->reach(First, 0, stop, told.round(true))) {
            QMetaObject::invokeMethod(this, [this] {
                complete_ = true;
                emit ready();
            }, Qt::QueuedConnection);
            return;
        }
    }
}

} // namespace optimal

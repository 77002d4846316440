// SPDX-License-Identifier: GPL-3.0-or-later

#include "targettable.h"

#include <QThread>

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
    if (complete_ || chances_->known(filled, upperPoints))
        return;
    if (filled != First || upperPoints != 0) {
        const std::lock_guard lock(mutex_);
        wanted_ = State{filled, upperPoints};
        if (wholeUnderWay_)
            round_.request_stop();
    }
    if (worker_)
        return;
    worker_ = QThread::create([this] { work(); });
    worker_->setParent(this);
    // The threads it starts take its priority.
    worker_->start(QThread::IdlePriority);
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

// In the worker thread: the states asked for, one after another, and the
// whole table between them, until it is complete or the table closes.
void TargetTable::work()
{
    double done = 0.0;
    for (;;) {
        std::stop_token stop;
        bool closing = false;
        const std::optional<State> position = nextRound(stop, closing);
        if (closing)
            return;
        if (!position) {
            if (workOutWhole(stop, done))
                return;
        } else if (chances_->reach(position->first, position->second, stop)) {
            QMetaObject::invokeMethod(this, [this] { emit positionReady(); }, Qt::QueuedConnection);
        }
    }
}

// The progress told is the whole table's share done: taken up again after
// a state asked for went first, it goes on from where it was, over what is
// left.
bool TargetTable::workOutWhole(const std::stop_token &stop, double &done)
{
    const double before = done;
    const auto tell = [this, before, &done](double share) {
        const int told = static_cast<int>(done * 100);
        done = before + (1.0 - before) * share;
        const int percent = static_cast<int>(done * 100);
        if (percent != told)
            QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
    };
    if (!chances_->reach(First, 0, stop, tell))
        return false;
    QMetaObject::invokeMethod(this, [this] {
        complete_ = true;
        emit ready();
    }, Qt::QueuedConnection);
    return true;
}

} // namespace optimal

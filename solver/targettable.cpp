// SPDX-License-Identifier: GPL-3.0-or-later

#include "targettable.h"

#include "files/userfolders.h"
#include "backgroundpriority.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <new>
#include <system_error>

namespace optimal {

QString TargetTable::defaultFile()
{
    return files::userCacheFolder() + QStringLiteral("/silmuri/target-chances");
}

TargetTable::TargetTable(QString file, TargetChances::From whole, QObject *parent)
    : QObject(parent), file_(std::move(file)),
      chances_(std::make_unique<TargetChances>(static_cast<unsigned>(QThread::idealThreadCount()), TargetChances::Form::Compact, whole))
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
    if (filled != chances_->from().filled || upperPoints != chances_->from().upperPoints) {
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

// In the worker thread: the share of the whole table known, as it grows,
// short of the whole until it is complete.
void TargetTable::tellProgress()
{
    const int percent = std::min(99, static_cast<int>(std::floor(chances_->shareKnown() * 100)));
    if (percent <= percent_)
        return;
    percent_ = percent;
    QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
}

// In the worker thread, as the work on states begins.
void TargetTable::tellWorking()
{
    const int percent = std::max(percent_, 0);
    QMetaObject::invokeMethod(this, [this, percent] {
        working_ = true;
        emit progress(percent);
    }, Qt::QueuedConnection);
}

// In the worker thread, which yields to other work from here on, as the
// threads it starts do: what the file keeps first, then the rounds of work;
// and at the end whatever was worked out is kept, by whole layers. A file
// that cannot be read or written only means more work. Short of memory or
// of threads for the helpers, the round under way is dropped, its states not
// finished unknown, and no other is begun.
void TargetTable::work()
{
    yieldToOtherWork();
    try {
        const std::uint32_t keptBefore = chances_->readFile(file_) ? chances_->statesKnownWhole() : 0;
        if (chances_->complete()) {
            QMetaObject::invokeMethod(this, [this] {
                complete_ = true;
                emit ready();
            }, Qt::QueuedConnection);
            return;
        }
        workRounds();
        if (chances_->statesKnownWhole() > keptBefore)
            chances_->writeFile(file_);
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
    tellProgress();
    tellWorking();
    const auto told = [this](double, double) { tellProgress(); };
    for (;;) {
        std::stop_token stop;
        bool closing = false;
        const std::optional<State> position = nextRound(stop, closing);
        if (closing)
            return;
        if (position) {
            if (chances_->reach(position->first, position->second, stop, told))
                QMetaObject::invokeMethod(this, [this] { emit positionReady(); }, Qt::QueuedConnection);
        } else if (chances_->reach(chances_->from().filled, chances_->from().upperPoints, stop, told)) {
            QMetaObject::invokeMethod(this, [this] {
                complete_ = true;
                working_ = false;
                emit ready();
            }, Qt::QueuedConnection);
            return;
        }
    }
}

} // namespace optimal

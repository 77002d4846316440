// SPDX-License-Identifier: GPL-3.0-or-later

#include "targettable.h"

#include <QThread>

namespace optimal {

TargetTable::TargetTable(QObject *parent) : QObject(parent), chances_(std::make_unique<TargetChances>(static_cast<unsigned>(QThread::idealThreadCount())))
{
}

TargetTable::~TargetTable()
{
    if (!worker_)
        return;
    stop_.request_stop();
    worker_->wait();
}

void TargetTable::request(TargetChances::Filled filled, int upperPoints)
{
    if (worker_)
        return;
    worker_ = QThread::create([this, filled, upperPoints] { work(filled, upperPoints); });
    worker_->setParent(this);
    // The threads it starts take its priority.
    worker_->start(QThread::IdlePriority);
}

// In the worker thread. The progress told is the whole table's: the
// position's own states are a part of it.
void TargetTable::work(TargetChances::Filled filled, int upperPoints)
{
    int told = -1;
    const auto tell = [this, &told](double done) {
        const int percent = static_cast<int>(done * 100);
        if (percent == std::exchange(told, percent))
            return;
        QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
    };
    constexpr TargetChances::Filled first = 0;
    if (filled != first || upperPoints != 0) {
        if (!chances_->reach(filled, upperPoints, stop_.get_token()))
            return;
        QMetaObject::invokeMethod(this, [this] { emit positionReady(); }, Qt::QueuedConnection);
    }
    if (!chances_->reach(first, 0, stop_.get_token(), tell))
        return;
    QMetaObject::invokeMethod(this, [this] {
        complete_ = true;
        emit ready();
    }, Qt::QueuedConnection);
}

} // namespace optimal

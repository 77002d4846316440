// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "targetchances.h"

#include <QObject>

#include <memory>
#include <stop_token>

class QThread;

namespace optimal {

// The chances of a target for the game being played, worked out in the
// background only once asked for: first from the position where they were
// asked, which takes little where few categories are open, then the whole
// game's table from the first throw, which serves every later position and
// game. Its threads work at idle priority, so the window and the rest of
// the machine go first; a stop at the close ends them within a state.
// Meanwhile every state worked out can be asked about.
class TargetTable : public QObject {
    Q_OBJECT

public:
    explicit TargetTable(QObject *parent = nullptr);
    // Stops the work and waits for it.
    ~TargetTable() override;

    // Starts the work from this state, once.
    void request(TargetChances::Filled filled, int upperPoints);
    bool requested() const { return worker_ != nullptr; }
    // Whether the whole game's table is ready.
    bool complete() const { return complete_; }
    const TargetChances &chances() const { return *chances_; }

signals:
    // The whole table's share done, 0 to 100; the states known grow with it.
    void progress(int percent);
    // The state first asked about is known, when it is not the first.
    void positionReady();
    // The whole table is known.
    void ready();

private:
    void work(TargetChances::Filled filled, int upperPoints);

    std::unique_ptr<TargetChances> chances_;
    QThread *worker_ = nullptr;
    std::stop_source stop_;
    bool complete_ = false;
};

} // namespace optimal

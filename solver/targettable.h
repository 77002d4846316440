// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "targetchances.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

class QThread;

namespace optimal {

// The chances of a target, in the compact form, worked out in the
// background only once asked for: first read from their file, as far as it
// keeps them; then from the position where they were asked, which takes
// little where few categories are open; then the whole game's table from
// the first throw, which serves every later position and game. A position
// asked for while the whole table is under way goes first: the whole table
// gives way within a state and goes on afterwards. The whole table is kept
// in the file once known, and at the close the layers known whole, so that
// no work is lost. Its threads yield to other work once they have started
// (yieldToOtherWork), so the window and the rest of the machine go first; a
// stop at the close ends them within a state. Meanwhile every state worked
// out can be asked about. Short of memory or of threads, the work ends for
// good and the table says so: the states finished stay known, the rest are
// never worked out.
class TargetTable : public QObject {
    Q_OBJECT

public:
    // silmuri/target-chances in $XDG_CACHE_HOME, or in ~/.cache.
    static QString defaultFile();

    // The whole table is the game's from its start, unless it is from
    // another state.
    explicit TargetTable(QString file = defaultFile(), TargetChances::From whole = {}, QObject *parent = nullptr);
    // Stops the work, keeps what is known whole in the file, and waits.
    ~TargetTable() override;

    // Asks for the state's chances; the first request starts the work.
    void request(TargetChances::Filled filled, int upperPoints);
    // Whether the whole game's table is ready.
    bool complete() const { return complete_; }
    // Whether states are being worked out now, not read or waited for.
    bool working() const { return working_; }
    const TargetChances &chances() const { return *chances_; }

signals:
    // The whole table's share known, 0 to 99, told as the work goes on,
    // from its first state: the states known grow with it.
    void progress(int percent);
    // A state asked for, other than the first, is known.
    void positionReady();
    // The whole table is known.
    void ready();
    // The work ended short of memory or of threads, and nothing more will
    // be worked out; the table had better be let go.
    void failed();

private:
    using State = std::pair<TargetChances::Filled, int>;
    void startWorker();
    void tellFailed();
    void work();
    void workRounds();
    // The next state asked for, if any, and the stop of the work on it.
    std::optional<State> nextRound(std::stop_token &stop, bool &closing);
    void tellProgress();
    void tellWorking();

    QString file_;
    std::unique_ptr<TargetChances> chances_;
    QThread *worker_ = nullptr;
    bool complete_ = false;
    bool working_ = false;
    int percent_ = -1; // told last, in the worker
    bool failed_ = false;
    std::mutex mutex_; // guards the three below, shared with the worker
    std::optional<State> wanted_;
    std::stop_source round_; // the work under way
    bool wholeUnderWay_ = false;
    bool closing_ = false;
};

} // namespace optimal

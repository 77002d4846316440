// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class QThread;

namespace optimal {

// The optimal-play solver's table, for the advisor: read from its file in
// the user's cache folder or, the first time, worked out in a worker thread
// and then kept in that file. Nothing happens until it is asked for; the
// window answers input meanwhile, and hears of the progress.
class OptimalTotals;

class SolverTable : public QObject {
    Q_OBJECT

public:
    // silmuri/solver-table in $XDG_CACHE_HOME, or in ~/.cache.
    static QString defaultFile();

    // The table kept in the file, if it is one made under today's rules.
    static std::optional<Solver> readFile(const QString &path);

    explicit SolverTable(QString file = defaultFile(), QObject *parent = nullptr);
    // Stops a worker that is still at work, and waits for it: a table left
    // unfinished is not written.
    ~SolverTable() override;

    // Starts reading or working out the table, once.
    void request();
    // The table, once ready.
    const Solver *solver() const { return solver_ ? &*solver_ : nullptr; }
    // Whether the table came from its file, not worked out in this run.
    bool fromFile() const { return fromFile_; }
    // The optimal player's totals, worked out after the table.
    OptimalTotals &optimalTotals() { return *optimalTotals_; }

signals:
    void progress(int percent);
    void ready();

private:
    void work();
    void finish(std::optional<Solver> solver, bool fromFile);

    QString file_;
    QThread *worker_ = nullptr;
    std::stop_source stop_;
    std::optional<Solver> solver_;
    bool fromFile_ = false;
    OptimalTotals *optimalTotals_;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "optimalplayer.h"

#include <QObject>
#include <QString>

#include <optional>
#include <stop_token>

class QThread;

namespace optimal {

class SolverTable;

// The optimal player's totals, to tell where a game stands among them:
// worked out once, in the background at the lowest priority, by playing
// games with the best choice as soon as the solver's table is at hand, and
// then kept in a file beside the table. The game does not wait for them; it
// hears when they are ready.
class OptimalTotals : public QObject {
    Q_OBJECT

public:
    // 200 000 games take 20 to 30 s on two cores; a share of games is then
    // within 0.1 percentage points or so (one standard error).
    static constexpr long DefaultGames = 200'000;
    static constexpr std::uint32_t Seed = 2026;

    // optimal-totals in the table's folder.
    static QString fileBeside(const QString &tableFile);
    // The totals kept in the file, if they were made with these rules.
    static std::optional<TotalDistribution> readFile(const QString &path, const Solver &solver);
    static bool writeFile(const QString &path, const Solver &solver, const TotalDistribution &totals);

    OptimalTotals(SolverTable &table, QString file, long games = DefaultGames, QObject *parent = nullptr);
    // Stops the games still being played, and waits for them.
    ~OptimalTotals() override;

    // The totals, once ready.
    const TotalDistribution *totals() const { return totals_ ? &*totals_ : nullptr; }

signals:
    void ready();

private:
    void start();
    void work(const Solver &solver);

    SolverTable &table_;
    QString file_;
    long games_;
    QThread *worker_ = nullptr;
    std::stop_source stop_;
    std::optional<TotalDistribution> totals_;
};

} // namespace optimal

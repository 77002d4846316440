// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

// Ordinary work on every processor while it lives: one shell per processor
// adding up numbers at normal priority, started here and ended at the end.
class BusyProcessors {
public:
    BusyProcessors()
    {
        for (unsigned n = 0; n < count(); ++n) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("i=0; while :; do i=$((i+1)); done")});
            process->waitForStarted();
            busy_.push_back(std::move(process));
        }
    }

    ~BusyProcessors()
    {
        for (const auto &process : busy_) {
            process->kill();
            process->waitForFinished();
        }
    }

    BusyProcessors(const BusyProcessors &) = delete;
    BusyProcessors &operator=(const BusyProcessors &) = delete;

    static unsigned count() { return std::max(1u, std::thread::hardware_concurrency()); }

private:
    std::vector<std::unique_ptr<QProcess>> busy_;
};

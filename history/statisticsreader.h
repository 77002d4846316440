// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamekind.h"
#include "practicelog.h"
#include "statistics.h"

#include <QObject>
#include <QString>

#include <optional>
#include <thread>
#include <vector>

namespace history {

// What the statistics window shows of the history, read at once.
struct HistoryFigures {
    GameKind kind = GameKind::All;
    Statistics statistics;
    std::vector<TestScore> testScores;
};

// Reads the history's figures away from the window's thread, on a
// connection of its own to the file, so that a long history never holds
// the window up. One reading runs at a time; a reading asked for while one
// runs follows it, and only the latest one asked for is told.
class StatisticsReader : public QObject {
    Q_OBJECT

public:
    explicit StatisticsReader(QString file, QObject *parent = nullptr);
    // Waits for a reading under way.
    ~StatisticsReader() override;

    // The figures of the games of the kind, but the rows given, which the
    // analysis found no game in.
    void read(GameKind kind, std::vector<qint64> noGames);
    bool isReading() const { return worker_.joinable(); }

signals:
    void figuresRead(const history::HistoryFigures &figures);

private:
    struct Reading {
        GameKind kind;
        std::vector<qint64> noGames;
    };
    void start(Reading reading);
    void done(const HistoryFigures &figures);

    QString file_;
    std::thread worker_;
    std::optional<Reading> next_;
};

} // namespace history

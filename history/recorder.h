// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamehistory.h"
#include "solver/analysis.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace optimal {
class SolverTable;
}

namespace history {

// Keeps every finished game in the history: each is stored as it ends, with
// its analysis when the solver's table is at hand, and the games stored
// without one are analysed once it is. The database is opened on first use.
class Recorder : public QObject {
    Q_OBJECT

public:
    Recorder(optimal::SolverTable &table, QString file = GameHistory::defaultFile(), QObject *parent = nullptr);
    ~Recorder() override;

    GameHistory &history();

    // Stores a game that has just ended, with the analysis of its decisions
    // when there is one.
    void store(const game::Game &game, const std::vector<optimal::Decision> *analysis);
    // Opens the history for the statistics, and analyses the stored games
    // that have no analysis yet, now or once the table is ready.
    void openForStatistics();

signals:
    // A game was stored, or stored games analysed.
    void changed();
    // Something the player should hear of, once: the history cannot be
    // used, or a damaged file was set aside.
    void problem(const QString &text);

private:
    void analyseStored(qint64 after = 0);
    void tellProblem();

    optimal::SolverTable &table_;
    QString file_;
    std::unique_ptr<GameHistory> history_;
    QString problemTold_;
    bool analysing_ = false;
};

} // namespace history

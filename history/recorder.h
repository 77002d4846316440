// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamehistory.h"
#include "pendinggames.h"
#include "solver/analysis.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace optimal {
class SolverTable;
}

namespace history {

// Keeps every finished game in the history: each is stored as it ends, with
// its analysis when the solver's table is at hand, and the games stored
// without one are analysed once it is. The database is opened on first use.
//
// A game that cannot be stored at once (another program holds the file, the
// disk is full) waits: in memory, and in a file of its own beside the
// database in case the program ends first. Waiting games are tried again
// while the game runs, and at the next start; each is stored once.
//
// A history that is there already is prepared once the window is up, on a
// thread of its own: checked, its schema brought up to date, and the games
// left waiting by an earlier run read. Meanwhile games wait, and the
// statistics say that the history is being opened.
class Recorder : public QObject {
    Q_OBJECT

public:
    // How often waiting games are tried again while another program holds
    // the file, and otherwise.
    static constexpr int LockedRetry = 500; // milliseconds
    static constexpr int FailedRetry = 5000;
    // Waiting games stored at a time, between which the window takes input.
    static constexpr int StoredAtOnce = 20;

    Recorder(optimal::SolverTable &table, QString file = GameHistory::defaultFile(), QObject *parent = nullptr);
    // Stops the preparation's schema steps, when they run, and waits for it.
    ~Recorder() override;

    GameHistory &history();

    // Stores a game that has just ended, with the analysis of its decisions
    // when there is one.
    void store(const game::Game &game, const std::vector<optimal::Decision> *analysis);
    // Opens the history for the statistics, and analyses the stored games
    // that have no analysis yet, now or once the table is ready.
    void openForStatistics();

    // The finished games that wait to be stored, and those among them that
    // no file keeps either: lost if the program ends now.
    int waitingGames() const { return static_cast<int>(waiting_.size()); }
    int unkeptGames() const;
    // Tries every waiting game again now.
    void tryAgainNow();
    // The files among the waiting games' that held no game, set aside.
    int setAsideKeptFiles() const { return kept_.setAsideCount(); }
    // The stored games whose records the analysis found no whole game in,
    // by their ids, in order.
    const std::vector<qint64> &noGames() const { return noGames_; }
    // Whether the history is being prepared, and why the last try could
    // not be finished, when it could not.
    bool isPreparing() const { return preparing_; }
    Fault preparationFault() const { return preparationFault_; }

signals:
    // How far the preparation's schema steps have come, in percent.
    void preparing(int percent);
    // What changed in the history: it was opened, once prepared; games were
    // stored; stored games were analysed (or passed over as no game); the
    // games waiting to be stored, or why the history could not be opened yet.
    void opened();
    void gamesStored();
    void gamesAnalysed();
    void waitingChanged();
    // Something the player should hear of, once: the history cannot be
    // used, a game could not be stored, or a damaged file was set aside.
    // The detail is SQLite's own words, when it gave any.
    void problem(const QString &text, const QString &detail);

private:
    struct Waiting {
        StoredGame game;
        std::optional<QString> file; // where it is kept, once written
    };

    struct Prepared {
        GameHistory::Preparation preparation;
        std::vector<PendingGames::Pending> kept;
    };

    void prepare();
    void prepared(Prepared prepared);
    void takeKeptGames(std::vector<PendingGames::Pending> kept);
    void storeWaiting(int most = StoredAtOnce);
    void analyseStored(qint64 after = 0);
    void passOver(qint64 id);
    void tellProblem();

    optimal::SolverTable &table_;
    QString file_;
    PendingGames kept_;
    std::unique_ptr<GameHistory> history_;
    std::vector<Waiting> waiting_;
    std::vector<qint64> noGames_;
    QTimer retry_;
    std::thread preparer_;
    std::atomic<bool> closing_ = false;
    bool preparing_ = false;
    Fault preparationFault_ = Fault::None;
    QString problemTold_;
    bool analysing_ = false;
    bool analysedSome_ = false; // in this round of analyses
    bool storedSome_ = false;   // in this round of storing
    bool waitedBefore_ = false; // games waited at the end of the last round
};

} // namespace history

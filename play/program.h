// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "advicerule.h"
#include "gamesession.h"
#include "history/recorder.h"
#include "panels.h"
#include "practicesession.h"
#include "results/listsession.h"
#include "settings.h"
#include "solver/solvertable.h"
#include "targetadvice.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace play {

// The program under its windows: the game being played, the best-results
// list's session, the optimal-play solver's table, the history's recorder,
// the practice, the player's settings, the chance of the target and the
// column of panels beside the game. The program's start makes it and then
// its windows, which show it and turn their input into calls of it.
//
// The end of a game is one flow here: the recording that fills the sheet
// stores the game (with its analysis when the solver's table is at hand),
// and then the program tells that the game has ended, and, for an assisted
// game that would have entered the list, that it is not offered.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(QObject *parent = nullptr);
    ~Program() override;

    GameSession &session() { return session_; }
    const game::Game &game() const { return session_.game(); }
    results::ListSession &list() { return list_; }
    optimal::SolverTable &solverTable() { return table_; }
    history::Recorder &recorder() { return recorder_; }
    PracticeSession &practice() { return practice_; }
    Settings &settings() { return settings_; }
    TargetAdvice &target() { return target_; }
    Panels &panels() { return panels_; }
    const AdviceRule &adviceRule() const { return adviceRule_; }

    // A past game of the history, replayed and analysed, as the column's
    // analysis page shows it.
    struct PastGame {
        game::Game game;
        std::vector<optimal::Decision> decisions;
        qint64 number = 0;
        QString ended; // when it ended, as the list of games says it
    };
    // Opens the analysis of the stored game with the number given in the
    // column; nothing while the solver's table is not ready.
    void openPastGame(qint64 number, const QString &ended);
    const std::optional<PastGame> &pastGame() const { return pastGame_; }

signals:
    // The game just ended has been stored: the list may take it now.
    void gameEnded();
    // The assisted game just ended would have entered the list at the place.
    void notOffered(int total, int place);
    // A past game's analysis was opened (pastGame()); the column then shows
    // it.
    void pastGameOpened();
    // The stored game asked for cannot be read as a game.
    void pastGameUnreadable();

private:
    void finishGame();

    GameSession session_;
    results::ListSession list_;
    optimal::SolverTable table_;
    history::Recorder recorder_;
    PracticeSession practice_;
    Settings settings_;
    TargetAdvice target_;
    Panels panels_;
    AdviceRule adviceRule_;
    std::optional<PastGame> pastGame_;
};

} // namespace play

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "history/practicelog.h"
#include "practice/practicequeue.h"
#include "solver/analysis.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace history {
class Recorder;
}
namespace optimal {
class SolverTable;
}

namespace play {

// The practice being played: one position at a time, the player's answer
// against the best one, and the fixed test (Tasokoe) taken whole.
//
// Practice takes the costliest decisions of the player's own games first
// (found again once a game has been stored meanwhile), brings each
// practised position back by the repetition, and fills in with the typical
// player's positions. The fixed test goes through its fifty positions
// without showing the choices, and at its end says the points given away
// per decision; it is stored only when taken whole. The answers are kept in
// the history's database.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    // How many of the latest games give the own positions, and how many
    // of their costliest decisions are taken.
    static constexpr int GamesLookedAt = 100;
    static constexpr std::size_t OwnPositionsTaken = 100;

    // A fixed test at its end.
    struct TestResult {
        double givenAwayPerDecision = 0.0;
        int bestAnswers = 0;
        int answers = 0;
        std::optional<history::TestScore> before; // the test before this one
        bool stored = false;                      // or waits to be
        std::vector<history::PracticeAnswer> given; // the answers, in the test's order
    };

    PracticeSession(history::Recorder &recorder, optimal::SolverTable &table, QObject *parent = nullptr);
    ~PracticeSession() override;

    // Whether practice has begun: the solver's table ready and a position
    // shown.
    bool ready() const { return queue_ != nullptr; }
    // Begins with the first position, once the solver's table is ready.
    void begin();

    // The position, and its game as the player holds its dice; after a
    // test's end, an empty game.
    const practice::PracticePosition &current() const { return current_; }
    const game::Game &position() const { return position_; }
    bool isAnswered() const { return answered_; }
    // In the fixed test: the position's number, from 0.
    std::optional<int> testPosition() const { return testPosition_; }
    int testAnswers() const { return static_cast<int>(testAnswers_.size()); }
    const practice::PracticeQueue &queue() const { return *queue_; }
    history::PracticeLog &log() { return log_; }

    // The player's moves at the position: holds or frees a die; answers
    // with the dice held or a recording; the next position once answered;
    // the fixed test started or broken off.
    bool toggle(int die);
    void answer(const practice::Answer &answer);
    void next();
    void startTest();
    void breakOffTest();

signals:
    // A new position is up.
    void positionShown();
    // The answer at the position, outside the test.
    void answered(const optimal::Decision &decision);
    // The fixed test's last answer was given, and the test stored or left
    // waiting.
    void testFinished(const play::PracticeSession::TestResult &result);
    // A fixed test reached the history: at its end, or later, when it had
    // to wait.
    void testStored();

private:
    std::vector<practice::PracticePosition> ownPositions();
    void show(const practice::PracticePosition &position);
    void finishTest();

    history::Recorder &recorder_;
    optimal::SolverTable &table_;
    history::PracticeLog log_;
    std::unique_ptr<practice::PracticeQueue> queue_;
    // The costly positions of each of the latest games, by the game's id
    // with its record (a history started anew numbers its games again), so
    // that a game is analysed once however often the own positions are found.
    struct Analysed {
        game::GameRecord record;
        std::vector<practice::PracticePosition> costly;
    };
    std::map<qint64, Analysed> costlyByGame_;
    practice::PracticePosition current_;
    game::Game position_;
    bool answered_ = true;
    bool ownStale_ = false; // games have been stored since the own positions were found
    std::optional<int> testPosition_;
    std::vector<history::PracticeAnswer> testAnswers_;
};

} // namespace play

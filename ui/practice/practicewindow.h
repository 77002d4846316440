// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "history/practicelog.h"
#include "practice/practicequeue.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class DicePanel;
class QLabel;
class QProgressBar;
class QPushButton;
class RankedChoices;
class SheetView;
class ThrowPanel;
namespace history {
class Recorder;
}
namespace optimal {
class SolverTable;
}

// Harjoitus: one position at a time, shown as the game shows it: the score
// sheet, the throws of the turn and the five dice. The player decides as in
// the game, holding dice and throwing, or recording in a category; the
// window then shows every choice ranked, what the player's choice gave away
// and whether it was the best.
//
// Practice takes the costliest decisions of the player's own games first
// (found again once a game has been stored meanwhile),
// brings each practised position back by the repetition, and fills in with
// the typical player's positions. The fixed test (Tasokoe) goes through its
// fifty positions without showing the choices, and at its end says the
// points given away per decision; it is stored only when taken whole. The
// answers are kept in the history's database.
class PracticeWindow : public QWidget {
    Q_OBJECT

public:
    // How many of the latest games give the own positions, and how many
    // of their costliest decisions are taken.
    static constexpr int GamesLookedAt = 100;
    static constexpr std::size_t OwnPositionsTaken = 100;

    PracticeWindow(history::Recorder &recorder, optimal::SolverTable &table, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    bool inTest() const { return testPosition_.has_value(); }
    // Whether the solver's table is ready and a position shown.
    bool ready() const { return queue_ != nullptr; }
    // The answers that wait to be stored, tried again first.
    history::PracticeLog &waitingAnswers();
    // The position shown, and its game as the player holds its dice.
    const practice::PracticePosition &shownPosition() const { return current_; }
    const game::Game &shownGame() const { return position_; }

    // The player's input, as in the game: a die's click or digit holds or
    // frees it; the throw button answers with the dice held; a press on the
    // sheet, or Enter in it, answers with a recording in the sheet's row.
    void ImageNoppaClick(int die);
    void ButtonHeitaClick();
    void StringGridPisteetClick();
    // The next position, once the last one is answered.
    void ButtonSeuraavaClick();
    // Starts the fixed test, or breaks it off.
    void ButtonTasokoeClick();

signals:
    // A fixed test was taken whole and stored.
    void testTaken();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createLayout();
    void connectInput();
    void tableIsReady();
    void begin();
    std::vector<practice::PracticePosition> ownPositions();
    void showPosition(const practice::PracticePosition &position);
    void answer(const practice::Answer &answer);
    void reveal(const optimal::Decision &decision);
    void finishTest();
    void showStatus();
    QString sourceText() const;

    history::Recorder &recorder_;
    optimal::SolverTable &table_;
    history::PracticeLog log_;
    std::unique_ptr<practice::PracticeQueue> queue_;
    practice::PracticePosition current_;
    game::Game position_; // the game at the position, as the player holds its dice
    bool answered_ = true;
    bool ownStale_ = false; // games have been stored since the own positions were found
    // In the fixed test: the position's number, from 0, and the answers.
    std::optional<int> testPosition_;
    std::vector<history::PracticeAnswer> testAnswers_;

    QLabel *source_;
    QProgressBar *progress_;
    SheetView *sheet_;
    DicePanel *dice_;
    ThrowPanel *throws_;
    QPushButton *throwButton_;
    QPushButton *nextButton_;
    QLabel *verdict_;
    RankedChoices *choices_;
    QLabel *status_;
    QPushButton *testButton_;
};

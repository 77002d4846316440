// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "play/practicesession.h"

#include <QWidget>

class DicePanel;
class QLabel;
class QProgressBar;
class QPushButton;
class FigureTable;
class RankedChoices;
class SheetView;
class ThrowPanel;
namespace optimal {
class SolverTable;
}

// Harjoitus: the practice's position, shown as the game shows it: the score
// sheet, the throws of the turn and the five dice. The player decides as in
// the game, holding dice and throwing, or recording in a category; the
// window then shows every choice ranked, what the player's choice gave away
// and whether it was the best; and at the fixed test's end, its result.
class PracticeWindow : public QWidget {
    Q_OBJECT

public:
    // The window of the practice given, which outlives it.
    PracticeWindow(play::PracticeSession &session, optimal::SolverTable &table, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    bool inTest() const { return session_.testPosition().has_value(); }
    // Whether the solver's table is ready and a position shown.
    bool ready() const { return session_.ready(); }
    // The position shown, and its game as the player holds its dice.
    const practice::PracticePosition &shownPosition() const { return session_.current(); }
    const game::Game &shownGame() const { return session_.position(); }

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

    // The size that shows everything whole where the screen has room.
    QSize sizeHint() const override { return {760, 640}; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createLayout();
    void connectInput();
    void tableIsReady();
    void showPosition();
    void reveal(const optimal::Decision &decision);
    void showTestResult(const play::PracticeSession::TestResult &result);
    void showTestAnswers(const std::vector<history::PracticeAnswer> &given);
    void showStatus();
    QString sourceText() const;

    play::PracticeSession &session_;
    optimal::SolverTable &table_;

    QLabel *source_;
    QProgressBar *progress_;
    SheetView *sheet_;
    DicePanel *dice_;
    ThrowPanel *throws_;
    QPushButton *throwButton_;
    QPushButton *nextButton_;
    QLabel *verdict_;
    RankedChoices *choices_;
    FigureTable *testAnswers_; // a test's answers, once it is done
    QLabel *status_;
    QPushButton *testButton_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/solvertable.h"
#include "play/advicerule.h"
#include "play/gamesession.h"
#include "play/targetadvice.h"
#include "ui/analysis/analysisview.h"
#include "ui/analysis/targetalong.h"

#include <QWidget>

class LiveAdviceView;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QProgressBar;
class QTabWidget;

// Neuvonantaja: a panel beside the game that knows the best move under the
// game's rules. Live advice shows only once the player turns it on, and as
// the program's advice rule says (play::AdviceRule): a game in which it has
// ranked the choices after a throw is assisted, and the player is asked
// first, once a game. The analysis of a game is free once the game is
// complete, and during a game it shows once the game is assisted. The solver's table is read or worked out
// when the window first opens; the game's window shares it. The window
// follows every move of the game it is given.
//
// With a target (Tavoite) on, the advice tells the chance of reaching it,
// under the same rule: it is advice, asked for once a game. Where memory
// falls short for its table, the target turns off and a note under it says
// so until the player turns it on again.
class AdvisorWindow : public QWidget {
    Q_OBJECT

public:
    AdvisorWindow(GameSession &session, optimal::SolverTable &table, play::TargetAdvice &target, const play::AdviceRule &rule,
                  QWidget *parent = nullptr);

    bool liveAdvice() const { return session_.liveAdvice(); }
    // Shows the game as it stands now.
    void follow();
    // The assisted game that has just ended would have entered the list at
    // the place given; the window says why it was not offered.
    void tellNotOffered(int total, int place);
    // Whether the solver's table is ready: until then the window shows how
    // far its working out has come.
    bool tableReady() const { return table_.solver() != nullptr; }

    // The note under the target when its table fell short of memory.
    static const QString TargetShortOfMemory;

    // The size that shows every figure whole where the screen has room.
    QSize sizeHint() const override { return {820, 740}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void beginGame();
    void followLiveAdvice();
    void askForAdvice();
    void followAnalysis();
    void showAssistance();
    void tableIsReady();
    void showAim();
    void aimChosen();

    GameSession &session_;
    optimal::SolverTable &table_;
    play::TargetAdvice &target_;
    const play::AdviceRule &rule_;
    bool wasOver_ = false;
    bool asking_ = false;
    bool targetKnewLive_ = false; // the position of the live advice drawn last
    TargetAlong targetAlong_;
    QString notOffered_;

    QLabel *assistedNote_;
    QCheckBox *liveAdvice_;
    QCheckBox *targetOn_;
    QComboBox *aimKind_;
    QSpinBox *aimNumber_;
    QLabel *targetNote_;
    QLabel *progressText_;
    QProgressBar *progress_;
    QTabWidget *tabs_;
    LiveAdviceView *liveView_;
    AnalysisView *analysisView_;
};

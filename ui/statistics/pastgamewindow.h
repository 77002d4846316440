// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "solver/analysis.h"
#include "ui/analysis/targetalong.h"

#include <QWidget>

#include <optional>
#include <vector>

class AnalysisView;

namespace optimal {
class OptimalTotals;
}

// A past game's analysis, a page of the statistics in the column beside the
// game, which shows each game the player opens from the list in turn. With
// the target on, the chance of today's target along the game too, its table
// asked for from the first throw and shown as far as it is known.
class PastGameWindow : public QWidget {
    Q_OBJECT

public:
    PastGameWindow(optimal::OptimalTotals &optimalTotals, play::TargetAdvice &target, QWidget *parent = nullptr);

    // The game with its number in the list of past games, and when it ended.
    void showGame(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions, qint64 number,
                  const QString &ended);

    // The size that shows every figure whole where the screen has room.
    QSize sizeHint() const override { return {820, 740}; }

private:
    void draw();

    play::TargetAdvice &target_;
    TargetAlong targetAlong_;
    AnalysisView *analysis_;
    // The game shown, with what it was shown with.
    struct Shown {
        const optimal::Solver *solver;
        game::Game game;
        std::vector<optimal::Decision> decisions;
    };
    std::optional<Shown> shown_;
};

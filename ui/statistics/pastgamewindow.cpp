// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgamewindow.h"

#include "solver/optimaltotals.h"
#include "solver/position.h"
#include "ui/analysis/analysisview.h"

#include <QVBoxLayout>

// Keeps one past game on show and redraws its analysis when the target changes or its table
// advances. showGame stores the game and draws it, and draw rebuilds the view from what was
// stored. The signal handlers redraw only while the window is visible, and they read the stored
// game, so showGame has to come before the window is first shown.
PastGameWindow::PastGameWindow(optimal::OptimalTotals &optimalTotals, play::TargetAdvice &target, QWidget *parent)
    : QWidget(parent), target_(target), targetAlong_(target), analysis_(new AnalysisView(this))
{
    setObjectName(QStringLiteral("PelinAnalyysi"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(analysis_);
    // Run once at once as well as on the signal, since the totals may have been ready before this
    // window existed.
    const auto showOptimalTotals = [this, &optimalTotals] { analysis_->setOptimalTotals(optimalTotals.totals()); };
    connect(&optimalTotals, &optimal::OptimalTotals::ready, this, showOptimalTotals);
    showOptimalTotals();
    // A closed window shows its game afresh when it opens again.
    connect(&target_, &play::TargetAdvice::changed, this, [this] {
        if (isVisible())
            draw();
    });
    connect(&target_, &play::TargetAdvice::advanced, this, [this] {
        // The visibility test comes first, so a hidden window doesn't touch the stored game. A
        // redraw follows only if the chances along this game have changed.
        if (isVisible() && targetAlong_.changed(shown_->game.record()))
            draw();
    });
}

void PastGameWindow::showGame(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions, qint64 number,
                              const QString &ended)
{
    setWindowTitle(QStringLiteral("Pelin analyysi – peli %1, päättyi %2").arg(number).arg(ended));
    // The game and its decisions are copied, but of the solver only the address is kept: it must
    // outlive every later draw.
    shown_ = Shown{&solver, game, decisions};
    draw();
}

void PastGameWindow::draw()
{
    // A past game's every turn may be asked about: the whole table.
    target_.follow(optimal::Position{});
    // Reads the stored game without a check, so draw may run only after showGame.
    analysis_->showAnalysis(*shown_->solver, shown_->game, shown_->decisions, targetAlong_.of(shown_->game.record()));
}

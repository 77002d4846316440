// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgamewindow.h"

#include "solver/optimaltotals.h"
#include "ui/analysis/analysisview.h"

#include <QKeyEvent>
#include <QVBoxLayout>

PastGameWindow::PastGameWindow(optimal::OptimalTotals &optimalTotals, QWidget *parent) : QWidget(parent, Qt::Window), analysis_(new AnalysisView(this))
{
    setObjectName(QStringLiteral("PelinAnalyysi"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(analysis_);
    const auto showOptimalTotals = [this, &optimalTotals] { analysis_->setOptimalTotals(optimalTotals.totals()); };
    connect(&optimalTotals, &optimal::OptimalTotals::ready, this, showOptimalTotals);
    showOptimalTotals();
}

void PastGameWindow::showGame(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions, qint64 number,
                              const QString &ended)
{
    setWindowTitle(QStringLiteral("Pelin analyysi – peli %1, päättyi %2").arg(number).arg(ended));
    analysis_->showAnalysis(solver, game, decisions);
}

void PastGameWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

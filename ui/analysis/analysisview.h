// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "solver/analysis.h"
#include "solver/optimalplayer.h"
#include "solver/targetanalysis.h"

#include <optional>

#include <QWidget>

class FigureTable;
class AnalysisChart;
class QLabel;
class QTabWidget;

// How well a game was played: every decision the player made with what it
// cost against the best one, the costliest marked, the points given away in
// all, and the expected final total after each decision, as a line and as
// figures in the table. With a target, also the chance of it after each
// decision and what the decision cost of it, and once the game's every
// chance is known, their line. The table sorts by any of its columns.
// The table and the lines are pages of their own under the summary, so that
// the table has the room for a game's decisions in a small panel; the
// table's page comes first.
class AnalysisView : public QWidget {
    Q_OBJECT

public:
    enum Column {
        NumberColumn, ThrowColumn, ChoiceColumn, BestColumn, CostColumn, MarkColumn, TotalColumn, ChanceColumn, ChanceCostColumn, SpreadColumn,
        BonusColumn
    };

    // The chance of a target along the game: what the target is, in words
    // ("lyödä paras tulos 287"), and the chances.
    struct TargetAlongGame {
        QString aim;
        optimal::TargetAnalysis analysis;
    };

    explicit AnalysisView(QWidget *parent = nullptr);

    // The game as it stands, with the analysis of its decisions, and of the
    // target's chance where one is given.
    void showAnalysis(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions,
                      const TargetAlongGame *target = nullptr);
    // No analysis: says why instead.
    void showMessage(const QString &text);
    // Selects the row of the decision with the number given, 0 for the
    // game's start.
    void selectDecision(int number);
    // Where a finished game's total stands among the optimal player's
    // games, once those are at hand.
    void setOptimalTotals(const optimal::TotalDistribution *totals);

private:
    void showBest(int row, const optimal::Decision &decision, const QString &ownChoice);
    void showRisk(int row, const optimal::Solver::Risk &risk);
    void showStanding();
    QString showTarget(const TargetAlongGame *target, bool gameOver);

    QLabel *summary_;
    QLabel *standing_;
    std::optional<int> finalTotal_;
    const optimal::TotalDistribution *optimalTotals_ = nullptr;
    AnalysisChart *chart_;
    AnalysisChart *chanceChart_;
    QTabWidget *pages_;
    FigureTable *decisions_;
};

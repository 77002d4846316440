// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "solver/analysis.h"

#include <QWidget>

class FigureTable;
class AnalysisChart;
class QLabel;

// How well a game was played: every decision the player made with what it
// cost against the best one, the costliest marked, the points given away in
// all, and the expected final total after each decision, as a line and as
// figures in the table.
class AnalysisView : public QWidget {
    Q_OBJECT

public:
    explicit AnalysisView(QWidget *parent = nullptr);

    // The game as it stands, with the analysis of its decisions.
    void showAnalysis(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions);
    // No analysis: says why instead.
    void showMessage(const QString &text);

private:
    QLabel *summary_;
    AnalysisChart *chart_;
    FigureTable *decisions_;
};

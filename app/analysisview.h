// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "game/solver.h"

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
    // The number of costliest decisions marked.
    static constexpr int MarkedCount = 3;

    explicit AnalysisView(QWidget *parent = nullptr);

    void follow(const game::Solver &solver, const game::Game &game);
    // No analysis: says why instead.
    void showMessage(const QString &text);

private:
    QLabel *summary_;
    AnalysisChart *chart_;
    FigureTable *decisions_;
};

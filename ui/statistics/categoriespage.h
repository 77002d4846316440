// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sheetrows.h"
#include "history/statistics.h"

#include <QWidget>

#include <array>
#include <optional>

class FigureTable;
class QLabel;
namespace optimal {
struct TotalDistribution;
}

// Luokat: each category's mean beside the optimal player's, once that is
// at hand, and where the points given away went, category by category.
class CategoriesPage : public QWidget {
    Q_OBJECT

public:
    explicit CategoriesPage(QWidget *parent = nullptr);

    void showFigures(const history::Statistics &figures);
    void setOptimalTotals(const optimal::TotalDistribution *totals);

private:
    void showGivenAwayByCategory(const history::Statistics &figures);
    void showDifferences();

    FigureTable *categoryMeans_;
    QLabel *givenAwayTitle_;
    FigureTable *givenAwayByCategory_;
    // The player's mean in each category as last read; none without a game.
    std::optional<std::array<double, game::CategoryCount>> ownMeans_;
    const optimal::TotalDistribution *optimalTotals_ = nullptr;
};

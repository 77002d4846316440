// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <vector>

// The line of a game's analysis: the expected final total at the start and
// after each decision, ending at the total the game made. The costliest
// decisions are marked with a red dot. The figures are also in the analysis
// table beside it, where a screen reader finds them.
//
// A painter of our own rather than Qt Charts: one line on a grid is all it
// draws, and the charts library would load with the program at every start.
class AnalysisChart : public QWidget {
    Q_OBJECT

public:
    explicit AnalysisChart(QWidget *parent = nullptr);

    // totals[0] is the start; totals[n] follows decision n. The marked are
    // decision numbers.
    void showTotals(std::vector<double> totals, std::vector<int> marked);
    const std::vector<double> &totals() const { return totals_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<double> totals_;
    std::vector<int> marked_;
};

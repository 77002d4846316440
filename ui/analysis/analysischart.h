// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/charts/chartaxes.h"

#include <QWidget>

#include <optional>
#include <vector>

// The line of a game's analysis: the expected final total at the start and
// after each decision, ending at the total the game made; or so the chance
// of the target. The costliest
// decisions are marked with a red dot. The figures are also in the analysis
// table beside it, where a screen reader finds them.
//
// Each point tells its decision in words: in a tooltip under the mouse, and
// to a screen reader as the current point, which the arrow keys, Home and End
// move. A click on a point, or a move of the current point, chooses its
// decision.
//
// A painter of our own rather than Qt Charts: one line on a grid is all it
// draws, and the charts library would load with the program at every start.
class AnalysisChart : public QWidget {
    Q_OBJECT

public:
    // What the chart shows, and the analysis table's column that holds its
    // figures.
    struct Words {
        chartaxes::ChartTexts texts;
        QString column;
    };
    // The expected final total; the chance of the target, in per cent.
    static const Words ExpectedTotal;
    static const Words TargetChance;

    explicit AnalysisChart(const Words &words, QWidget *parent = nullptr);

    // totals[0] is the start; totals[n] follows decision n. afterThrows[n]
    // is the expected final total after the throw before decision n + 1:
    // the line goes through it between the decisions, up or down as the dice
    // fell. The marked are decision numbers. descriptions[n] tells point n
    // in words.
    void showTotals(std::vector<double> totals, std::vector<int> marked, std::vector<QString> descriptions, std::vector<double> afterThrows = {});
    const std::vector<double> &totals() const { return totals_; }
    const std::vector<double> &afterThrows() const { return afterThrows_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The number of the decision whose point was clicked or made current; 0
    // is the game's start.
    void decisionChosen(int decision);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Where the points lie in the chart as it is now.
    struct Geometry {
        chartaxes::ChartFrame frame;
        chartaxes::RoundScale scale;
        chartaxes::HorizontalRange decisions;
    };
    Geometry geometry(const chartaxes::Key &key) const;
    chartaxes::Key key(const chartaxes::ChartColours &colours) const;
    QPointF pointOf(const Geometry &geometry, std::size_t decision) const;
    std::optional<int> decisionAt(const QPointF &position) const;
    QString description(int decision) const;
    void choose(int decision);
    QString pointerToTable() const;

    void paintTotals(QPainter &painter, const Geometry &geometry, const chartaxes::ChartColours &colours) const;
    void paintCurrent(QPainter &painter, const Geometry &geometry, const chartaxes::ChartColours &colours) const;

    Words words_;
    std::vector<double> totals_;
    std::vector<double> afterThrows_;
    std::vector<int> marked_;
    std::vector<QString> descriptions_;
    std::optional<int> current_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/charts/chartaxes.h"

#include <QWidget>

#include <vector>

// How a player's final totals are spread: one bar per band of points, as
// high as the number of games whose total lies in it, with the points along
// the bottom.
class HistogramChart : public QWidget {
    Q_OBJECT

public:
    explicit HistogramChart(QWidget *parent = nullptr);

    // counts[i] is the number of games with a total of at least
    // i * binWidth points and less than (i + 1) * binWidth.
    void showCounts(int binWidth, std::vector<int> counts);
    const std::vector<int> &counts() const { return counts_; }

    // The title, and what the counts and the points are called.
    void setTexts(chartaxes::ChartTexts texts);
    // What the chart says while no game is counted.
    void setNothingYet(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least width at which its title is whole.
    int wholeTitleWidth() const { return chartaxes::titleWidth(*this, texts_.title); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBars(QPainter &painter, const QRectF &plot, const chartaxes::RoundScale &scale, const QColor &colour) const;
    chartaxes::RoundScale countScale() const;
    chartaxes::HorizontalRange pointRange() const;

    int binWidth_ = 10;
    std::vector<int> counts_;
    chartaxes::ChartTexts texts_;
    QString nothingYet_;
};

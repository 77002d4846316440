// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/charts/chartaxes.h"

#include <QWidget>

#include <vector>

// A figure for every game a player has finished, in the order played, as a
// thin faint line, and its moving average as a thick line over it that
// stands out more. With more games than the chart has pixel columns, each
// column shows its lowest and highest figure, so that long histories paint
// as fast as short ones.
class SeriesChart : public QWidget {
    Q_OBJECT

public:
    explicit SeriesChart(QWidget *parent = nullptr);

    // values[0] is the first game; average has one figure per game too.
    void showSeries(std::vector<double> values, std::vector<double> average);
    const std::vector<double> &values() const { return values_; }
    const std::vector<double> &average() const { return average_; }

    // The title, and what the figures and the games are called.
    void setTexts(chartaxes::ChartTexts texts);
    // The names of the two lines in the key.
    void setLineNames(const QString &values, const QString &average);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    chartaxes::RoundScale valueScale() const;
    chartaxes::HorizontalRange gameRange() const;
    chartaxes::Key key(const chartaxes::ChartColours &colours) const;

    std::vector<double> values_;
    std::vector<double> average_;
    chartaxes::ChartTexts texts_;
    QString valuesName_;
    QString averageName_;
};

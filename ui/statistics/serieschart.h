// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/charts/chartaxes.h"

#include <QWidget>

#include <vector>

// A figure for every game a player has finished, in the order played, as a
// thin faint line, and its moving average as a thick line over it that
// stands out more; a single figure is a dot. The games stand at their
// numbers, as the list of past games shows them. With more games than the
// chart has pixel columns, each column shows its lowest and highest figure,
// so that long histories paint as fast as short ones. With no figure yet,
// the chart says so.
class SeriesChart : public QWidget {
    Q_OBJECT

public:
    explicit SeriesChart(QWidget *parent = nullptr);

    // values[0] is the first game; average has one figure per game too, and
    // numbers the games' numbers, rising (1, 2, 3, ... when none are given).
    void showSeries(std::vector<double> values, std::vector<double> average, std::vector<qint64> numbers = {});
    const std::vector<double> &values() const { return values_; }
    const std::vector<double> &average() const { return average_; }
    const std::vector<qint64> &numbers() const { return numbers_; }

    // The title, and what the figures and the games are called.
    void setTexts(chartaxes::ChartTexts texts);
    // The names of the two lines in the key.
    void setLineNames(const QString &values, const QString &average);
    // What the chart says while it has no figure.
    void setNothingYet(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least width at which its title is whole.
    int wholeTitleWidth() const { return chartaxes::titleWidth(*this, texts_.title); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    chartaxes::RoundScale valueScale() const;
    chartaxes::HorizontalRange gameRange() const;
    chartaxes::Key key(const chartaxes::ChartColours &colours) const;

    std::vector<double> values_;
    std::vector<double> average_;
    std::vector<qint64> numbers_;
    QString nothingYet_;
    chartaxes::ChartTexts texts_;
    QString valuesName_;
    QString averageName_;
};

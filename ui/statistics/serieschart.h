// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/shared/chartaxes.h"

#include <QWidget>

#include <vector>

// A figure for every game a player has finished, in the order played, as a
// thin light line, and its moving average as a thick dark line over it. With
// more games than the chart has pixel columns, each column shows its lowest
// and highest figure, so that long histories paint as fast as short ones.
class SeriesChart : public QWidget {
    Q_OBJECT

public:
    // The thin line of the values; the average is in the charts' figure
    // colour.
    static constexpr QColor ValueColour{128, 170, 230};

    explicit SeriesChart(QWidget *parent = nullptr);

    // values[0] is the first game; average has one figure per game too.
    void showSeries(std::vector<double> values, std::vector<double> average);
    const std::vector<double> &values() const { return values_; }
    const std::vector<double> &average() const { return average_; }

    // The word under the middle of the chart, "peli" unless set.
    void setHorizontalTitle(const QString &title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    chartaxes::RoundScale valueScale() const;
    void paintGameNumbers(QPainter &painter, const QRectF &plot) const;

    std::vector<double> values_;
    std::vector<double> average_;
    QString horizontalTitle_ = QStringLiteral("peli");
};

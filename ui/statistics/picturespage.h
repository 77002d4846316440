// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/statistics.h"

#include <QWidget>

#include <array>

class HistogramChart;
class QGridLayout;
class SeriesChart;

// Kuvat: the totals' histogram, the total game by game with its moving
// average, the points given away per decision game by game (the learning
// curve), and the luck game by game. Every figure of a picture is also in a
// table or in the list. Two pictures side by side where the page is wide
// enough for them with their titles whole, one under another where it is
// not.
class PicturesPage : public QWidget {
    Q_OBJECT

public:
    explicit PicturesPage(QWidget *parent = nullptr);

    void showFigures(const history::Statistics &figures);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<int, 4> leastWidths() const;
    void arrange(int columns);

    QGridLayout *grid_;
    int columns_ = 0;
    HistogramChart *histogram_;
    SeriesChart *totals_;
    SeriesChart *learning_;
    SeriesChart *luck_;
};

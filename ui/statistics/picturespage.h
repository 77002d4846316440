// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/statistics.h"

#include <QWidget>

class HistogramChart;
class SeriesChart;

// Kuvat: the totals' histogram, the total game by game with its moving
// average, the points given away per decision game by game (the learning
// curve), and the luck game by game. Every figure of a picture is also in a
// table or in the list.
class PicturesPage : public QWidget {
    Q_OBJECT

public:
    explicit PicturesPage(QWidget *parent = nullptr);

    void showFigures(const history::Statistics &figures);

private:
    HistogramChart *histogram_;
    SeriesChart *totals_;
    SeriesChart *learning_;
    SeriesChart *luck_;
};

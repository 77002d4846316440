// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/practicelog.h"

#include <QWidget>

#include <vector>

class FigureTable;
class SeriesChart;

// Tasokoe: the fixed test's scores, test by test, in a chart with their
// moving average and in a table.
class TestsPage : public QWidget {
    Q_OBJECT

public:
    // How many tests the moving average takes.
    static constexpr int TestsAveraged = 5;

    explicit TestsPage(QWidget *parent = nullptr);

    void showScores(const std::vector<history::TestScore> &scores);

private:
    SeriesChart *testChart_;
    FigureTable *testScores_;
};

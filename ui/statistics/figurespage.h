// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/statistics.h"

#include <QWidget>

#include <map>

class FigureTable;
class QLabel;

// Luvut: the figures of the games counted (games, mean, median, best,
// spread, how often the bonus and a Yatzy came, the points given away per
// decision, and the luck), with the totals' spread as a table.
class FiguresPage : public QWidget {
    Q_OBJECT

public:
    // The figures in their order.
    enum class Figure { Games, Mean, Median, Best, StandardDeviation, BonusRate, YatzyRate, GivenAway, GivenAwayLately, Luck };

    explicit FiguresPage(QWidget *parent = nullptr);

    void showFigures(const history::Statistics &figures);

private:
    void showFigure(Figure figure, const QString &text);

    std::map<Figure, QLabel *> figures_;
    std::map<Figure, QLabel *> titles_;
    FigureTable *histogramFigures_;
};

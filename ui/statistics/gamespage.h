// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/gamekind.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QWidget>

#include <vector>

class PastGamesModel;
class QLabel;
class QPushButton;
class QTableView;
namespace optimal {
struct TotalDistribution;
}

// Pelit: the past games, the latest first, each of which opens its
// analysis, and the export of every game as CSV.
class GamesPage : public QWidget {
    Q_OBJECT

public:
    explicit GamesPage(QWidget *parent = nullptr);

    // Reads the games of the kind again, without the rows given; the error,
    // when they could not be read.
    QSqlError showGames(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut);
    void setOptimalTotals(const optimal::TotalDistribution *totals);
    // The analyses open once the solver's table is ready.
    void allowAnalysis();
    // The game in the list's row: its id and when it ended, as the list
    // says.
    qint64 gameId(int row) const;
    QString endedText(int row) const;
    // What the export is doing, in words; empty when nothing.
    void showExportState(const QString &text);

signals:
    void analysisAsked(int row);
    void exportAsked();

private:
    PastGamesModel *pastGames_;
    QTableView *gameList_;
    QPushButton *analysisButton_;
    QLabel *exportState_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/pastgames.h"
#include "solver/optimalplayer.h"

#include <QSqlError>
#include <QSqlQueryModel>

#include <vector>

// The stored games for the statistics window's list, the latest first: when
// each ended (in local time), its total, the points it gave away in all and
// per decision, its luck, and whether it was assisted. The rows are read
// from the database as the list scrolls to them.
class PastGamesModel : public QSqlQueryModel {
    Q_OBJECT

public:
    using enum history::PastGamesColumn;

    // After the stored columns: how many of the optimal player's games the
    // total beats, once those are at hand.
    static constexpr int StandingColumn = AssistedColumn + 1;

    explicit PastGamesModel(QObject *parent = nullptr);
    void setOptimalTotals(const optimal::TotalDistribution *totals);

    // Reads the games of the kind again from the database, without the rows
    // whose ids are given; the error, when they could not be read.
    QSqlError refresh(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut);
    qint64 gameId(int row) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const optimal::TotalDistribution *optimalTotals_ = nullptr;
};

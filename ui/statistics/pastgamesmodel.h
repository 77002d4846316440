// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/pastgames.h"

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

    explicit PastGamesModel(QObject *parent = nullptr);

    // Reads the games of the kind again from the database, without the rows
    // whose ids are given; the error, when they could not be read.
    QSqlError refresh(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut);
    qint64 gameId(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

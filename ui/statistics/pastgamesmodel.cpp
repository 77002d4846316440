// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgamesmodel.h"

#include "ui/shared/choicedisplay.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

PastGamesModel::PastGamesModel(QObject *parent) : QSqlQueryModel(parent) {}

QSqlError PastGamesModel::refresh(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut)
{
    setQuery(history::pastGamesQuery(kind, leftOut), database);
    const QStringList headers{QStringLiteral("Nro"), QStringLiteral("Päättyi"), QStringLiteral("Loppusumma"), QStringLiteral("Annettu pois"),
                              QStringLiteral("Päätöstä kohden"), QStringLiteral("Tuuri"), QStringLiteral("Avustettu")};
    for (int column = 0; column < headers.size(); ++column)
        setHeaderData(column, Qt::Horizontal, headers.at(column));
    return lastError();
}

qint64 PastGamesModel::gameId(int row) const
{
    return QSqlQueryModel::data(index(row, IdColumn)).toLongLong();
}

QVariant PastGamesModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, Qt::DisplayRole);
    if (role == Qt::TextAlignmentRole)
        return index.column() == EndedColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QSqlQueryModel::data(index, role);
    switch (index.column()) {
    case EndedColumn:
        return QLocale(QLocale::Finnish, QLocale::Finland)
            .toString(QDateTime::fromString(value.toString(), Qt::ISODate).toLocalTime(), QStringLiteral("d.M.yyyy H.mm"));
    case GivenAwayColumn:
    case PerDecisionColumn:
        return value.isNull() ? QStringLiteral("–") : choicedisplay::points(value.toDouble());
    case LuckColumn:
        return value.isNull() ? QStringLiteral("–") : choicedisplay::signedPoints(value.toDouble());
    case AssistedColumn:
        return value.toInt() != 0 ? QStringLiteral("kyllä") : QString();
    default:
        return value;
    }
}

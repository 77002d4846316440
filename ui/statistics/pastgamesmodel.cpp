// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgamesmodel.h"

#include "ui/texts/choicedisplay.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <array>

// Turns the rows of a database query into the texts of the past games' list and adds one computed
// column after the stored ones. refresh runs the query, and data then formats each cell on request
// from the raw value the base class gives. The added column compares a row's total with the
// distribution last given to setOptimalTotals, and shows a dash until there is one.
PastGamesModel::PastGamesModel(QObject *parent) : QSqlQueryModel(parent) {}

QSqlError PastGamesModel::refresh(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut)
{
    // Replaces the earlier query and resets the model. A failure is not thrown but left in
    // lastError, which the caller gets back.
    setQuery(history::pastGamesQuery(kind, leftOut), database);
    return lastError();
}

void PastGamesModel::setOptimalTotals(const optimal::TotalDistribution *totals)
{
    // Only the pointer is kept, so the distribution has to stay alive until another pointer, or
    // null, takes its place.
    optimalTotals_ = totals;
    // An empty list has no last row to name. Rows fetched later need no signal, as they read the
    // new pointer when first shown.
    if (rowCount() > 0)
        emit dataChanged(index(0, StandingColumn), index(rowCount() - 1, StandingColumn), {Qt::DisplayRole});
}

int PastGamesModel::columnCount(const QModelIndex &parent) const
{
    // Counting the extra column here is what makes index() accept StandingColumn. Without a result
    // there are no stored columns, and the count stays 0 rather than leaving the computed column
    // alone.
    const int stored = QSqlQueryModel::columnCount(parent);
    return stored > 0 ? stored + 1 : 0;
}

// The headers are given here rather than set after each query: every header
// set would have the list measure all its rows again.
QVariant PastGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Indexed by column number, so the texts must keep the order of the stored columns, with the
    // computed one last.
    static const std::array<QString, StandingColumn + 1> headers{
        QStringLiteral("Nro"),   QStringLiteral("Päättyi"),   QStringLiteral("Loppusumma"),  QStringLiteral("Annettu pois"),
        QStringLiteral("Päätöstä kohden"), QStringLiteral("Tuuri"), QStringLiteral("Avustettu"), QStringLiteral("Persentiili")};
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QSqlQueryModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return headers.at(static_cast<std::size_t>(section));
    if (role == Qt::ToolTipRole && section == StandingColumn)
        return QStringLiteral("Kuinka monta prosenttia optimaalisen pelaajan peleistä päättyi pienempään loppusummaan");
    return QSqlQueryModel::headerData(section, orientation, role);
}

qint64 PastGamesModel::gameId(int row) const
{
    // Goes past this class's own formatting to the stored value. A row outside the list gives an
    // invalid value and so the id 0.
    return QSqlQueryModel::data(index(row, IdColumn)).toLongLong();
}

QVariant PastGamesModel::data(const QModelIndex &index, int role) const
{
    // Handled before the base class is asked, because the query has no such column.
    if (index.column() == StandingColumn) {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        // The total comes from the same row's stored column, not from this cell.
        const QVariant total = QSqlQueryModel::data(this->index(index.row(), TotalColumn));
        return optimalTotals_ ? choicedisplay::shareBeaten(*optimalTotals_, total.toInt()) : QStringLiteral("–");
    }
    // Read in the display role whatever role was asked for, so the switch below works on the
    // stored value.
    const QVariant value = QSqlQueryModel::data(index, Qt::DisplayRole);
    if (role == Qt::TextAlignmentRole)
        return index.column() == EndedColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QSqlQueryModel::data(index, role);
    switch (index.column()) {
    case EndedColumn:
        // The stored ISO text is turned into local time; the pattern pads the minutes but not the
        // hours, as in "9.05".
        return QLocale(QLocale::Finnish, QLocale::Finland)
            .toString(QDateTime::fromString(value.toString(), Qt::ISODate).toLocalTime(), QStringLiteral("d.M.yyyy H.mm"));
    case GivenAwayColumn:
    case PerDecisionColumn:
        // Null means no figure is stored for the game, which a dash keeps apart from a true 0.
        return value.isNull() ? QStringLiteral("–") : choicedisplay::points(value.toDouble());
    case LuckColumn:
        return value.isNull() ? QStringLiteral("–") : choicedisplay::signedPoints(value.toDouble());
    case AssistedColumn:
        return value.toInt() != 0 ? QStringLiteral("kyllä") : QString();
    default:
        return value;
    }
}

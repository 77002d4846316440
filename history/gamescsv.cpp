// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamescsv.h"

#include "gamecolumns.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace history {

namespace {

QByteArray field(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return QByteArray::number(value.toDouble(), 'g', 12);
    return value.toString().toUtf8();
}

} // namespace

QByteArray gamesCsv(const QSqlDatabase &database)
{
    const QStringList names = columnNames();
    QByteArray csv = names.join(QLatin1Char(',')).toUtf8() + '\n';
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY %2").arg(names.join(QLatin1Char(',')), Column::Id));
    while (query.next()) {
        for (int column = 0; column < names.size(); ++column) {
            if (column > 0)
                csv += ',';
            csv += field(query.value(column));
        }
        csv += '\n';
    }
    return csv;
}

} // namespace history

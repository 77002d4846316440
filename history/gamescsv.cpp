// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamescsv.h"

#include "costtext.h"
#include "gamecolumns.h"
#include "storedcosts.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace history {

namespace {

const QByteArray LineEnd = "\r\n";

QByteArray text(const QVariant &value)
{
    // A NULL, such as the luck of a game not analysed yet, becomes an empty field.
    if (value.isNull())
        return {};
    // Twelve significant digits and a decimal point whatever the locale: 0.1 + 0.2 is written as
    // 0.3.
    if (value.typeId() == QMetaType::Double)
        return QByteArray::number(value.toDouble(), 'g', 12);
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toUtf8();
}

// The costs by category as their text, as the history kept them before it
// stored numbers; any other value as it is.
QByteArray costsField(const QVariant &value)
{
    if (const std::optional<optimal::CostsByCategory> costs = costsFromStored(value))
        return costsText(*costs).toUtf8();
    return text(value);
}

QByteArray record(const QList<QByteArray> &fields)
{
    QList<QByteArray> written;
    // Each field is quoted before the joining, so that the commas put between them stay bare.
    for (const QByteArray &field : fields)
        written << csvField(field);
    return written.join(',') + LineEnd;
}

} // namespace

QByteArray csvField(const QByteArray &text)
{
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    // QByteArray::replace() changes the array it is called on, hence the copy: a"b comes out as
    // "a""b".
    QByteArray quoted = text;
    return '"' + quoted.replace('"', "\"\"") + '"';
}

std::variant<QByteArray, QSqlError> gamesCsv(const QSqlDatabase &database)
{
    QList<QByteArray> headings;
    for (const GameColumn &column : gameColumns())
        headings << column.heading.toUtf8();
    QByteArray csv = record(headings);

    const QStringList names = columnNames();
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The columns are asked for by name, in columnNames()' order, so that each value falls under
    // its own heading.
    if (!query.exec(QStringLiteral("SELECT %1 FROM games ORDER BY %2").arg(names.join(QLatin1Char(',')), Column::Id)))
        return query.lastError();
    while (query.next()) {
        QList<QByteArray> fields;
        for (int column = 0; column < names.size(); ++column)
            fields << (names.at(column) == Column::GivenByCategory ? costsField(query.value(column)) : text(query.value(column)));
        csv += record(fields);
    }
    // next() is false both at the end and on a failure; without this check a reading cut short
    // would pass for the whole history.
    if (query.lastError().isValid())
        return query.lastError();
    return csv;
}

} // namespace history

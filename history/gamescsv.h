// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>

#include <variant>

namespace history {

// Every stored game as CSV (RFC 4180), in UTF-8: one record a game in the
// order played, under a record of the columns' Finnish headings; the same
// columns as the database's, each field as stored. A field with a comma, a
// quote or a line break is quoted, its quotes doubled, and lines end in
// CRLF. Numbers have a decimal point, and times are ISO 8601 in UTC.
//
// The CSV, or the error that stopped the reading: a file with only some of
// the games is never made.
std::variant<QByteArray, QSqlError> gamesCsv(const QSqlDatabase &database);

// One field as RFC 4180 writes it.
QByteArray csvField(const QByteArray &text);

} // namespace history

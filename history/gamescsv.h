// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSqlDatabase>

namespace history {

// Every stored game as CSV, one line a game in the order played, under a
// line of the columns' names: the same columns as the database's, the
// numbers with a decimal point and the time in ISO 8601, UTC. No field can
// hold a comma, a quote or a line break, so none is quoted.
QByteArray gamesCsv(const QSqlDatabase &database);

} // namespace history

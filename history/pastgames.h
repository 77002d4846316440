// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace history {

// The columns of the list of past games, in the query's order.
enum PastGamesColumn { IdColumn, EndedColumn, TotalColumn, GivenAwayColumn, PerDecisionColumn, AssistedColumn };

// The stored games, the latest first: the id, when each ended, its total,
// the points it gave away in all and per decision (null until analysed), and
// whether live advice was on. The rows whose ids are given, which hold no
// game the rules allow, are left out.
QString pastGamesQuery(const std::vector<qint64> &leftOut);

} // namespace history

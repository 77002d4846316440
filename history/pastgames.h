// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace history {

// The columns of the list of past games, in the query's order.
enum PastGamesColumn { IdColumn, EndedColumn, TotalColumn, GivenAwayColumn, PerDecisionColumn, AssistedColumn };

// The stored games, the latest first: the id, when each ended, its total,
// the points it gave away in all and per decision (null until analysed), and
// whether live advice was on.
QString pastGamesQuery();

} // namespace history

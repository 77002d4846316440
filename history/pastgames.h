// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamekind.h"

#include <QString>

#include <vector>

namespace history {

// The columns of the list of past games, in the query's order.
enum PastGamesColumn { IdColumn, EndedColumn, TotalColumn, GivenAwayColumn, PerDecisionColumn, LuckColumn, AssistedColumn };

// The stored games of the kind, the latest first: the id, when each ended,
// its total, the points it gave away in all and per decision and its luck
// (null until analysed), and whether it was assisted. The rows whose ids are given,
// which hold no game the rules allow, are left out.
QString pastGamesQuery(GameKind kind, const std::vector<qint64> &leftOut);

} // namespace history

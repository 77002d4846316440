// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgames.h"

#include "gamecolumns.h"
#include "soundgame.h"
#include "gamekind.h"

#include <QStringList>

namespace history {

// Builds only the SQL text, running nothing; the selected columns must keep the order of
// PastGamesColumn.
QString pastGamesQuery(GameKind kind, const std::vector<qint64> &leftOut)
{
    // Sorted by id, not by end time. SQLite's division gives NULL when the decisions are null or
    // zero, so such a game stays listed without a per-decision figure.
    return QStringLiteral("SELECT %1, %2, %3, %4, %4 / %5, %6, %7 FROM games WHERE %8 AND %9 ORDER BY %1 DESC")
        .arg(Column::Id, Column::EndedAt, Column::Total, Column::GivenAway, Column::Decisions, Column::Luck, Column::Assisted, ofKind(kind), noneOf(leftOut));
}

} // namespace history

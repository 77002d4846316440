// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastgames.h"

#include "gamecolumns.h"

namespace history {

QString pastGamesQuery()
{
    return QStringLiteral("SELECT %1, %2, %3, %4, %4 / %5, %6 FROM games ORDER BY %1 DESC")
        .arg(Column::Id, Column::EndedAt, Column::Total, Column::GivenAway, Column::Decisions, Column::Assisted);
}

} // namespace history

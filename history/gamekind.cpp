// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamekind.h"

#include "gamecolumns.h"

namespace history {

// Gives a condition that can always be joined to others with AND: for all games it is 1, which
// SQLite takes as true.
QString ofKind(GameKind kind)
{
    switch (kind) {
    case GameKind::Unassisted:
        return QStringLiteral("%1 = 0").arg(Column::Assisted);
    case GameKind::Assisted:
        return QStringLiteral("%1 = 1").arg(Column::Assisted);
    case GameKind::All:
        break;
    }
    return QStringLiteral("1");
}

} // namespace history

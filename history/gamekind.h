// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace history {

// The games that the statistics count: those played without advice, which
// the best-results list also counts, those played with it, or all.
enum class GameKind { Unassisted, Assisted, All };

// The condition, in SQL over the games table, that holds for a game of the
// kind; true for all games.
QString ofKind(GameKind kind);

} // namespace history

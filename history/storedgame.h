// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "game/gamerecord.h"
#include "game/sheetrows.h"
#include "gameanalysis.h"

#include <QDateTime>
#include <QVariant>

#include <array>
#include <optional>

class QSqlRecord;

namespace history {

// A finished game as the history keeps it.
struct StoredGame {
    qint64 id = 0; // given by the history when stored
    QDateTime endedAt; // UTC
    int total = 0;
    bool assisted = false; // live advice was on
    // The points given away by the analysis, the decisions it counted, and
    // what the dice gave; none until the game has been analysed.
    std::optional<double> givenAway;
    std::optional<int> decisions;
    std::optional<double> luck;
    std::optional<optimal::CostsByCategory> givenByCategory;
    std::array<int, game::CategoryCount> scores{}; // in the sheet's order
    int bonus = 0;
    game::GameRecord record;

    // The game as it stands at its end.
    static StoredGame of(const game::Game &game, const QDateTime &endedAt);
    void setAnalysis(const GameAnalysis &analysis);

    // What the games table's column holds for this game; null for a figure
    // not worked out yet.
    QVariant value(const QString &column) const;
    // The game from a row of the games table that has every stored column;
    // none when its record cannot be read or does not replay as one whole
    // game.
    static std::optional<StoredGame> fromRecord(const QSqlRecord &row);
};

} // namespace history

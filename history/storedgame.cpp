// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedgame.h"

#include "game/scoresheet.h"

namespace history {

StoredGame StoredGame::of(const game::Game &game, bool assisted, const QDateTime &endedAt)
{
    StoredGame stored;
    stored.endedAt = endedAt.toUTC();
    stored.total = game.total();
    stored.assisted = assisted;
    stored.bonus = game.sheet().bonusReached() ? game::ScoreSheet::BonusScore : 0;
    stored.record = game.record();
    for (const game::Move &move : stored.record) {
        if (const auto *score = std::get_if<game::RecordedScore>(&move))
            stored.scores.at(static_cast<std::size_t>(game::Solver::categoryOf(score->row))) = score->points;
    }
    return stored;
}

} // namespace history

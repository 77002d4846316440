// SPDX-License-Identifier: GPL-3.0-or-later

#include "position.h"

#include "game/sheetrows.h"

#include <stdexcept>

namespace optimal {

Position Position::after(const game::GameRecord &record)
{
    Position position;
    for (const game::Move &move : record)
        position.apply(move);
    return position;
}

// A throw changes only the turn's part of the position; a recording changes the sheet's part and
// ends the turn.
void Position::apply(const game::Move &move)
{
    if (const auto *thrown = std::get_if<game::RecordedThrow>(&move)) {
        ++throwsMade;
        faces = thrown->faces;
        return;
    }
    const auto &score = std::get<game::RecordedScore>(move);
    const std::optional<int> category = game::categoryOf(score.row);
    if (!category)
        throw std::invalid_argument("A recording in a row that is no category.");
    // Category 2 sets bit 2, so 0b001 becomes 0b101.
    filled = static_cast<Solver::Filled>(filled | (1u << *category));
    if (game::isUpper(score.row))
        upper += score.points;
    recordedPoints += score.points;
    // The faces stay as last thrown; they mean nothing until the next throw replaces them.
    throwsMade = 0;
}

} // namespace optimal

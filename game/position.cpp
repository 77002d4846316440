// SPDX-License-Identifier: GPL-3.0-or-later

#include "position.h"

#include "sheetrows.h"

#include <stdexcept>

namespace game {

Position Position::after(const GameRecord &record)
{
    Position position;
    for (const Move &move : record)
        position.apply(move);
    return position;
}

void Position::apply(const Move &move)
{
    if (const auto *thrown = std::get_if<RecordedThrow>(&move)) {
        // A throw changes only the count and the faces; which dice were held leaves no trace in
        // the position.
        ++throwsMade;
        faces = thrown->faces;
        return;
    }
    const auto &score = std::get<RecordedScore>(move);
    const int category = Solver::categoryOf(score.row);
    // Tested before the shift, which is undefined for a negative count. Nothing has been changed
    // yet when this throws.
    if (category < 0)
        throw std::invalid_argument("A recording in a row that is no category.");
    // With category 0 filled, recording category 2 turns 1 into 5.
    filled = static_cast<Solver::Filled>(filled | (1u << category));
    if (isUpper(score.row))
        upper += score.points;
    recordedPoints += score.points;
    throwsMade = 0;
}

} // namespace game

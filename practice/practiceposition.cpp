// SPDX-License-Identifier: GPL-3.0-or-later

#include "practiceposition.h"

#include "game/recordtext.h"
#include "game/replay.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "solver/position.h"

#include <stdexcept>
#include <variant>

namespace practice {

// Turns a position's record text back into a game and weighs answers given there. gameAt() accepts
// only a record that replays by the rules and ends with a throw, so that a decision is pending.
// decide() checks the answer against that game before the solver sees it, and mostToGiveAway()
// gives a bound for the cost.
std::optional<game::Game> gameAt(std::string_view record)
{
    const std::optional<game::GameRecord> moves = game::recordFromText(record);
    if (!moves || moves->empty() || !std::holds_alternative<game::RecordedThrow>(moves->back()))
        return std::nullopt;
    try {
        game::Game game = game::replay(*moves);
        if (game.isOver())
            return std::nullopt;
        return game;
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

optimal::Decision decide(const optimal::Solver &solver, const game::Game &at, const Answer &answer)
{
    const optimal::Position position = optimal::Position::after(at.record());
    if (position.throwsMade == 0)
        throw std::invalid_argument("No throw to decide after.");
    if (!answer.held) {
        if (!at.sheet().canRecord(answer.row))
            throw std::invalid_argument("A recording in a row that cannot take it.");
        return optimal::recordingDecision(solver, position, answer.row);
    }
    // After the last throw only a recording is left.
    if (position.throwsMade >= game::Game::MaxThrows)
        throw std::invalid_argument("A hold after the turn's last throw.");
    return optimal::holdDecision(solver, position, *answer.held);
}

int mostToGiveAway(const game::Game &at)
{
    const game::ScoreSheet &sheet = at.sheet();
    int most = 0;
    bool upperOpen = false;
    for (int category = 0; category < game::CategoryCount; ++category) {
        const int row = game::rowOf(category);
        if (!sheet.canRecord(row))
            continue;
        most += game::ScoreSheet::highestIn(row);
        upperOpen = upperOpen || game::isUpper(row);
    }
    // The bonus can still come only through an open upper row, and is not counted once reached.
    if (upperOpen && !sheet.bonusReached())
        most += game::ScoreSheet::BonusScore;
    return most;
}

} // namespace practice

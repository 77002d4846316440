// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answer.h"
#include "game/game.h"
#include "solver/analysis.h"

#include <optional>
#include <string>
#include <string_view>

namespace practice {

// Where a practice position comes from; the history keeps the number.
enum class Source {
    OwnGame = 1,       // a costly decision of the player's own game
    TypicalPlayer = 2, // a game played by the typical player
    FixedTest = 3,     // the fixed test
};

// One position to decide at: a game as it stood after a throw, and what is
// known of it beyond that.
struct PracticePosition {
    // The game's moves up to the throw to decide after, as a game's record
    // text; this identifies the position.
    std::string record;
    Source source = Source::TypicalPlayer;
    // From the player's own game: the choice made there and what it cost.
    std::optional<Answer> played;
    double costInGame = 0.0;
    // In the fixed test: the best choice, kept with the position.
    std::optional<Answer> best;
};

// The game at the position, replayed from its record: the sheet, the throws
// of the turn, the dice and which of them are held. None when the record is
// not a game the rules allow that ends with a throw of an unfinished turn.
std::optional<game::Game> gameAt(std::string_view record);

// The most that any decision at the position can give away: what the rows
// still open can score at best, with the bonus while it is still to come. A
// decision gives away the difference between two expected totals of what
// is still to score, which is never more.
int mostToGiveAway(const game::Game &at);

// The answer's decision at the game's position, against the best one: the
// same decision the analysis of a game finds. Throws std::invalid_argument
// for an answer that the rules refuse there.
optimal::Decision decide(const optimal::Solver &solver, const game::Game &at, const Answer &answer);

} // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

namespace game {

Game::Game()
{
    // The flags start as false, which would hold every die; the first throw must roll all five.
    free_.fill(true);
}

Game::Throw Game::throwDice(FaceSource &faces)
{
    // Kept in a variable because startNew empties the sheet, after which isOver() is false.
    const bool newGame = isOver();
    if (newGame)
        startNew();
    if (throwsMade_ == MaxThrows)
        return Throw::Refused;

    // The throw counts from its start: a source of faces that fails halfway
    // leaves it counted, with the dice rolled so far.
    ++throwsMade_;
    recordingLocked_ = false;
    RecordedThrow recorded;
    for (int die = 1; die <= DiceCount; ++die) {
        // Noted before the third throw's fill(false) below, so the record shows the holds the
        // throw was made with.
        recorded.held[die] = !free_[die];
        if (free_[die])
            faces_[die] = faces.nextFace();
    }
    recorded.faces = faces_;
    record_.push_back(recorded);
    if (throwsMade_ == MaxThrows)
        free_.fill(false);
    return newGame ? Throw::ThrownNewGame : Throw::Thrown;
}

bool Game::toggle(int die)
{
    if (!canToggle())
        return false;
    free_[die] = !free_[die];
    return true;
}

Game::Recording Game::recordIn(int row)
{
    if (recordingLocked_ || !sheet_.canRecord(row))
        return {};
    // Read before the score is written, so that the flag is true only for the recording that lifts
    // the upper sum to the bonus, not for later ones.
    const bool bonusBefore = sheet_.bonusReached();
    const int points = sheet_.record(row, faces_);
    record_.push_back(RecordedScore{row, points});
    endTurn();
    return {true, !bonusBefore && sheet_.bonusReached(), isOver()};
}

void Game::startNew()
{
    sheet_.clearScores();
    record_.clear();
    assisted_ = false;
    endTurn();
}

void Game::markAssisted()
{
    if (!isOver())
        assisted_ = true;
}

void Game::endTurn()
{
    // The faces stay on the dice after a turn, so this lock is what stops them from being recorded
    // a second time before the next throw.
    recordingLocked_ = true;
    free_.fill(true);
    throwsMade_ = 0;
}

PerDie<bool> Game::heldDice() const
{
    PerDie<bool> held;
    for (int die = 1; die <= DiceCount; ++die)
        held[die] = !free_[die];
    return held;
}

} // namespace game

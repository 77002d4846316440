// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"
#include "facesource.h"
#include "gamerecord.h"
#include "scoresheet.h"

namespace game {

// One game as the player plays it: five dice thrown up to three times a turn,
// held or freed between throws, and each turn's throw recorded in one empty
// category of the score sheet. The operations are the player's; each refuses
// what the rules refuse and says what changed.
class Game {
public:
    static constexpr int MaxThrows = 3;

    Game();

    enum class Throw {
        Refused,        // the turn has no throw left
        Thrown,         // the free dice were rolled
        ThrownNewGame,  // the sheet was complete: a new game began with this throw
    };
    // Rolls every free die. After the third throw of a turn every die is held.
    Throw throwDice(FaceSource &faces);

    // Holds a free die or frees a held one, once the turn has thrown; false
    // before that.
    bool toggle(int die);

    struct Recording {
        bool recorded = false;     // false: refused, nothing changed
        bool bonusReached = false; // the upper sum reached the bonus now
        bool gameOver = false;     // every category holds a score
    };
    // Records the turn's throw in the row: only once per turn, after a throw,
    // and only in an empty category. The turn then ends: recording locks,
    // every die is freed and the throw count returns to 0.
    Recording recordIn(int row);

    // Clears the sheet and ends the turn; the dice keep their faces. The new
    // game is not assisted.
    void startNew();

    // Marks the game as played with live advice: an assisted game is not
    // offered to the best-results list. A game that is over has been offered
    // already and stays as it was.
    void markAssisted();
    bool isAssisted() const { return assisted_; }

    int throwsMade() const { return throwsMade_; }
    bool recordingLocked() const { return recordingLocked_; }
    // The faces of the dice; 0 before the first throw of the first game.
    const Faces &faces() const { return faces_; }
    bool isFree(int die) const { return free_[die]; }
    // The dice held now: those that the next throw leaves as they are.
    PerDie<bool> heldDice() const;
    bool canToggle() const { return throwsMade_ > 0; }
    const ScoreSheet &sheet() const { return sheet_; }
    int total() const { return sheet_.total(); }
    bool isOver() const { return sheet_.isComplete(); }
    // The moves of this game so far.
    const GameRecord &record() const { return record_; }

private:
    void endTurn();

    int throwsMade_ = 0;          // HeittoKerta
    bool recordingLocked_ = true; // Kirjattu
    Faces faces_;                 // Nopat
    PerDie<bool> free_;           // Heitettavat: true rolls with the next throw
    ScoreSheet sheet_;
    GameRecord record_;
    bool assisted_ = false;
};

} // namespace game

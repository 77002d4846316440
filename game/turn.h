#pragma once

#include "dice.h"
#include "facesource.h"

namespace game {

// The dice and the throws of one turn: at most three throws, dice held or
// freed between them, and the lock that keeps a throw from being recorded
// twice.
struct Turn {
    static constexpr int MaxThrows = 3;

    int HeittoKerta = 0;        // throws made in this turn, 0 to 3
    bool Kirjattu = false;      // true: recording is locked
    Faces Nopat;                // faces; 0 until the first throw of the run
    PerDie<bool> Heitettavat;   // true: free, rolled by the next throw

    // Counts a new throw and opens recording; false when no throw is left.
    bool startThrow();
    bool isFree(int die) const { return Heitettavat[die]; }
    // Rolls one die from the source.
    void roll(int die, FaceSource &faces);
    bool isLastThrow() const { return HeittoKerta == MaxThrows; }

    // Dice can be held or freed only once the turn has thrown.
    bool canToggle() const { return HeittoKerta > 0 && HeittoKerta <= MaxThrows; }
    void toggle(int die) { Heitettavat[die] = !Heitettavat[die]; }
    void setAll(bool free) { Heitettavat.fill(free); }
};

} // namespace game

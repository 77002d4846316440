// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practiceposition.h"
#include "repetition.h"
#include "typicalplayer.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace practice {

// Which position the practice shows next: first a position answered before
// that is due again, the one due longest; then the costliest decision of
// the player's own games not practised yet; and where there are none left,
// a position from the typical player's games.
class PracticeQueue {
public:
    // The player's own positions, the costliest first; the seed is the
    // typical player's.
    PracticeQueue(std::vector<PracticePosition> own, std::uint32_t seed);

    Repetition &repetition() { return repetition_; }
    const Repetition &repetition() const { return repetition_; }

    PracticePosition next(const optimal::Solver &solver);
    // The own positions again, as games have been played meanwhile.
    void setOwn(std::vector<PracticePosition> own) { own_ = std::move(own); }
    // The own positions not practised yet.
    int ownLeft() const;

private:
    PracticePosition known(const std::string &record) const;

    std::vector<PracticePosition> own_;
    Repetition repetition_;
    TypicalPlayer typical_;
};

} // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysisview.h"
#include "game/game.h"
#include "play/targetadvice.h"

#include <optional>

// The target's chances along a game, for its analysis, while the target is
// on and its table asked for: worked out again only when the game, the
// target or the game's states known have changed, since the table's
// progress tells far more often than that.
class TargetAlong {
public:
    explicit TargetAlong(const play::TargetAdvice &target) : target_(target) {}

    // None while the target is off or its table not asked for.
    const AnalysisView::TargetAlongGame *of(const game::GameRecord &record);
    // Whether the chances along the game differ from those last given.
    bool changed(const game::GameRecord &record) const;

private:
    struct Key {
        game::GameRecord record;
        int total = 0;
        int unknownTurns = 0;
        bool operator==(const Key &) const = default;
    };
    Key keyOf(const game::GameRecord &record) const;
    const optimal::TargetTable *table() const;

    const play::TargetAdvice &target_;
    std::optional<Key> key_;
    AnalysisView::TargetAlongGame along_;
};

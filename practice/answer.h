// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"

#include <optional>
#include <string>
#include <string_view>

namespace practice {

// The player's decision at a practice position: the dice held before the
// next throw, or the sheet's row the throw is recorded in.
struct Answer {
    std::optional<game::PerDie<bool>> held; // a hold
    int row = -1;                           // a recording

    static Answer hold(const game::PerDie<bool> &held) { return {held, -1}; }
    static Answer record(int row) { return {std::nullopt, row}; }

    // As the history keeps it: 'h' and a 1 or 0 for each die from the
    // left, held or not ("h01100"), or 'r' and the row ("r7").
    std::string text() const;
    // The answer that the text holds; none when it holds none.
    static std::optional<Answer> fromText(std::string_view text);

    bool operator==(const Answer &) const = default;
};

} // namespace practice

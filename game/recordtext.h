// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamerecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A game's record as text, as the history keeps it: the moves in order,
// separated by single spaces. A throw is the five dice's faces from the left,
// each die held before the throw followed by '*': "12346", "1*2*566". A
// recording is 'r' and the sheet's row: "r5", "r16".
std::string recordText(const GameRecord &record);

// The record that the text holds; nothing when the text is not a record the
// rules allow.
std::optional<GameRecord> recordFromText(std::string_view text);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordtext.h"

#include "replay.h"
#include "sheetrows.h"

#include <charconv>
#include <stdexcept>

namespace game {

namespace {

std::string throwText(const RecordedThrow &thrown)
{
    std::string text;
    for (int die = 1; die <= DiceCount; ++die) {
        // A face is a single digit, so the dice need no separator between them.
        text += static_cast<char>('0' + thrown.faces[die]);
        if (thrown.held[die])
            text += '*';
    }
    return text;
}

std::optional<RecordedThrow> throwFrom(std::string_view text)
{
    RecordedThrow thrown;
    int die = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int face = text[at] - '0';
        // The die is counted only once the character is a face, and a sixth is refused before it
        // could index past the last die. A '*' at the start or after another '*' lands here and is
        // refused as no face.
        if (!isFace(face) || ++die > DiceCount)
            return std::nullopt;
        thrown.faces[die] = face;
        if (at + 1 < text.size() && text[at + 1] == '*') {
            thrown.held[die] = true;
            // Steps over the star just used. "1*2*566" gives the faces 1, 2, 5, 6, 6 with the
            // first two dice held.
            ++at;
        }
    }
    // Too few dice; too many have been refused in the loop.
    if (die != DiceCount)
        return std::nullopt;
    return thrown;
}

// The points come from the faces of the turn's last throw.
std::optional<RecordedScore> scoreFrom(std::string_view text, const GameRecord &before)
{
    int row = -1;
    // Starts after the 'r', which the caller has checked. The number must reach the end of the
    // text, so "r5x" is refused, and so is "r" alone.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), row);
    if (error != std::errc() || end != text.data() + text.size() || !isCategory(row) || before.empty())
        return std::nullopt;
    // A recording must directly follow a throw, so two recordings in a row are refused.
    const auto *last = std::get_if<RecordedThrow>(&before.back());
    if (!last)
        return std::nullopt;
    return RecordedScore{row, sheetRow(row).score(last->faces)};
}

} // namespace

std::string recordText(const GameRecord &record)
{
    std::string text;
    for (const Move &move : record) {
        if (!text.empty())
            text += ' ';
        if (const auto *thrown = std::get_if<RecordedThrow>(&move))
            text += throwText(*thrown);
        else
            text += 'r' + std::to_string(std::get<RecordedScore>(move).row);
    }
    return text;
}

std::optional<GameRecord> recordFromText(std::string_view text)
{
    GameRecord record;
    // Empty text skips the loop and gives an empty record.
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view move = text.substr(0, space);
        // When no space is left, this was the last move and the text becomes empty, which ends the
        // loop.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // A leading space or two spaces together leave an empty move. Refusing it here also keeps
        // front() below valid.
        if (move.empty())
            return std::nullopt;
        if (move.front() == 'r') {
            const auto score = scoreFrom(move, record);
            if (!score)
                return std::nullopt;
            // Moves are added as they are read because scoreFrom looks at the last one for the
            // faces to score.
            record.push_back(*score);
        } else if (const auto thrown = throwFrom(move)) {
            record.push_back(*thrown);
        } else {
            return std::nullopt;
        }
    }
    // Reading has checked the form of the moves only. Playing them finds what the rules forbid,
    // such as a fourth throw in a turn or a second score in one row. The replayed game itself is
    // not needed.
    try {
        replay(record);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
    return record;
}

} // namespace game

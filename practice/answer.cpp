// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer.h"

#include "game/sheetrows.h"

#include <charconv>

namespace practice {

// Turns an answer into its short text and back. An answer made by hold(), or by record() with a
// row the game knows, comes back equal from fromText().
std::string Answer::text() const
{
    std::string text(1, held ? 'h' : 'r');
    if (!held)
        return text.append(std::to_string(row));
    for (int die = 1; die <= game::DiceCount; ++die)
        text += (*held)[die] ? '1' : '0';
    return text;
}

std::optional<Answer> Answer::fromText(std::string_view text)
{
    if (text.size() == 1 + game::DiceCount && text.front() == 'h') {
        game::PerDie<bool> held;
        for (int die = 1; die <= game::DiceCount; ++die) {
            const char mark = text[static_cast<std::size_t>(die)];
            if (mark != '0' && mark != '1')
                return std::nullopt;
            held[die] = mark == '1';
        }
        return hold(held);
    }
    // A zero before further digits is refused: "r0" passes here, "r07" does not.
    if (text.size() < 2 || text.front() != 'r' || (text.size() > 2 && text[1] == '0'))
        return std::nullopt;
    int row = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), row);
    // The number must reach the end of the text: "r7x" parses as 7 but stops at the x, so it gives
    // none.
    if (error != std::errc() || end != text.data() + text.size() || !game::categoryOf(row))
        return std::nullopt;
    return record(row);
}

} // namespace practice

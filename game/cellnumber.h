// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reads a cell's text as a signed 32-bit number: leading spaces, then either
// an optional sign and decimal digits, or "$" and hexadecimal digits, up to
// the end of the text. Anything else, or a value out of range, gives nothing.
std::optional<std::int32_t> cellNumber(std::string_view text);

// A score cell as a number: empty, or text that is not a number, counts 0.
std::int32_t cellValue(std::string_view text);

// A number as a cell writes it: plain decimal, "-" when negative.
std::string cellText(std::int32_t number);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellnumber.h"

#include <cstdint>
#include <limits>

namespace game {

namespace {

// Held in 64 bits so that adding 1 for the negative limit does not overflow.
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

std::optional<int> digitValue(char c, int base)
{
    // 16 is below neither base in use, so a character that is no digit fails the test below, just
    // as 'a' (10) does in base 10.
    int value = 16;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    if (value >= base)
        return std::nullopt;
    return value;
}

// Digits up to the end of the text, at most `limit` in value.
std::optional<std::int64_t> readDigits(std::string_view digits, int base, std::int64_t limit)
{
    // Refuses a sign or "$" with nothing after it.
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        const auto digit = digitValue(c, base);
        if (!digit)
            return std::nullopt;
        value = value * base + *digit;
        // Testing after each digit keeps the value small enough that the next multiplication
        // cannot overflow 64 bits, however long the text is.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> cellNumber(std::string_view text)
{
    // Only spaces are skipped; a tab stays and is refused as a digit. Empty text ends here too, so
    // front() below has a character to read.
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    if (text.front() == '$') {
        // Hexadecimal takes no sign and does not wrap: "$7FFFFFFF" is the largest value, and
        // "$FFFFFFFF" gives nothing rather than -1.
        const auto value = readDigits(text.substr(1), 16, Int32Max);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    // The negative range reaches one further: "-2147483648" is read, "2147483648" is refused.
    const auto value = readDigits(text, 10, negative ? Int32Max + 1 : Int32Max);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -*value : *value);
}

std::int32_t cellValue(std::string_view text)
{
    if (text.empty())
        return 0;
    return cellNumber(text).value_or(0);
}

std::string cellText(std::int32_t number)
{
    return std::to_string(number);
}

} // namespace game

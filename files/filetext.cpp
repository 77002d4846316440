// SPDX-License-Identifier: GPL-3.0-or-later

#include "filetext.h"

#include <array>
#include <cstdint>

namespace files {

namespace {

// The characters of Windows-1252 from 0x80 to 0x9F; the five bytes that it
// leaves undefined stand for the control characters of the same number.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one, two or three bytes and has no four-byte form, so c must stay below 0x10000. The
// callers keep to that: they pass a byte's own value or an entry of Windows1252High, whose largest
// is 0x2122.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The euro sign 0x20AC, for example, gives 0xE2, 0x82, 0xAC: the top four bits, then two
        // groups of six.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes
// there are not one.
std::size_t sequenceLength(std::string_view bytes, std::size_t at)
{
    // Plain char may be signed, and then a byte such as 0xE2 would be negative and pass for ASCII
    // in the comparison below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, so
    // the check at the end rejects them as an overlong form.
    char32_t lowest = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused without reading past it.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < lowest || c > 0x10FFFF || surrogate)
        return 0;
    return length;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string utf8FromFileText(std::string_view bytes)
{
    // The choice is made once for the whole text: a single invalid byte makes all of it
    // Windows-1252, and then even a valid pair such as C3 A9 comes out as two characters.
    if (isValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto code = static_cast<std::uint8_t>(byte);
        // From 0xA0 up, Windows-1252 and Unicode share their numbers, so only the 32 bytes in this
        // range need the table.
        if (code >= 0x80 && code < 0xA0)
            appendUtf8(text, Windows1252High[code - 0x80]);
        else
            appendUtf8(text, code);
    }
    return text;
}

} // namespace files

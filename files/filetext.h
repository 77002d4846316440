// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace files {

// Text read from a file written on this system (UTF-8) or on a system with an
// 8-bit Western code page (Windows-1252): bytes that are valid UTF-8 are taken
// as UTF-8, anything else as Windows-1252. The result is UTF-8.
std::string utf8FromFileText(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);

} // namespace files

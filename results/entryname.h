// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace results {

// Every name in the list is stored at this width.
inline constexpr int NameWidth = 25;

// A typed name as the list stores it: cut or filled with spaces to the fixed
// width. Line breaks and other control characters become spaces, so a name
// is always one line of plain text.
QString entryName(const QString &typed);

} // namespace results

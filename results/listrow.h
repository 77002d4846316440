// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace results {

// One row of the best-results list: a name and a result, both as text. The
// result is normally a whole number, but the list keeps whatever it was given.
struct ListRow {
    std::string name;
    std::string result;

    bool operator==(const ListRow &) const = default;
};

// A row as the file keeps it: the name, ";" and the result. The value is split
// at its last ";", so a name may hold ";" itself; a value with no ";" is all
// result and no name.
ListRow splitListValue(std::string_view value);
std::string joinListValue(const ListRow &row);

} // namespace results

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listrow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace results {

// A result that entered the list in this run: the name as the list stores it,
// and the total.
struct Entry {
    std::string name;
    std::int32_t total = 0;
};

// The hundred best results, best first. The order holds only because every
// entry is inserted at its place: the list as loaded is neither sorted nor
// checked, and a result that is not a number counts as 0 where results are
// compared.
class BestResults {
public:
    static constexpr int Places = 100;

    const ListRow &row(int place) const;
    void setRow(int place, ListRow row);

    // The place that a total would take: the first whose result is lower.
    std::optional<int> placeFor(std::int32_t total) const;
    // Puts the row at its place; the rows from there down move one place
    // lower, and the last one drops out.
    void insert(int place, ListRow row);
    // Inserts the entry at the place of its total; nothing when no result is
    // lower.
    void enter(const Entry &entry);
    // The total minus the best result; 0 when the best result is not a
    // number or the difference is out of the signed 32-bit range.
    std::int32_t differenceToBest(std::int32_t total) const;

private:
    std::array<ListRow, Places> rows_;
};

// The first row shown under the header when the list marks a place: five
// rows above it stay in view.
int topRowFor(int place);

} // namespace results

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class RowKind {
    Upper,    // ones to sixes
    UpperSum, // computed: the sum of the upper rows
    Bonus,    // computed: 50 once the upper sum reaches 63
    Lower,    // pair to Yatzy
    Total,    // computed: the grand total
};

using ScoreRule = int (*)(const Faces &);

// One row of the score sheet: its label, what it holds and, for a category,
// how a throw scores in it, its index among the categories and its column in
// the history's database.
struct SheetRow {
    std::string_view label;
    RowKind kind;
    ScoreRule score = nullptr;     // none for the computed rows
    std::optional<int> category{}; // 0 to 14 in the sheet's order
    std::string_view column{};     // the games table's column of its points
};

inline constexpr int RowCount = 18;
inline constexpr int CategoryCount = 15;

// The score sheet from top to bottom; everything that needs a row reads it
// from here.
extern const std::array<SheetRow, RowCount> sheetRows;

namespace Row {
inline constexpr int UpperSum = 6;
inline constexpr int Bonus = 7;
inline constexpr int Yatzy = 16;
inline constexpr int Total = 17;
} // namespace Row

const SheetRow &sheetRow(int row);
bool isCategory(int row);
bool isUpper(int row);
// The sheet's row of a category, 0 to 14 in the sheet's order, and the
// category of a row; none for a row that is no category.
int rowOf(int category);
std::optional<int> categoryOf(int row);
// The face that an upper row counts: 1 for ones, ..., 6 for sixes.
int upperFace(int row);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetrows.h"

#include "scoring.h"

#include <stdexcept>

namespace game {

namespace {

// Binds the face at compile time, since scoreFace takes two arguments and a ScoreRule pointer only
// the throw.
template <int Face>
int scoreUpper(const Faces &faces)
{
    return scoreFace(faces, Face);
}

} // namespace

// The order is fixed: the Row constants and upperFace count on these positions. The two computed
// rows after the sixes put each lower category two rows below its index, so that pair, category 6,
// is row 8.
const std::array<SheetRow, RowCount> sheetRows = {{
    {"Ykköset", RowKind::Upper, scoreUpper<1>, 0, "ones"},
    {"Kakkoset", RowKind::Upper, scoreUpper<2>, 1, "twos"},
    {"Kolmoset", RowKind::Upper, scoreUpper<3>, 2, "threes"},
    {"Neloset", RowKind::Upper, scoreUpper<4>, 3, "fours"},
    {"Viitoset", RowKind::Upper, scoreUpper<5>, 4, "fives"},
    {"Kuutoset", RowKind::Upper, scoreUpper<6>, 5, "sixes"},
    {"SUMMA", RowKind::UpperSum},
    {"BONUS", RowKind::Bonus},
    {"Pari", RowKind::Lower, scorePair, 6, "pair"},
    {"Kaksi paria", RowKind::Lower, scoreTwoPairs, 7, "two_pairs"},
    {"Kolme samaa", RowKind::Lower, scoreThreeOfAKind, 8, "three_of_a_kind"},
    {"Neljä samaa", RowKind::Lower, scoreFourOfAKind, 9, "four_of_a_kind"},
    {"Pieni suora", RowKind::Lower, scoreSmallStraight, 10, "small_straight"},
    {"Iso suora", RowKind::Lower, scoreLargeStraight, 11, "large_straight"},
    {"Täyskäsi", RowKind::Lower, scoreFullHouse, 12, "full_house"},
    {"Sattuma", RowKind::Lower, scoreChance, 13, "chance"},
    {"Yatzy", RowKind::Lower, scoreYatzy, 14, "yatzy"},
    {"YHTEENSÄ", RowKind::Total},
}};

// A row outside 0 to 17 throws std::out_of_range; a negative one turns into a huge index and
// throws too.
const SheetRow &sheetRow(int row)
{
    return sheetRows.at(static_cast<std::size_t>(row));
}

bool isCategory(int row)
{
    return sheetRow(row).score != nullptr;
}

bool isUpper(int row)
{
    return sheetRow(row).kind == RowKind::Upper;
}

int rowOf(int category)
{
    for (int row = 0; row < RowCount; ++row) {
        // A computed row's empty category equals no number, so the search passes over it.
        if (sheetRow(row).category == category)
            return row;
    }
    throw std::out_of_range("No such category.");
}

std::optional<int> categoryOf(int row)
{
    // Checked here because sheetRow would throw, while this function answers none.
    if (row < 0 || row >= RowCount)
        return std::nullopt;
    return sheetRow(row).category;
}

// Holds only for rows 0 to 5, which the caller must see to.
int upperFace(int row)
{
    return row + 1;
}

} // namespace game

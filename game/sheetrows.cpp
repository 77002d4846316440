// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetrows.h"

#include "scoring.h"

namespace game {

namespace {

template <int Face>
int scoreUpper(const Faces &faces)
{
    return scoreFace(faces, Face);
}

} // namespace

const std::array<SheetRow, RowCount> sheetRows = {{
    {"Ykköset", RowKind::Upper, scoreUpper<1>},
    {"Kakkoset", RowKind::Upper, scoreUpper<2>},
    {"Kolmoset", RowKind::Upper, scoreUpper<3>},
    {"Neloset", RowKind::Upper, scoreUpper<4>},
    {"Viitoset", RowKind::Upper, scoreUpper<5>},
    {"Kuutoset", RowKind::Upper, scoreUpper<6>},
    {"SUMMA", RowKind::UpperSum, nullptr},
    {"BONUS", RowKind::Bonus, nullptr},
    {"Pari", RowKind::Lower, scorePair},
    {"Kaksi paria", RowKind::Lower, scoreTwoPairs},
    {"Kolme samaa", RowKind::Lower, scoreThreeOfAKind},
    {"Neljä samaa", RowKind::Lower, scoreFourOfAKind},
    {"Pieni suora", RowKind::Lower, scoreSmallStraight},
    {"Iso suora", RowKind::Lower, scoreLargeStraight},
    {"Täyskäsi", RowKind::Lower, scoreFullHouse},
    {"Sattuma", RowKind::Lower, scoreChance},
    {"Yatzy", RowKind::Lower, scoreYatzy},
    {"YHTEENSÄ", RowKind::Total, nullptr},
}};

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

int upperFace(int row)
{
    return row + 1;
}

} // namespace game

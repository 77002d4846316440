// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace optimal {

// The solver works out many states at once, one lane for each value of the
// upper points. In the table's floats the lanes go eight at a time through
// the processor's vector instructions, as the compiler's vector type; a
// double, for one state at a time, goes alone.
//
// The compiler does not make vector instructions of a choice between figures
// by itself, lane by lane, so the choices here are written for the pack.
inline constexpr std::size_t PackLanes = 8;
using FloatPack = float __attribute__((vector_size(PackLanes * sizeof(float))));

template <typename Number>
using LanePack = std::conditional_t<std::is_same_v<Number, float>, FloatPack, Number>;

template <typename Number>
inline constexpr std::size_t lanesInPack = sizeof(LanePack<Number>) / sizeof(Number);

// Copied, not cast, as a row's lanes need not be aligned for a pack.
template <typename Number>
void loadPack(LanePack<Number> &pack, const Number *lanes)
{
    std::memcpy(&pack, lanes, sizeof pack);
}

template <typename Number>
void storePack(Number *lanes, const LanePack<Number> &pack)
{
    std::memcpy(lanes, &pack, sizeof pack);
}

// What the solver follows of a choice, for a pack of lanes: the points still
// to come relative to a baseline, and, following the risk, their mean square
// (with the variance to come added) and the bonus chance. A row of the
// solver's scratch holds each figure's lanes in turn, a row of lanes apart.
template <typename Number, bool Risk>
struct LaneFigures {
    using Pack = LanePack<Number>;
    Pack value;
    Pack meanSquare;
    Pack bonusChance;

    static LaneFigures at(const Number *row, std::size_t lanes)
    {
        LaneFigures figures{};
        loadPack(figures.value, row);
        if constexpr (Risk) {
            loadPack(figures.meanSquare, row + lanes);
            loadPack(figures.bonusChance, row + 2 * lanes);
        }
        return figures;
    }

    // The row's figures with points recorded on top of its value.
    static LaneFigures recorded(Number points, const Number *row, std::size_t lanes)
    {
        LaneFigures figures = at(row, lanes);
        const Pack rest = figures.value;
        figures.value = points + rest;
        if constexpr (Risk)
            figures.meanSquare += points * (points + Number(2) * rest);
        return figures;
    }

    void storeAt(Number *row, std::size_t lanes) const
    {
        storePack(row, value);
        if constexpr (Risk) {
            storePack(row + lanes, meanSquare);
            storePack(row + 2 * lanes, bonusChance);
        }
    }

    // Takes the other's figures in each lane where its value is higher.
    void takeBetter(const LaneFigures &other)
    {
        const auto better = other.value > value;
        value = better ? other.value : value;
        if constexpr (Risk) {
            meanSquare = better ? other.meanSquare : meanSquare;
            bonusChance = better ? other.bonusChance : bonusChance;
        }
    }
};

} // namespace optimal

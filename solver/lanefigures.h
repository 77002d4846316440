// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace optimal {

// The solver works out many states at once, one lane for each value of the
// upper points. In the table's floats the lanes go eight at a time, a pack,
// through the processor's vector instructions; a double, for one state at a
// time, goes alone.
inline constexpr std::size_t PackLanes = 8;

template <typename Number>
inline constexpr std::size_t lanesInPack = std::is_same_v<Number, float> ? PackLanes : 1;

template <typename Number, std::size_t Bytes>
struct VectorOf {
    using Type [[gnu::vector_size(Bytes)]] = Number;
};

// The lanes that one of the processor's vector registers holds, as the
// compiler's vector type (registerBytes, processorpath.h). The compiler works
// the arithmetic of a wider one out a register at a time, but its
// comparisons and choices one number at a time, and keeps it in memory
// between the steps: so on the x86-64 baseline a pack is held in two
// registers, each worked out as one.
template <typename Number, std::size_t RegisterBytes>
using RegisterLanes = std::conditional_t<lanesInPack<Number> == 1, Number, typename VectorOf<Number, RegisterBytes>::Type>;

// Copied, not cast, as a row's lanes need not be aligned for a register.
template <typename Lanes, typename Number>
void loadLanes(Lanes &lanes, const Number *row)
{
    std::memcpy(&lanes, row, sizeof lanes);
}

template <typename Lanes, typename Number>
void storeLanes(Number *row, const Lanes &lanes)
{
    std::memcpy(row, &lanes, sizeof lanes);
}

// The mean of six rows, lane by lane, up to the end: divided by six in the
// first lanes, multiplied by a sixth in the rest.
template <std::size_t RegisterBytes, typename Number>
void meanOfSix(Number *mean, const std::array<const Number *, 6> &rows, std::size_t divided, std::size_t end)
{
    using Lanes = RegisterLanes<Number, RegisterBytes>;
    for (std::size_t lane = 0; lane < end; lane += sizeof(Lanes) / sizeof(Number)) {
        Lanes sum;
        loadLanes(sum, rows[0] + lane);
        for (std::size_t row = 1; row < rows.size(); ++row) {
            Lanes more;
            loadLanes(more, rows[row] + lane);
            sum += more;
        }
        if (lane < divided)
            storeLanes(mean + lane, sum / Number(6));
        else
            storeLanes(mean + lane, sum * (Number(1) / Number(6)));
    }
}

// What the solver follows of a choice, for the lanes of one register: the
// points still to come relative to a baseline, and, following the risk,
// their mean square (with the variance to come added) and the bonus chance.
// A row of the solver's scratch holds each figure's lanes in turn, a row of
// lanes apart.
template <typename Number, bool Risk, std::size_t RegisterBytes>
struct RegisterFigures {
    using Lanes = RegisterLanes<Number, RegisterBytes>;
    Lanes value;
    Lanes meanSquare;
    Lanes bonusChance;

    static RegisterFigures at(const Number *row, std::size_t lanes)
    {
        RegisterFigures figures{};
        loadLanes(figures.value, row);
        if constexpr (Risk) {
            loadLanes(figures.meanSquare, row + lanes);
            loadLanes(figures.bonusChance, row + 2 * lanes);
        }
        return figures;
    }

    // The row's figures with points recorded on top of its value.
    static RegisterFigures recorded(Number points, const Number *row, std::size_t lanes)
    {
        RegisterFigures figures = at(row, lanes);
        const Lanes rest = figures.value;
        figures.value = points + rest;
        if constexpr (Risk)
            figures.meanSquare += points * (points + Number(2) * rest);
        return figures;
    }

    void storeAt(Number *row, std::size_t lanes) const
    {
        storeLanes(row, value);
        if constexpr (Risk) {
            storeLanes(row + lanes, meanSquare);
            storeLanes(row + 2 * lanes, bonusChance);
        }
    }

    // Takes the other's figures in each lane where its value is higher. The
    // value takes the larger of the two, which the compiler makes a single
    // instruction of only while its comparison chooses nothing else: so the
    // other figures are chosen by a comparison of their own, the same but
    // for a value that is not a number, which the solver never has.
    void takeBetter(const RegisterFigures &other)
    {
        if constexpr (Risk) {
            const auto better = !(other.value <= value);
            meanSquare = better ? other.meanSquare : meanSquare;
            bonusChance = better ? other.bonusChance : bonusChance;
        }
        value = other.value > value ? other.value : value;
    }
};

// The figures of a pack of lanes, in as many registers as it takes.
template <typename Number, bool Risk, std::size_t RegisterBytes = sizeof(Number)>
struct LaneFigures {
    using Part = RegisterFigures<Number, Risk, RegisterBytes>;
    static constexpr std::size_t PartLanes = sizeof(typename Part::Lanes) / sizeof(Number);
    static_assert(lanesInPack<Number> % PartLanes == 0, "A pack fills whole registers.");
    std::array<Part, lanesInPack<Number> / PartLanes> parts;

    static LaneFigures at(const Number *row, std::size_t lanes)
    {
        LaneFigures figures;
        for (std::size_t part = 0; part < figures.parts.size(); ++part)
            figures.parts[part] = Part::at(row + part * PartLanes, lanes);
        return figures;
    }

    static LaneFigures recorded(Number points, const Number *row, std::size_t lanes)
    {
        LaneFigures figures;
        for (std::size_t part = 0; part < figures.parts.size(); ++part)
            figures.parts[part] = Part::recorded(points, row + part * PartLanes, lanes);
        return figures;
    }

    void storeAt(Number *row, std::size_t lanes) const
    {
        for (std::size_t part = 0; part < parts.size(); ++part)
            parts[part].storeAt(row + part * PartLanes, lanes);
    }

    void takeBetter(const LaneFigures &other)
    {
        for (std::size_t part = 0; part < parts.size(); ++part)
            parts[part].takeBetter(other.parts[part]);
    }
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sheetrows.h"
#include "solver/solver.h"

#include <initializer_list>

// States between turns for the solvers' tests.
namespace solverstates {

constexpr optimal::Solver::Filled AllFilled = (1u << game::CategoryCount) - 1;

// Every category filled but these, by their places in the sheet's order.
inline optimal::Solver::Filled allBut(std::initializer_list<int> open)
{
    optimal::Solver::Filled filled = AllFilled;
    for (const int category : open)
        filled = static_cast<optimal::Solver::Filled>(filled & ~(1u << category));
    return filled;
}

} // namespace solverstates

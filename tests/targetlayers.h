// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/targetchances.h"
#include "solver/targetrules.h"
#include "solver/targetstates.h"

// Works out every state with at most so many categories open: the layers
// from the full sheet down, known whole, as the whole table's work leaves
// them when it stops.
inline void knowLayersWhole(optimal::TargetChances &chances, int open)
{
    const optimal::TargetRules rules;
    const optimal::TargetStates states(rules);
    for (std::uint32_t place = 0; place < states.layerEnd(game::CategoryCount - open); ++place) {
        const auto [filled, upper] = states.stateAt(place);
        chances.reach(filled, upper);
    }
}

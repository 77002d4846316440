// SPDX-License-Identifier: GPL-3.0-or-later

#include "facecounts.h"

namespace game {

FaceCounts::FaceCounts(const Faces &faces)
{
    for (int die = 1; die <= DiceCount; ++die) {
        // Dice not yet thrown show 0 and would otherwise be counted at index 0.
        if (isFace(faces[die]))
            ++counts_.at(static_cast<std::size_t>(faces[die]));
    }
}

} // namespace game

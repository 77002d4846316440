// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicequeue.h"

#include <algorithm>

namespace practice {

PracticeQueue::PracticeQueue(std::vector<PracticePosition> own, std::uint32_t seed) : own_(std::move(own)), typical_(seed) {}

// A position due again is shown as it came first: from the own game, when
// it is still among the costliest.
PracticePosition PracticeQueue::known(const std::string &record) const
{
    const auto own = std::find_if(own_.begin(), own_.end(), [&record](const PracticePosition &position) { return position.record == record; });
    if (own != own_.end())
        return *own;
    return {record, repetition_.card(record)->source, std::nullopt, 0.0, std::nullopt};
}

// A typical game gives one of its positions, at random, so that the
// positions come from many games.
PracticePosition PracticeQueue::next(const optimal::Solver &solver)
{
    if (const std::optional<std::string> due = repetition_.due())
        return known(*due);
    for (const PracticePosition &position : own_) {
        if (!repetition_.card(position.record))
            return position;
    }
    for (;;) {
        const std::vector<PracticePosition> found = typical_.playGame(solver);
        if (found.empty())
            continue;
        const PracticePosition &chosen = found[static_cast<std::size_t>(typical_.below(static_cast<int>(found.size())))];
        if (!repetition_.card(chosen.record))
            return chosen;
    }
}

int PracticeQueue::ownLeft() const
{
    return static_cast<int>(std::count_if(own_.begin(), own_.end(), [this](const PracticePosition &position) { return !repetition_.card(position.record); }));
}

} // namespace practice

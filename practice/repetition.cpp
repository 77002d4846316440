// SPDX-License-Identifier: GPL-3.0-or-later

#include "repetition.h"

#include <algorithm>

namespace practice {

void Repetition::answered(const std::string &position, Source source, double cost)
{
    ++clock_;
    Card &card = cards_[position];
    card.source = source;
    card.lastCost = cost;
    ++card.answers;
    if (cost < WellAnswered) {
        card.gap = card.gap == 0 ? FirstGap : std::min(2 * card.gap, LongestGap);
        card.due = clock_ + card.gap;
    } else {
        card.gap = 0;
        card.due = clock_ + BadGap;
    }
}

// Of two due at the same answer, the one answered worse last time comes
// first; of two alike, the first in the map's order, so that the choice is
// the same every time.
std::optional<std::string> Repetition::comesBackFirst() const
{
    const auto before = [](const Card &a, const Card &b) { return a.due != b.due ? a.due < b.due : a.lastCost > b.lastCost; };
    const std::pair<const std::string, Card> *first = nullptr;
    for (const auto &entry : cards_) {
        if (!first || before(entry.second, first->second))
            first = &entry;
    }
    if (!first)
        return std::nullopt;
    return first->first;
}

std::optional<std::string> Repetition::due() const
{
    const std::optional<std::string> first = comesBackFirst();
    if (first && cards_.at(*first).due <= clock_)
        return first;
    return std::nullopt;
}

const Repetition::Card *Repetition::card(const std::string &position) const
{
    const auto found = cards_.find(position);
    return found == cards_.end() ? nullptr : &found->second;
}

} // namespace practice

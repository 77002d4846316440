// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetstates.h"

#include <bit>

namespace optimal {

namespace {

using UpperPoints = std::uint64_t;
constexpr int Cap = TargetRules::UpperCap;
static_assert(Cap < 64, "the upper points that matter fit a word's bits");

// The upper points after the score, each capped at the threshold.
UpperPoints afterScore(UpperPoints points, int score)
{
    if (score == 0)
        return points;
    // Bit u stands for u upper points, so one shift adds the score to all of them. The mask drops
    // what lands on Cap or above, which comes back as the single bit Cap.
    const UpperPoints below = (UpperPoints{1} << Cap) - 1;
    const UpperPoints moved = (points << score) & below;
    // Whatever held at least Cap - score reaches the threshold: with a score of 3, bits Cap - 3 to
    // Cap. A score above Cap would make the shift negative, hence the separate case.
    const bool reaches = score >= Cap ? points != 0 : (points >> (Cap - score)) != 0;
    return moved | (reaches ? UpperPoints{1} << Cap : 0);
}

// Upper points from which the bonus is out of reach all count as none.
UpperPoints asTheyMatter(const TargetRules &rules, TargetRules::Filled filled, UpperPoints points)
{
    const int hopeless = Cap - rules.upperMostToCome(filled); // points below this cannot reach it
    if (hopeless <= 0)
        return points;
    const UpperPoints low = (UpperPoints{1} << hopeless) - 1;
    // Must fold as upperThatMatters() does, or placeOf() would miss states: with 10 to come, every
    // bit under Cap - 10 becomes bit 0.
    return (points & ~low) | ((points & low) != 0 ? 1 : 0);
}

} // namespace

// Each set of categories filled is reached from those with one fewer, so
// going up through the sets by their number meets each after all of those.
TargetStates::TargetStates(const TargetRules &rules, Filled fromFilled, int fromUpper)
    : reached_(std::size_t{TargetRules::AllFilled} + 1), first_(reached_.size())
{
    reached_[fromFilled & TargetRules::AllFilled] = UpperPoints{1} << rules.upperThatMatters(fromFilled, fromUpper);
    for (Filled filled = 0; filled < TargetRules::AllFilled; ++filled) {
        const UpperPoints points = reached_[filled];
        if (points == 0)
            continue;
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!TargetRules::isOpen(filled, category))
                continue;
            UpperPoints after = 0;
            for (const int score : rules.upperMoves(category))
                after |= rules.isUpper(category) ? afterScore(points, score) : points;
            const Filled next = TargetRules::with(filled, category);
            // Several sets lead to the same next one, so their points are joined. They are folded
            // by what next leaves open, which may be less than filled did.
            reached_[next] |= asTheyMatter(rules, next, after);
        }
    }
    for (int layer = Layers - 1; layer >= 0; --layer) {
        layerStart_[static_cast<std::size_t>(layer)] = count_;
        for (Filled filled = 0; filled <= TargetRules::AllFilled; ++filled) {
            if (std::popcount(filled) != layer)
                continue;
            first_[filled] = count_;
            count_ += static_cast<std::uint32_t>(std::popcount(reached_[filled]));
            // Ascending, in step with count_: placeOf() counts the lower bits and stateAt() reads
            // this list, so both rely on one order.
            for (int upper = 0; upper <= Cap; ++upper) {
                if ((reached_[filled] >> upper) & 1)
                    stateAt_.push_back(static_cast<std::uint32_t>(filled) << 8 | static_cast<std::uint32_t>(upper));
            }
        }
    }
}

std::optional<std::uint32_t> TargetStates::placeOf(Filled filled, int upperThatMatters) const
{
    if (filled > TargetRules::AllFilled || upperThatMatters < 0 || upperThatMatters > Cap)
        return std::nullopt;
    const UpperPoints bit = UpperPoints{1} << upperThatMatters;
    const UpperPoints points = reached_[filled];
    if ((points & bit) == 0)
        return std::nullopt;
    // With bits 0, 4 and 7 reached, 7 has two lower bits and so lies at first_ + 2.
    return first_[filled] + static_cast<std::uint32_t>(std::popcount(points & (bit - 1)));
}

std::uint32_t TargetStates::layerEnd(int filledCount) const
{
    // Places run from the fullest layer down, so a layer ends where the one with one category
    // fewer starts; the layer with none filled comes last.
    return filledCount == 0 ? count_ : layerStart_[static_cast<std::size_t>(filledCount - 1)];
}

bool TargetStates::endsALayer(std::uint32_t places) const
{
    // Nothing kept also passes, so readFile() takes a file with no bands.
    if (places == 0)
        return true;
    for (int layer = 0; layer < Layers; ++layer) {
        if (layerEnd(layer) == places)
            return true;
    }
    return false;
}

} // namespace optimal

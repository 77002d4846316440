// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetrules.h"

#include "checksum.h"
#include "game/sheetrows.h"

#include <algorithm>

namespace optimal {

// Works everything out once, so that the other methods need only read the tables. The steps build
// on each other: upper_ comes before the throws are gone through, and most_ must cover all throws
// before the sums by categories filled.
TargetRules::TargetRules()
{
    const KeepSpace &space = KeepSpace::instance();
    const int throws = space.keepCount() - space.firstThrow();
    scores_.resize(static_cast<std::size_t>(throws));
    for (int category = 0; category < game::CategoryCount; ++category)
        upper_[static_cast<std::size_t>(category)] = game::isUpper(game::rowOf(category));
    for (int thrown = 0; thrown < throws; ++thrown) {
        const game::Faces faces = space.facesOf(space.firstThrow() + thrown);
        for (int category = 0; category < game::CategoryCount; ++category) {
            const int points = game::sheetRow(game::rowOf(category)).score(faces);
            scores_[static_cast<std::size_t>(thrown)][static_cast<std::size_t>(category)] = points;
            most_[static_cast<std::size_t>(category)] = std::max(most_[static_cast<std::size_t>(category)], points);
            std::vector<int> &moves = upperMoves_[static_cast<std::size_t>(category)];
            // An upper category keeps each distinct score; a lower one takes its first score and
            // no more, since none of its scores changes the upper points.
            if (std::ranges::find(moves, points) == moves.end() && (moves.empty() || isUpper(category)))
                moves.push_back(points);
        }
    }
    mostScored_ = std::ranges::max(most_);
    openMost_.resize(std::size_t{AllFilled} + 1);
    upperOpenMost_.resize(openMost_.size());
    for (Filled filled = 0; filled <= AllFilled; ++filled) {
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (!isOpen(filled, category))
                continue;
            openMost_[filled] = static_cast<std::uint16_t>(openMost_[filled] + most_[static_cast<std::size_t>(category)]);
            if (isUpper(category))
                upperOpenMost_[filled] = static_cast<std::uint16_t>(upperOpenMost_[filled] + most_[static_cast<std::size_t>(category)]);
        }
    }
}

int TargetRules::upperAfter(int upper, int category, int score) const
{
    return isUpper(category) ? std::min(upper + score, UpperCap) : upper;
}

int TargetRules::upperThatMatters(Filled filled, int upper) const
{
    const int capped = std::min(upper, UpperCap);
    // If the open upper categories can bring 10 more, UpperCap - 10 is kept as it is, while
    // UpperCap - 11 becomes 0.
    return capped + upperMostToCome(filled) >= UpperCap ? capped : 0;
}

// The open categories' most, and the bonus where the upper points reached
// or can still reach the threshold.
int TargetRules::mostToCome(Filled filled, int upperPoints) const
{
    // The bonus counts as still to come even once the threshold is reached: with all categories
    // filled and enough upper points, the result is BonusScore, not 0.
    return openMost_[filled] + (upperPoints + upperMostToCome(filled) >= UpperCap ? game::ScoreSheet::BonusScore : 0);
}

// writeFile() stores this sum and readFile() turns down a file with another. The scores go in
// throw by throw, so the order of the throws counts too.
std::uint64_t TargetRules::version() const
{
    Checksum checksum;
    for (const auto &scores : scores_)
        checksum.add(scores.data(), sizeof scores);
    const std::array<int, 3> facts = {game::ScoreSheet::BonusThreshold, game::ScoreSheet::BonusScore, game::CategoryCount};
    checksum.add(facts.data(), sizeof facts);
    return checksum.value();
}

} // namespace optimal

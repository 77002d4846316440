// SPDX-License-Identifier: GPL-3.0-or-later

#include "keepspace.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace optimal {

namespace {

// Every way to hold 0 to 5 dice, as counts per face.
void addKeeps(std::vector<KeepSpace::Counts> &keeps, KeepSpace::Counts &counts, int face, int diceLeft)
{
    // Past the last face the counts are complete. Dice may still be left over, which is how keeps
    // of fewer than five arise.
    if (face > game::HighestFace) {
        keeps.push_back(counts);
        return;
    }
    for (int count = 0; count <= diceLeft; ++count) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(count);
        addKeeps(keeps, counts, face + 1, diceLeft - count);
    }
    // All levels of the recursion share one array, so the entry goes back to 0 before the caller
    // goes on.
    counts[static_cast<std::size_t>(face)] = 0;
}

int sizeOf(const KeepSpace::Counts &counts)
{
    int size = 0;
    for (int face = game::LowestFace; face <= game::HighestFace; ++face)
        size += counts[static_cast<std::size_t>(face)];
    return size;
}

// The chance of these counts when all five dice are thrown: the number of
// orders in which the dice can show them, over 6 to the 5th.
double chanceOf(const KeepSpace::Counts &counts)
{
    constexpr std::array<double, 6> factorial = {1, 1, 2, 6, 24, 120};
    double orders = factorial[game::DiceCount];
    // Dice with the same face can swap places without making a new order: three of one face and
    // two of another give 120 / (6 * 2) = 10 orders.
    for (int face = game::LowestFace; face <= game::HighestFace; ++face)
        orders /= factorial[counts[static_cast<std::size_t>(face)]];
    return orders / 7776.0;
}

} // namespace

KeepSpace::KeepSpace()
{
    Counts counts{};
    addKeeps(keeps_, counts, game::LowestFace, game::DiceCount);
    // Sorting by size puts the keeps of five dice, which are the possible throws, in one run at
    // the end. The index, the sizes and the tables below all use this numbering, so it must be
    // settled first.
    std::stable_sort(keeps_.begin(), keeps_.end(), [](const Counts &a, const Counts &b) { return sizeOf(a) < sizeOf(b); });
    for (std::size_t keep = 0; keep < keeps_.size(); ++keep) {
        index_[keeps_[keep]] = static_cast<int>(keep);
        sizes_.push_back(sizeOf(keeps_[keep]));
        chanceOfThrow_.push_back(sizes_[keep] == game::DiceCount ? chanceOf(keeps_[keep]) : 0.0);
    }
    // The smaller keeps number 1 + 6 + 21 + 56 + 126, so the first keep of five dice has index
    // 210.
    firstThrow_ = static_cast<int>(std::find(sizes_.begin(), sizes_.end(), game::DiceCount) - sizes_.begin());

    withFace_.assign(keeps_.size() * game::HighestFace, NoKeep);
    withoutFace_.assign(keeps_.size() * game::HighestFace, NoKeep);
    for (std::size_t keep = 0; keep < keeps_.size(); ++keep) {
        for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
            // Each keep has six slots in a row, one for each face from 1: keep 2 with face 3 is
            // slot 2 * 6 + 2 = 14.
            const std::size_t slot = keep * game::HighestFace + static_cast<std::size_t>(face - 1);
            Counts more = keeps_[keep];
            ++more[static_cast<std::size_t>(face)];
            // A sixth die makes no keep and at() would throw for it, so a keep of five leaves its
            // slots at NoKeep.
            if (sizes_[keep] < game::DiceCount)
                withFace_[slot] = index_.at(more);
            Counts fewer = keeps_[keep];
            if (fewer[static_cast<std::size_t>(face)] > 0) {
                --fewer[static_cast<std::size_t>(face)];
                withoutFace_[slot] = index_.at(fewer);
            }
        }
    }
    for (std::size_t keep = 0; keep < keeps_.size(); ++keep) {
        // The lists of keeps with one die fewer lie end to end in one vector, and this is where
        // the keep's own list starts. It needs the table of removals filled above.
        smallerStart_.push_back(static_cast<int>(smaller_.size()));
        for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
            if (const int fewer = withoutFace(static_cast<int>(keep), face); fewer != NoKeep)
                smaller_.push_back(fewer);
        }
    }
    // One more start closes the last list, so each keep's list runs from its own start to the next
    // one. The empty keep has two equal starts and thus no entries.
    smallerStart_.push_back(static_cast<int>(smaller_.size()));
}

int KeepSpace::indexOf(const Counts &counts) const
{
    const auto found = index_.find(counts);
    if (found == index_.end())
        throw std::out_of_range("Not a keep of 0 to 5 dice.");
    return found->second;
}

game::Faces KeepSpace::facesOf(int keep) const
{
    game::Faces faces;
    int die = 1;
    for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
        // The dice are filled from the left in rising order of face; a keep of fewer than five
        // leaves the remaining dice as Faces creates them.
        for (int count = 0; count < counts(keep)[static_cast<std::size_t>(face)]; ++count)
            faces[die++] = face;
    }
    return faces;
}

KeepSpace::Counts KeepSpace::countsOf(const game::Faces &faces)
{
    Counts counts{};
    for (int die = 1; die <= game::DiceCount; ++die)
        ++counts.at(static_cast<std::size_t>(faces[die]));
    return counts;
}

const KeepSpace &KeepSpace::instance()
{
    // Built once, on the first call, and shared by every caller after that.
    static const KeepSpace space;
    return space;
}

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/dice.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace optimal {

// The dice of a turn as the solver sees them: only how many dice show each
// face matters, not which die shows it. A keep is what the player holds
// before a throw, 0 to 5 dice: there are 462 of them. The 252 keeps of five
// dice are also the throws, and the record of a throw in a category.
class KeepSpace {
public:
    using Counts = std::array<std::uint8_t, game::HighestFace + 1>; // index 1 to 6

    static constexpr int NoKeep = -1;

    KeepSpace();

    int keepCount() const { return static_cast<int>(keeps_.size()); }
    const Counts &counts(int keep) const { return keeps_.at(static_cast<std::size_t>(keep)); }
    int size(int keep) const { return sizes_.at(static_cast<std::size_t>(keep)); }
    int indexOf(const Counts &counts) const;
    // The keep with one more die showing the face; NoKeep when full.
    const int &withFace(int keep, int face) const { return withFace_[static_cast<std::size_t>(keep * game::HighestFace + face - 1)]; }

    // The keeps with one die less, one for each face the keep shows.
    std::span<const int> smallerKeeps(int keep) const
    {
        const auto first = static_cast<std::size_t>(smallerStart_[static_cast<std::size_t>(keep)]);
        const auto end = static_cast<std::size_t>(smallerStart_[static_cast<std::size_t>(keep) + 1]);
        return {smaller_.data() + first, end - first};
    }

    // The keeps are numbered by their size, smallest first, so a keep's
    // smaller neighbours come before it; the throws, the keeps of five
    // dice, are the last ones, from firstThrow() on.
    int firstThrow() const { return firstThrow_; }
    // The chance of a throw when five dice are thrown.
    double chanceOfThrow(int keep) const { return chanceOfThrow_.at(static_cast<std::size_t>(keep)); }

    // Calls visit(keep, index) for every keep within a throw that throws at
    // least one die again, fewest of the lowest faces first.
    template <typename Visit>
    void forEachKeepWithin(const Counts &thrown, const Visit &visit) const
    {
        Counts keep{};
        const auto from = [&](const auto &self, int face) -> void {
            if (face > game::HighestFace) {
                const int index = indexOf(keep);
                if (size(index) < game::DiceCount)
                    visit(keep, index);
                return;
            }
            for (int count = 0; count <= thrown[static_cast<std::size_t>(face)]; ++count) {
                keep[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(count);
                self(self, face + 1);
            }
        };
        from(from, game::LowestFace);
    }

    // The faces of a throw, lowest first.
    game::Faces facesOf(int keep) const;
    static Counts countsOf(const game::Faces &faces);

    static const KeepSpace &instance();

private:
    // The keep with one die of the face less; NoKeep when it has none.
    int withoutFace(int keep, int face) const { return withoutFace_[static_cast<std::size_t>(keep * game::HighestFace + face - 1)]; }

    std::vector<Counts> keeps_;
    std::map<Counts, int> index_;
    std::vector<int> sizes_;
    std::vector<int> withFace_;    // [keep * 6 + face - 1]
    std::vector<int> withoutFace_; // [keep * 6 + face - 1]
    std::vector<int> smaller_;      // every keep's smaller keeps in a row
    std::vector<int> smallerStart_; // where each keep's run begins
    int firstThrow_ = 0;
    std::vector<double> chanceOfThrow_;
};

} // namespace optimal

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practiceposition.h"

#include <map>
#include <optional>
#include <string>

namespace practice {

// When a practised position comes back. Time is counted in answers: each
// practice answer moves the clock on by one. A position answered well (it
// gave away less than WellAnswered) comes back after FirstGap answers, then
// after twice as many each time it is answered well again; one answered
// badly comes back after BadGap answers, and starts its gaps over. No gap
// grows past LongestGap: a position never leaves for good, and a history
// of any length keeps the count in range.
class Repetition {
public:
    static constexpr double WellAnswered = 0.05;
    static constexpr long BadGap = 2;
    static constexpr long FirstGap = 4;
    static constexpr long LongestGap = 4096;

    // What the repetition knows of one position.
    struct Card {
        Source source = Source::TypicalPlayer;
        long due = 0;        // the answer count at which it comes back
        long gap = 0;        // after its last answer; 0 after a bad one
        double lastCost = 0.0;
        int answers = 0;
    };

    void answered(const std::string &position, Source source, double cost);

    // The position that has been due longest; none while none is due.
    std::optional<std::string> due() const;
    // The position that comes back first, due or not.
    std::optional<std::string> comesBackFirst() const;
    const Card *card(const std::string &position) const;

    long answers() const { return clock_; }

private:
    std::map<std::string, Card> cards_;
    long clock_ = 0;
};

} // namespace practice

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "solver/advice.h"

#include <optional>
#include <vector>

// Every choice after a throw in a table, the best first: the points it
// records now, its expected final total, how that spreads, the bonus chance
// and what it gives away against the best. The player's own choice, when
// there is one among them, is marked in bold and named.
class RankedChoices : public FigureTable {
    Q_OBJECT

public:
    explicit RankedChoices(QWidget *parent = nullptr);

    // A hold shows the dice to hold in the held colour, those held now kept
    // among them where they can be. `own` is the player's choice's place in
    // the ranking.
    void showChoices(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &heldNow,
                     std::optional<std::size_t> own);
    void clearChoices() { setRowCount(0); }
};

// Where the player's choice stands among the ranked options: a hold by the
// faces held (holding all five is no option of its own), a recording by its
// row.
std::optional<std::size_t> placeOfHold(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &held);
std::optional<std::size_t> placeOfRecording(const std::vector<optimal::Option> &ranked, int row);

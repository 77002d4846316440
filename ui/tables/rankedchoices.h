// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "ui/texts/choicedisplay.h"
#include "solver/advice.h"

#include <cmath>
#include <optional>
#include <vector>

// Every choice after a throw in a table, in the order given: the points it
// records now, its expected final total, the chance of the target with it
// where one is given, how the total spreads, the bonus chance and what it
// gives away against the best expected total. The player's own choice, when
// there is one among them, is marked in bold and named. Where the likeliest
// choice for the target is not the best for the expected total, both are
// named and their figures are in bold.
class RankedChoices : public FigureTable {
    Q_OBJECT

public:
    enum Column { ChoiceColumn, PointsColumn, TotalColumn, ChanceColumn, SpreadColumn, BonusColumn, CostColumn };

    explicit RankedChoices(QWidget *parent = nullptr);

    // A chance on the grid of its rounding, so that being as likely is an
    // order.
    static long long tieStep(double chance) { return std::llround(chance / choicedisplay::ChanceRounding); }

    // The order of the choices by the chance of the target: the likelier
    // first, of those as likely the one with the better expected total.
    static bool likelier(const optimal::Option &one, double oneChance, const optimal::Option &other, double otherChance)
    {
        const long long oneStep = tieStep(oneChance);
        const long long otherStep = tieStep(otherChance);
        return oneStep != otherStep ? oneStep > otherStep : one.total > other.total;
    }

    // A hold shows the dice to hold in the held colour, those held now kept
    // among them where they can be. `own` is the player's choice's place in
    // the ranking.
    // `chances` holds the target's chance with each choice, or nothing.
    void showChoices(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &heldNow,
                     std::optional<std::size_t> own, const std::vector<double> &chances = {});
    void clearChoices() { setRowCount(0); }
};

// Where the player's choice stands among the ranked options: a hold by the
// faces held (holding all five is no option of its own), a recording by its
// row.
std::optional<std::size_t> placeOfHold(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &held);
std::optional<std::size_t> placeOfRecording(const std::vector<optimal::Option> &ranked, int row);

// SPDX-License-Identifier: GPL-3.0-or-later

#include "rankedchoices.h"

#include "ui/texts/choicedisplay.h"
#include "solver/analysis.h"

#include <QHeaderView>

#include <algorithm>
#include <QScrollBar>

namespace {

// Turns ranked options into rows. It first finds the option with the greatest expected total and,
// where chances are given, the one likeliest to reach the target; each row's wording and bold
// figures then follow from how it stands to these two, and its cost from the greatest total alone.
// The chances run parallel to the options, place by place. The lookups at the end give a hold's or
// a recording's place in such a ranking, in the form that showChoices takes for the player's own
// choice.
constexpr int DieSize = 16;

using enum RankedChoices::Column;

// Of equal totals the first in the ranking wins. The ranking must hold at least one option, since
// showChoices reads the one at the place returned.
std::size_t bestForTotal(const std::vector<optimal::Option> &ranked)
{
    return static_cast<std::size_t>(std::ranges::max_element(ranked, std::less<>(), &optimal::Option::total) - ranked.begin());
}

// The choice the chance of the target ranks first.
std::size_t likeliest(const std::vector<optimal::Option> &ranked, const std::vector<double> &chances)
{
    std::size_t best = 0;
    for (std::size_t at = 1; at < ranked.size(); ++at) {
        // The order is strict, so of two options level in both chance and total the earlier keeps
        // its place.
        if (RankedChoices::likelier(ranked[at], chances[at], ranked[best], chances[best]))
            best = at;
    }
    return best;
}

// In the table's own font, so that the figures are measured as drawn.
void setBold(const QTableWidget &table, QTableWidgetItem *item, bool bold)
{
    QFont font = table.font();
    font.setBold(bold);
    item->setFont(font);
}

} // namespace

RankedChoices::RankedChoices(QWidget *parent)
    : FigureTable({QStringLiteral("Valinta"), QStringLiteral("Pisteet"), QStringLiteral("Odotettu loppusumma"), QStringLiteral("Mahdollisuus"),
                   QStringLiteral("Hajonta"), QStringLiteral("Bonus"), QStringLiteral("Hinta")},
                  DieSize, parent)
{
    setAccessibleName(QStringLiteral("Valinnat parhaasta alkaen"));
    choicedisplay::explainRiskColumns(*this, SpreadColumn, BonusColumn);
    horizontalHeaderItem(ChanceColumn)->setToolTip(QStringLiteral("Mahdollisuus saavuttaa tavoite, kun pelaat tästä eteenpäin tavoitteen mukaan"));
    // The expected total, the chance and the cost stay in view however
    // narrow the window: the spread, then the bonus chance, then the points
    // give way before a hold's words ("pidä 6 6 6") would be cut.
    constexpr int HoldLetters = 10;
    fitToWidth({ChoiceColumn}, {PointsColumn, BonusColumn, SpreadColumn}, HoldLetters);
    // Comes after fitToWidth, so that the fitting itself is told to leave the column out until
    // chances are given.
    setColumnAbsent(ChanceColumn, true);
}

void RankedChoices::showChoices(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &heldNow,
                                std::optional<std::size_t> own, const std::vector<double> &chances)
{
    setRowCount(static_cast<int>(ranked.size()));
    const bool withChances = !chances.empty();
    setColumnAbsent(ChanceColumn, !withChances);
    const std::size_t bestTotal = bestForTotal(ranked);
    const double best = ranked[bestTotal].total;
    const std::size_t likeliestChoice = withChances ? likeliest(ranked, chances) : bestTotal;
    // The likeliest choice and the best for the total are named apart only
    // where their chances differ as the player reads them; every chance
    // that reads as the likeliest's is in bold with it.
    const QString likeliestShown = withChances ? choicedisplay::chance(chances[likeliestChoice]) : QString();
    // Both the step that ranks the chances and the text shown must tell the two apart. Were the
    // rounding 0.001, chances of 0.4996 and 0.5004 would both fall on step 500, and neither choice
    // would be named.
    const bool differ = withChances && RankedChoices::tieStep(chances[likeliestChoice]) != RankedChoices::tieStep(chances[bestTotal]) &&
                        choicedisplay::chance(chances[bestTotal]) != likeliestShown;
    for (int row = 0; row < rowCount(); ++row) {
        const auto place = static_cast<std::size_t>(row);
        const optimal::Option &option = ranked[place];
        // Without a choice of the player's own this holds for no row, as an empty optional equals
        // no place.
        const bool isOwn = own == place;
        // At least zero, as best is the greatest total: with a best of 250 an option of 248.5
        // costs 1.5.
        const double cost = best - option.total;
        QString words = choicedisplay::choiceText(option.choice, choicedisplay::Points::Apart);
        if (differ && place == likeliestChoice)
            words += QStringLiteral(" – paras tavoitteelle");
        else if (differ && place == bestTotal)
            words += QStringLiteral(" – paras loppusummalle");
        else if (place != bestTotal && optimal::asGoodAsTheBest(cost))
            words += QStringLiteral(" – yhtä hyvä");
        if (isOwn)
            words += QStringLiteral(" (valintasi)");
        // The words come first in the row, as they put in a new cell: a recording then shows no
        // dice left from a hold that stood in the same row before.
        setWords(row, ChoiceColumn, words);
        if (option.choice.keep)
            setDice(row, ChoiceColumn, at.faces, optimal::diceToHold(at.faces, *option.choice.keep, heldNow));
        setBold(*this, item(row, ChoiceColumn), isOwn);
        setFigure(row, PointsColumn, option.choice.keep ? QString() : QString::number(option.choice.points));
        setFigure(row, TotalColumn, choicedisplay::points(option.total));
        setBold(*this, item(row, TotalColumn), differ && place == bestTotal);
        if (withChances) {
            // The exact chance goes along as the value, so sorting does not depend on the rounded
            // text.
            setFigure(row, ChanceColumn, choicedisplay::chance(chances[place]), chances[place]);
            setBold(*this, item(row, ChanceColumn), differ && choicedisplay::chance(chances[place]) == likeliestShown);
        }
        setFigure(row, SpreadColumn, choicedisplay::spread(option.choice.risk.standardDeviation));
        setFigure(row, BonusColumn, choicedisplay::chance(option.choice.risk.bonusChance));
        setFigure(row, CostColumn, choicedisplay::cost(cost));
    }
    // Only after the last cell and its font are set, since bold text can be wider.
    fitColumns();
    // A new position's choices start from the best.
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

std::optional<std::size_t> placeOfHold(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &held)
{
    if (optimal::holdsAll(held))
        return std::nullopt;
    // Compared by faces and not by which dice show them: in 6 2 6 6 3, holding the first and third
    // dice is the same choice as holding the first and fourth.
    const optimal::KeepSpace::Counts faces = optimal::heldFaces(at.faces, held);
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        // A recording has no keep and so equals no hold, not even an empty one.
        if (ranked[place].choice.keep == faces)
            return place;
    }
    return std::nullopt;
}

std::optional<std::size_t> placeOfRecording(const std::vector<optimal::Option> &ranked, int row)
{
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        // The row here is the one the choice records in, not a row of this table; holds are passed
        // over whatever their row says.
        if (!ranked[place].choice.keep && ranked[place].choice.row == row)
            return place;
    }
    return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "rankedchoices.h"

#include "ui/texts/choicedisplay.h"
#include "solver/analysis.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

constexpr int DieSize = 16;

enum Column { ChoiceColumn, PointsColumn, TotalColumn, SpreadColumn, BonusColumn, CostColumn, ColumnCount };

} // namespace

RankedChoices::RankedChoices(QWidget *parent)
    : FigureTable({QStringLiteral("Valinta"), QStringLiteral("Pisteet"), QStringLiteral("Odotettu loppusumma"), QStringLiteral("Hajonta"),
                   QStringLiteral("Bonus"), QStringLiteral("Hinta")},
                  DieSize, parent)
{
    setAccessibleName(QStringLiteral("Valinnat parhaasta alkaen"));
    choicedisplay::explainRiskColumns(*this, SpreadColumn, BonusColumn);
    // The expected total and the cost stay in view however narrow the
    // window: the spread, then the bonus chance, then the points give way.
    fitToWidth({ChoiceColumn}, {PointsColumn, BonusColumn, SpreadColumn});
}

void RankedChoices::showChoices(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &heldNow,
                                std::optional<std::size_t> own)
{
    setRowCount(static_cast<int>(ranked.size()));
    const double best = ranked.front().total;
    for (int row = 0; row < rowCount(); ++row) {
        const optimal::Option &option = ranked[static_cast<std::size_t>(row)];
        const bool isOwn = own == static_cast<std::size_t>(row);
        const double cost = best - option.total;
        QString words = choicedisplay::choiceText(option.choice, choicedisplay::Points::Apart);
        if (row > 0 && optimal::asGoodAsTheBest(cost))
            words += QStringLiteral(" – yhtä hyvä");
        if (isOwn)
            words += QStringLiteral(" (valintasi)");
        setWords(row, ChoiceColumn, words);
        if (option.choice.keep)
            setDice(row, ChoiceColumn, at.faces, optimal::diceToHold(at.faces, *option.choice.keep, heldNow));
        QFont bold = font();
        bold.setBold(isOwn);
        item(row, ChoiceColumn)->setFont(bold);
        setFigure(row, PointsColumn, option.choice.keep ? QString() : QString::number(option.choice.points));
        setFigure(row, TotalColumn, choicedisplay::points(option.total));
        setFigure(row, SpreadColumn, choicedisplay::spread(option.choice.risk.standardDeviation));
        setFigure(row, BonusColumn, choicedisplay::chance(option.choice.risk.bonusChance));
        setFigure(row, CostColumn, choicedisplay::cost(cost));
    }
    fitColumns();
    // A new position's choices start from the best.
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

std::optional<std::size_t> placeOfHold(const optimal::Position &at, const std::vector<optimal::Option> &ranked, const game::PerDie<bool> &held)
{
    if (optimal::holdsAll(held))
        return std::nullopt;
    const optimal::KeepSpace::Counts faces = optimal::heldFaces(at.faces, held);
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        if (ranked[place].choice.keep == faces)
            return place;
    }
    return std::nullopt;
}

std::optional<std::size_t> placeOfRecording(const std::vector<optimal::Option> &ranked, int row)
{
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        if (!ranked[place].choice.keep && ranked[place].choice.row == row)
            return place;
    }
    return std::nullopt;
}

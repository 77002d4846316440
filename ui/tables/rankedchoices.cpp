// SPDX-License-Identifier: GPL-3.0-or-later

#include "rankedchoices.h"

#include "ui/texts/choicedisplay.h"
#include "solver/analysis.h"

#include <QHeaderView>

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
    // Every column keeps its words and figures whole; a narrow window
    // scrolls the table.
    horizontalHeader()->setStretchLastSection(true);
    fitColumns();
}

// The columns as wide as their widest words or figure, or their header.
void RankedChoices::fitColumns()
{
    for (int column = 0; column < ColumnCount; ++column)
        resizeColumnToContents(column);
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

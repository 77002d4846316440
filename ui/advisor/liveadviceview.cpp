// SPDX-License-Identifier: GPL-3.0-or-later

#include "liveadviceview.h"

#include "solver/advice.h"
#include "solver/position.h"
#include "ui/shared/choicedisplay.h"
#include "ui/shared/figuretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int DieSize = 16;

enum Column { ChoiceColumn, PointsColumn, TotalColumn, SpreadColumn, BonusColumn, CostColumn };

} // namespace

LiveAdviceView::LiveAdviceView(QWidget *parent)
    : QWidget(parent), expected_(new QLabel(this)), ownChoice_(new QLabel(this)), choices_(new FigureTable({QStringLiteral("Valinta"), QStringLiteral("Pisteet"), QStringLiteral("Odotettu loppusumma"), QStringLiteral("Hajonta"),
                                 QStringLiteral("Bonus"), QStringLiteral("Hinta")},
                                DieSize, this))
{
    expected_->setObjectName(QStringLiteral("LabelOdotettu"));
    ownChoice_->setObjectName(QStringLiteral("LabelOmaValinta"));
    ownChoice_->setWordWrap(true);
    choices_->setObjectName(QStringLiteral("TaulukkoValinnat"));
    choices_->setAccessibleName(QStringLiteral("Valinnat parhaasta alkaen"));
    choicedisplay::explainRiskColumns(*choices_, SpreadColumn, BonusColumn);
    // Every column keeps its words and figures whole; a narrow window
    // scrolls the table.
    choices_->horizontalHeader()->setStretchLastSection(true);
    fitFigureColumns();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(expected_);
    layout->addWidget(ownChoice_);
    layout->addWidget(choices_, 1);
}

// The columns as wide as their widest words or figure, or their header.
void LiveAdviceView::fitFigureColumns()
{
    choices_->resizeColumnToContents(ChoiceColumn);
    choices_->resizeColumnToContents(PointsColumn);
    choices_->resizeColumnToContents(TotalColumn);
    choices_->resizeColumnToContents(SpreadColumn);
    choices_->resizeColumnToContents(BonusColumn);
    choices_->resizeColumnToContents(CostColumn);
}

void LiveAdviceView::showMessage(const QString &text)
{
    expected_->setText(text);
    ownChoice_->clear();
    choices_->setRowCount(0);
}

void LiveAdviceView::follow(const optimal::Solver &solver, const game::Game &game)
{
    const optimal::Position at = optimal::Position::after(game.record());
    if (game.isOver()) {
        showMessage(QStringLiteral("Peli päättyi, loppusumma %1.").arg(game.total()));
        return;
    }
    expected_->setText(QStringLiteral("Odotettu loppusumma parhaalla pelillä: %1").arg(choicedisplay::points(optimal::bestTotal(solver, at))));
    if (at.throwsMade == 0) {
        ownChoice_->setText(QStringLiteral("Heitä nopat, niin näet valinnat."));
        choices_->setRowCount(0);
        return;
    }
    showChoices(solver, at, game.heldDice());
}

// Each choice in its row, the best first. A hold shows the dice to hold in
// the held colour; the dice held now are kept among them where they can be.
void LiveAdviceView::showChoices(const optimal::Solver &solver, const optimal::Position &at, const game::PerDie<bool> &heldNow)
{
    const std::vector<optimal::Option> ranked = optimal::options(solver, at);
    const bool canHold = at.throwsMade < game::Game::MaxThrows;
    // Holding all five is no choice of its own: it throws nothing.
    const bool holdsSome = canHold && !optimal::holdsAll(heldNow);
    const optimal::KeepSpace::Counts held = optimal::heldFaces(at.faces, heldNow);

    choices_->setRowCount(static_cast<int>(ranked.size()));
    const double best = ranked.front().total;
    for (int row = 0; row < choices_->rowCount(); ++row) {
        const optimal::Option &option = ranked[static_cast<std::size_t>(row)];
        const bool own = holdsSome && option.choice.keep == held;
        const double cost = best - option.total;
        QString words = choicedisplay::choiceText(option.choice, choicedisplay::Points::Apart);
        if (row > 0 && choicedisplay::asGoodAsTheBest(cost))
            words += QStringLiteral(" – yhtä hyvä");
        if (own)
            words += QStringLiteral(" (valintasi)");
        choices_->setWords(row, ChoiceColumn, words);
        if (option.choice.keep)
            choices_->setDice(row, ChoiceColumn, at.faces, optimal::diceToHold(at.faces, *option.choice.keep, heldNow));
        QFont font = choices_->font();
        font.setBold(own);
        choices_->item(row, ChoiceColumn)->setFont(font);
        choices_->setFigure(row, PointsColumn, option.choice.keep ? QString() : QString::number(option.choice.points));
        choices_->setFigure(row, TotalColumn, choicedisplay::points(option.total));
        choices_->setFigure(row, SpreadColumn, choicedisplay::spread(option.choice.risk.standardDeviation));
        choices_->setFigure(row, BonusColumn, choicedisplay::chance(option.choice.risk.bonusChance));
        choices_->setFigure(row, CostColumn, choicedisplay::cost(cost));
    }
    fitFigureColumns();

    if (!canHold) {
        ownChoice_->setText(QStringLiteral("Heitot on käytetty: kirjaa heitto johonkin luokkaan."));
        return;
    }
    const optimal::Option own = optimal::holdOption(solver, at, ranked, heldNow);
    const double ownCost = best - own.total;
    const QString verdict = choicedisplay::asGoodAsTheBest(ownCost) ? QStringLiteral("on yhtä hyvä kuin paras valinta")
                                                                     : QStringLiteral("maksaa %1 parhaaseen verrattuna").arg(choicedisplay::cost(ownCost));
    ownChoice_->setText(QStringLiteral("Pitämilläsi nopilla odotettu loppusumma on %1 (hajonta %2, bonus %3), ja valinta %4.")
                            .arg(choicedisplay::points(own.total), choicedisplay::spread(own.choice.risk.standardDeviation),
                                 choicedisplay::chance(own.choice.risk.bonusChance), verdict));
}

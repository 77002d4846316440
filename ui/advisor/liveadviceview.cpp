// SPDX-License-Identifier: GPL-3.0-or-later

#include "liveadviceview.h"

#include "solver/advice.h"
#include "solver/analysis.h"
#include "solver/position.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/rankedchoices.h"

#include <QLabel>
#include <QVBoxLayout>

LiveAdviceView::LiveAdviceView(QWidget *parent) : QWidget(parent), expected_(new QLabel(this)), ownChoice_(new QLabel(this)), choices_(new RankedChoices(this))
{
    expected_->setObjectName(QStringLiteral("LabelOdotettu"));
    expected_->setWordWrap(true);
    ownChoice_->setObjectName(QStringLiteral("LabelOmaValinta"));
    ownChoice_->setWordWrap(true);
    choices_->setObjectName(QStringLiteral("TaulukkoValinnat"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(expected_);
    layout->addWidget(ownChoice_);
    layout->addWidget(choices_, 1);
}

void LiveAdviceView::showMessage(const QString &text)
{
    expected_->setText(text);
    ownChoice_->clear();
    choices_->clearChoices();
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
        choices_->clearChoices();
        return;
    }
    showChoices(solver, at, rankedAt(solver, at, game.record()), game.heldDice());
}

const std::vector<optimal::Option> &LiveAdviceView::rankedAt(const optimal::Solver &solver, const optimal::Position &at, const game::GameRecord &record)
{
    if (ranked_.empty() || rankedRecord_ != record) {
        ranked_ = optimal::options(solver, at);
        rankedRecord_ = record;
    }
    return ranked_;
}

// Each choice in its row, the best first. A hold shows the dice to hold in
// the held colour; the dice held now are kept among them where they can be.
void LiveAdviceView::showChoices(const optimal::Solver &solver, const optimal::Position &at, const std::vector<optimal::Option> &ranked,
                                 const game::PerDie<bool> &heldNow)
{
    const bool canHold = at.throwsMade < game::Game::MaxThrows;
    choices_->showChoices(at, ranked, heldNow, canHold ? placeOfHold(at, ranked, heldNow) : std::nullopt);

    if (!canHold) {
        ownChoice_->setText(QStringLiteral("Heitot on käytetty: kirjaa heitto johonkin luokkaan."));
        return;
    }
    const optimal::Option own = optimal::holdOption(solver, at, ranked, heldNow);
    const double ownCost = ranked.front().total - own.total;
    const QString verdict = optimal::asGoodAsTheBest(ownCost) ? QStringLiteral("on yhtä hyvä kuin paras valinta")
                                                                     : QStringLiteral("maksaa %1 parhaaseen verrattuna").arg(choicedisplay::cost(ownCost));
    ownChoice_->setText(QStringLiteral("Valinnallasi (%1) odotettu loppusumma on %2 (hajonta %3, bonuksen todennäköisyys %4), ja valinta %5.")
                            .arg(choicedisplay::choiceText(own.choice), choicedisplay::points(own.total),
                                 choicedisplay::spread(own.choice.risk.standardDeviation), choicedisplay::chance(own.choice.risk.bonusChance), verdict));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "liveadviceview.h"

#include "ui/analysis/aimwords.h"

#include "solver/advice.h"
#include "solver/analysis.h"
#include "solver/position.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/rankedchoices.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <numeric>

// Shows advice for the position a game stands at: the expected total, the target's chance, the
// ranked choices and a verdict on the dice now held. follow is the entry point; it derives the
// position from the game's record and passes the ranking on to showChoices, or stops early when
// the game is over or nothing is thrown. It also remembers the solver, game and target, so that
// the check box can draw the same position again in the other order. rankedAt keeps the last
// ranking for as long as the record stays the same.
LiveAdviceView::LiveAdviceView(QWidget *parent)
    : QWidget(parent), expected_(new QLabel(this)), ownChoice_(new QLabel(this)), chance_(new QLabel(this)),
      byChance_(new QCheckBox(QStringLiteral("&Järjestä valinnat mahdollisuuden mukaan"), this)), choices_(new RankedChoices(this))
{
    expected_->setObjectName(QStringLiteral("LabelOdotettu"));
    expected_->setWordWrap(true);
    chance_->setObjectName(QStringLiteral("LabelMahdollisuus"));
    chance_->setWordWrap(true);
    // Hidden until follow knows whether a target is on; the check box below likewise.
    chance_->hide();
    byChance_->setObjectName(QStringLiteral("CheckBoxMahdollisuudenMukaan"));
    byChance_->hide();
    // Toggling only redraws what follow last showed. Before the first follow, or after a message,
    // solver_ is null and nothing happens.
    connect(byChance_, &QCheckBox::toggled, this, [this] {
        if (solver_ && game_ && target_)
            follow(*solver_, *game_, *target_);
    });
    ownChoice_->setObjectName(QStringLiteral("LabelOmaValinta"));
    ownChoice_->setWordWrap(true);
    choices_->setObjectName(QStringLiteral("TaulukkoValinnat"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(expected_);
    layout->addWidget(chance_);
    layout->addWidget(ownChoice_);
    layout->addWidget(byChance_);
    layout->addWidget(choices_, 1);
}

void LiveAdviceView::showMessage(const QString &text)
{
    // Clearing this one pointer is enough to stop the check box from redrawing over the message,
    // as its handler needs all three.
    solver_ = nullptr;
    expected_->setText(text);
    ownChoice_->clear();
    chance_->hide();
    byChance_->hide();
    choices_->clearChoices();
}

// Keeps the addresses of all three arguments, not copies. They have to stay alive until the next
// follow or showMessage, since toggling the check box reads them again.
void LiveAdviceView::follow(const optimal::Solver &solver, const game::Game &game, const play::TargetAdvice &target)
{
    const optimal::Position at = optimal::Position::after(game.record());
    // Handled before the pointers are stored, so a finished game leaves solver_ null.
    if (game.isOver()) {
        showMessage(QStringLiteral("Peli päättyi, loppusumma %1.").arg(game.total()));
        return;
    }
    solver_ = &solver;
    game_ = &game;
    target_ = &target;
    expected_->setText(QStringLiteral("Odotettu loppusumma parhaalla pelillä: %1").arg(choicedisplay::points(optimal::bestTotal(solver, at))));
    // Before a throw there are no choices to order, and without a target no chance to order them
    // by.
    byChance_->setVisible(target.on() && at.throwsMade > 0);
    if (at.throwsMade == 0) {
        showChance(target, target.chanceAt(at));
        ownChoice_->setText(QStringLiteral("Heitä nopat, niin näet valinnat."));
        choices_->clearChoices();
        return;
    }
    // showChoices takes the ranking by value. It may therefore reorder its own copy by chance
    // while the kept one stays in the order the solver gave.
    showChoices(solver, at, rankedAt(solver, at, game.record()), game.heldDice(), target);
}

namespace {

// The chance of the target with each choice, in the ranking's order.
std::vector<double> chancesOf(const std::vector<optimal::Option> &ranked, const std::vector<optimal::TargetChances::Choice> &choices)
{
    std::vector<double> chances;
    for (const optimal::Option &option : ranked) {
        // Two holds match when they keep the same dice, two recordings when they name the same
        // row; a hold never matches a recording.
        const auto same = std::ranges::find_if(choices, [&](const optimal::TargetChances::Choice &choice) {
            return option.choice.keep ? choice.keep == option.choice.keep : !choice.keep && choice.row == option.choice.row;
        });
        // A choice without a match still gets an entry, 0.0, so that chances[n] belongs to
        // ranked[n] throughout.
        chances.push_back(same == choices.end() ? 0.0 : same->chance);
    }
    return chances;
}

// The choices ranked by the chance instead.
void rankByChance(std::vector<optimal::Option> &ranked, std::vector<double> &chances)
{
    // Sorts places instead of the options, so that both vectors can be rearranged alike: an order
    // of {2, 0, 1} puts ranked[2] and chances[2] first. The sort is stable, so choices that
    // likelier does not tell apart keep their earlier order.
    std::vector<std::size_t> order(ranked.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t one, std::size_t other) { return RankedChoices::likelier(ranked[one], chances[one], ranked[other], chances[other]); });
    std::vector<optimal::Option> byChance;
    std::vector<double> chancesByChance;
    for (const std::size_t place : order) {
        byChance.push_back(ranked[place]);
        chancesByChance.push_back(chances[place]);
    }
    // Replaced only now, because the loop above still reads the old order.
    ranked = std::move(byChance);
    chances = std::move(chancesByChance);
}

} // namespace

// The chance with the best play for the target from here; until the table
// knows the position, how far its work has come, and nothing of the work
// while the table kept is read.
void LiveAdviceView::showChance(const play::TargetAdvice &target, std::optional<double> chance)
{
    chance_->setVisible(target.on());
    if (!target.on())
        return;
    if (chance)
        chance_->setText(QStringLiteral("Mahdollisuus %1: %2").arg(aimWords(target), choicedisplay::chance(*chance)));
    else if (!target.working())
        chance_->setText(QStringLiteral("Mahdollisuus %1 näkyy hetken kuluttua.").arg(aimWords(target)));
    else
        chance_->setText(QStringLiteral("Mahdollisuutta %1 lasketaan taustalla: %2 % laskettu. Se näkyy, kun tämä tilanne on laskettu.")
                             .arg(aimWords(target))
                             .arg(target.percent()));
}

const std::vector<optimal::Option> &LiveAdviceView::rankedAt(const optimal::Solver &solver, const optimal::Position &at, const game::GameRecord &record)
{
    // The held dice are no part of this test. The reference returned is to the member itself, so
    // its contents change at the next new ranking.
    if (ranked_.empty() || rankedRecord_ != record) {
        ranked_ = optimal::options(solver, at);
        rankedRecord_ = record;
    }
    return ranked_;
}

// Each choice in its row, the best first. A hold shows the dice to hold in
// the held colour; the dice held now are kept among them where they can be.
void LiveAdviceView::showChoices(const optimal::Solver &solver, const optimal::Position &at, std::vector<optimal::Option> ranked,
                                 const game::PerDie<bool> &heldNow, const play::TargetAdvice &target)
{
    std::vector<double> chances;
    // Without chances for this position the vector stays empty, and the ranking keeps its order
    // even with the box checked.
    if (const auto choices = target.choicesAt(at)) {
        chances = chancesOf(ranked, *choices);
        if (byChance_->isChecked())
            rankByChance(ranked, chances);
    }
    // The position's chance is that of its likeliest choice. The empty case is split off because
    // max needs at least one element.
    showChance(target, chances.empty() ? std::nullopt : std::optional(std::ranges::max(chances)));
    const bool canHold = at.throwsMade < game::Game::MaxThrows;
    choices_->showChoices(at, ranked, heldNow, canHold ? placeOfHold(at, ranked, heldNow) : std::nullopt, chances);

    if (!canHold) {
        ownChoice_->setText(QStringLiteral("Heitot on käytetty: kirjaa heitto johonkin luokkaan."));
        return;
    }
    // The hold as the dice lie now, compared below with the best choice.
    const optimal::Option own = optimal::holdOption(solver, at, ranked, heldNow);
    // Looks for the greatest total instead of taking the first option, since rankByChance may have
    // put another in front. With totals 243.5 and 245.0 in that order, holding the first costs
    // 1.5, not 0.
    const double ownCost = std::ranges::max(ranked, std::less<>(), &optimal::Option::total).total - own.total;
    const QString verdict = optimal::asGoodAsTheBest(ownCost) ? QStringLiteral("on yhtä hyvä kuin paras valinta")
                                                                     : QStringLiteral("maksaa %1 parhaaseen verrattuna").arg(choicedisplay::cost(ownCost));
    // All five texts go into a single arg() call, so a per cent sign in one of them cannot be
    // taken for a place marker by a later call.
    ownChoice_->setText(QStringLiteral("Valinnallasi (%1) odotettu loppusumma on %2 (hajonta %3, bonuksen todennäköisyys %4), ja valinta %5.")
                            .arg(choicedisplay::choiceText(own.choice), choicedisplay::points(own.total),
                                 choicedisplay::spread(own.choice.risk.standardDeviation), choicedisplay::chance(own.choice.risk.bonusChance), verdict));
}

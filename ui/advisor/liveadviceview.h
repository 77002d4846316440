// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "play/targetadvice.h"
#include "solver/advice.h"
#include "solver/position.h"

#include <QWidget>

#include <vector>

class RankedChoices;
class QCheckBox;
class QLabel;

// Live advice where the game stands: the expected final total with the best
// play from here and, after a throw, every choice ranked, each with the
// points it records now, its expected final total and its difference to the
// best. The dice the player holds now are marked among the choices. With
// the target on, the chance of the target from here and with each choice
// too, the choices ranked by it where the player asks.
class LiveAdviceView : public QWidget {
    Q_OBJECT

public:
    explicit LiveAdviceView(QWidget *parent = nullptr);

    void follow(const optimal::Solver &solver, const game::Game &game, const play::TargetAdvice &target);
    // No advice: says why instead.
    void showMessage(const QString &text);

private:
    void showChoices(const optimal::Solver &solver, const optimal::Position &at, std::vector<optimal::Option> ranked,
                     const game::PerDie<bool> &heldNow, const play::TargetAdvice &target);
    void showChance(const play::TargetAdvice &target, std::optional<double> chance);
    const std::vector<optimal::Option> &rankedAt(const optimal::Solver &solver, const optimal::Position &at, const game::GameRecord &record);

    // The choices ranked at the position of the game's record: a toggle of
    // the dice changes only which of them is the player's own.
    game::GameRecord rankedRecord_;
    std::vector<optimal::Option> ranked_;
    QLabel *expected_;
    QLabel *ownChoice_;
    QLabel *chance_;
    QCheckBox *byChance_;
    RankedChoices *choices_;
    // The last game and target drawn, to draw again when the ranking's
    // order changes.
    const optimal::Solver *solver_ = nullptr;
    const game::Game *game_ = nullptr;
    const play::TargetAdvice *target_ = nullptr;
};

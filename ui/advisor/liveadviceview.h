// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "solver/position.h"

#include <QWidget>

class RankedChoices;
class QLabel;

// Live advice where the game stands: the expected final total with the best
// play from here and, after a throw, every choice ranked, each with the
// points it records now, its expected final total and its difference to the
// best. The dice the player holds now are marked among the choices.
class LiveAdviceView : public QWidget {
    Q_OBJECT

public:
    explicit LiveAdviceView(QWidget *parent = nullptr);

    void follow(const optimal::Solver &solver, const game::Game &game);
    // No advice: says why instead.
    void showMessage(const QString &text);

private:
    void showChoices(const optimal::Solver &solver, const optimal::Position &at, const game::PerDie<bool> &heldNow);

    QLabel *expected_;
    QLabel *ownChoice_;
    RankedChoices *choices_;
};

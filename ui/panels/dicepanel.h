// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"
#include "ui/panels/diepictures.h"

#include <QFrame>

#include <array>

class Image;

// The five dice on their silver panel (PanelNopat). A die shows its face in
// green while it is free and in dark red while it is held; before the first
// throw of the run it shows no face. A click on a die asks to hold or free it.
class DicePanel : public QFrame {
    Q_OBJECT

public:
    explicit DicePanel(QWidget *parent = nullptr);

    // Draws the dice as the game has them, at once.
    void showDice(const game::Game &game);
    void showDie(const game::Game &game, int die);
    // The dice are hidden until the first throw of the run (NaytaNopat).
    void setDiceVisible(bool visible);

signals:
    void dieClicked(int die);

private:
    Image *image(int die) const { return images_.at(static_cast<std::size_t>(die - 1)); }

    std::array<Image *, game::DiceCount> images_{}; // ImageNoppa1 to ImageNoppa5
    DiePictures pictures_;
};

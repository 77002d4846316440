// SPDX-License-Identifier: GPL-3.0-or-later

#include "dicepanel.h"

#include "placement.h"
#include "platform/clicks.h"
#include "platform/image.h"
#include "ui/shared/colours.h"

// Lays the dice out as a row of pictures and redraws them from the game's state. Clicks go out as
// dieClicked() with the die's number and change nothing here; a held or freed die looks different
// after the next showDie() or showDice(). Dice are numbered from 1, while the array of pictures
// counts from 0.
DicePanel::DicePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelNopat"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, colours::Silver);
    setPalette(silver);

    for (int die = 1; die <= game::DiceCount; ++die) {
        auto *picture = new Image(this);
        picture->setObjectName(QStringLiteral("ImageNoppa%1").arg(die));
        picture->setAccessibleName(QStringLiteral("Noppa %1").arg(die));
        // The third die starts at x = 21 + 2 * 64 = 149.
        picture->setGeometry(QRect(placement::FirstDie + QPoint((die - 1) * placement::DieSize, 0), QSize(placement::DieSize, placement::DieSize)));
        images_.at(static_cast<std::size_t>(die - 1)) = picture;
        connect(new Clicks(picture), &Clicks::clicked, this, [this, die] { emit dieClicked(die); });
    }
}

void DicePanel::showDice(const game::Game &game)
{
    for (int die = 1; die <= game::DiceCount; ++die)
        showDie(game, die);
}

// A screen reader says the die's face and whether it is held.
void DicePanel::showDie(const game::Game &game, int die)
{
    Image *picture = image(die);
    const int face = game.faces()[die];
    QString description = QStringLiteral("ei heitetty");
    // A die without a face keeps the picture it last had, and just its description changes; hiding
    // the dice is left to setDiceVisible().
    if (game::isFace(face)) {
        const bool free = game.isFree(die);
        picture->setPicture(free ? pictures_.free(face) : pictures_.held(face));
        description = QStringLiteral("%1, %2").arg(face).arg(free ? QStringLiteral("vapaa") : QStringLiteral("pidetty"));
    }
    picture->setAccessibleDescription(description);
    // Paints before returning, so the die is up to date on screen even if the caller goes on
    // working without returning to the event loop.
    picture->repaint();
}

void DicePanel::setDiceVisible(bool visible)
{
    for (Image *picture : images_)
        picture->setVisible(visible);
}

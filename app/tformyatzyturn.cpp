// The turn: throwing, holding and freeing dice, and starting a new game.
//
// The handlers repaint what they change at once, without running the event
// loop, so a click or key that arrives meanwhile waits in the queue until the
// handler has ended: no handler ever runs inside another.

#include "tformyatzy.h"

#include "platform/gauge.h"
#include "platform/image.h"
#include "platform/stringgrid.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

const QColor clRed{255, 0, 0};
const QColor clLime{0, 255, 0};

} // namespace

void TFormYatzy::ButtonHeitaClick()
{
    const game::Game::Throw thrown = game_.throwDice(*faces_);
    if (thrown == game::Game::Throw::Refused)
        return;
    if (thrown == game::Game::Throw::ThrownNewGame)
        showNewGame();
    showDice();
    NaytaNopat(true);
    NaytaHeittoKerta();
    for (QLabel *light : throwLights_)
        light->repaint();
}

void TFormYatzy::ImageNoppaClick(int die)
{
    if (game_.toggle(die))
        showDie(die);
}

void TFormYatzy::ButtonUusiClick()
{
    game_.startNew();
    showNewGame();
    showDice();
}

// What a new game shows: no print button for the last entry, an empty sheet,
// no throws used and the difference to the best result from 0.
void TFormYatzy::showNewGame()
{
    ButtonPrint2->hide();
    PanelSulje->repaint();
    GaugePisteetMaksimista->setProgress(0);
    NaytaEro();
    NaytaHeittoKerta();
    showScores();
    StringGridPisteet->viewport()->repaint();
}

void TFormYatzy::showDice()
{
    for (int die = 1; die <= game::DiceCount; ++die)
        showDie(die);
}

// A die shows its face in green while free and in dark red while held. Before
// the first throw of the run it has no face, and its picture stays. A screen
// reader says its face and whether it is held.
void TFormYatzy::showDie(int die)
{
    Image *image = ImageNoppa.at(static_cast<std::size_t>(die - 1));
    const int face = game_.faces()[die];
    QString description = QStringLiteral("ei heitetty");
    if (game::isFace(face)) {
        const bool free = game_.isFree(die);
        image->setPicture(free ? pictures_.free(face) : pictures_.held(face));
        description = QStringLiteral("%1, %2").arg(face).arg(free ? QStringLiteral("vapaa") : QStringLiteral("pidetty"));
    }
    image->setAccessibleDescription(description);
    image->repaint();
}

// A red light is a throw used in this turn, a lime one a throw still to come.
void TFormYatzy::NaytaHeittoKerta()
{
    for (int light = 1; light <= game::Game::MaxThrows; ++light) {
        QLabel *panel = throwLights_.at(static_cast<std::size_t>(light - 1));
        const bool used = light <= game_.throwsMade();
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, used ? clRed : clLime);
        panel->setPalette(palette);
        panel->setAccessibleDescription(used ? QStringLiteral("käytetty") : QStringLiteral("jäljellä"));
    }
}

void TFormYatzy::NaytaNopat(bool visible)
{
    for (Image *image : ImageNoppa)
        image->setVisible(visible);
}

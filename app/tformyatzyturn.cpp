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
    if (PeliValmis())
        ButtonUusiClick();
    if (!turn_.startThrow())
        return;
    for (int die = 1; die <= game::DiceCount; ++die) {
        if (!turn_.isFree(die))
            continue;
        turn_.roll(die, *faces_);
        Image *image = ImageNoppa.at(static_cast<std::size_t>(die - 1));
        image->setPicture(pictures_.free(turn_.Nopat[die]));
        describeDie(die);
        image->repaint();
    }
    NaytaNopat(true);
    if (turn_.isLastThrow()) {
        // Every die is freed and then toggled, so all end up held.
        turn_.setAll(true);
        for (int die = 1; die <= game::DiceCount; ++die)
            ImageNoppaClick(die);
    }
    NaytaHeittoKerta(turn_.HeittoKerta);
    for (QLabel *light : throwLights_)
        light->repaint();
}

void TFormYatzy::ImageNoppaClick(int die)
{
    if (!turn_.canToggle())
        return;
    turn_.toggle(die);
    showPicture(die);
    describeDie(die);
    ImageNoppa.at(static_cast<std::size_t>(die - 1))->repaint();
}

// A die shows its face in green while free and in dark red while held. Before
// the first throw of the run it has no face, and its picture stays.
void TFormYatzy::showPicture(int die)
{
    const int face = turn_.Nopat[die];
    if (!game::isFace(face))
        return;
    Image *image = ImageNoppa.at(static_cast<std::size_t>(die - 1));
    image->setPicture(turn_.isFree(die) ? pictures_.free(face) : pictures_.held(face));
}

// What a screen reader says of a die: its face and whether it is held.
void TFormYatzy::describeDie(int die)
{
    const int face = turn_.Nopat[die];
    QString description = QStringLiteral("ei heitetty");
    if (game::isFace(face))
        description = QStringLiteral("%1, %2").arg(face).arg(turn_.isFree(die) ? QStringLiteral("vapaa") : QStringLiteral("pidetty"));
    ImageNoppa.at(static_cast<std::size_t>(die - 1))->setAccessibleDescription(description);
}

void TFormYatzy::ButtonUusiClick()
{
    ButtonPrint2->hide();
    PanelSulje->repaint();
    GaugePisteetMaksimista->setProgress(0);
    sheet_.Pisteet = 0;
    NaytaEro();
    // With the count at 2 every toggle passes its guard: all dice held, then
    // each toggled free, in green with its last face.
    turn_.HeittoKerta = 2;
    turn_.Kirjattu = true;
    turn_.setAll(false);
    for (int die = 1; die <= game::DiceCount; ++die)
        ImageNoppaClick(die);
    turn_.HeittoKerta = 0;
    NaytaHeittoKerta(0);
    sheet_.clearScores();
    showScores();
    sheet_.BonusPiirretty = false;
    StringGridPisteet->viewport()->repaint();
}

// A red light is a throw used in this turn, a lime one a throw still to come.
void TFormYatzy::NaytaHeittoKerta(int heittoKerta)
{
    const bool counting = heittoKerta >= 1 && heittoKerta <= game::Turn::MaxThrows;
    for (int light = 1; light <= game::Turn::MaxThrows; ++light) {
        QLabel *panel = throwLights_.at(static_cast<std::size_t>(light - 1));
        const bool used = counting && light <= heittoKerta;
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

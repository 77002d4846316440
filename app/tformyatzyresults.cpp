// The best-results list beside the game: loading it, the difference to the
// best result and the place the total would take.

#include "tformyatzy.h"

#include "platform/stringgrid.h"
#include "results/difference.h"

#include <QLabel>

namespace {

constexpr int NameColumn = 1;
constexpr int ResultColumn = 2;
constexpr int Places = 100;

} // namespace

void TFormYatzy::LataaParhaat()
{
    for (int place = 1; place <= Places; ++place) {
        StringGridParhaat->setCell(0, place, QString::number(place));
        StringGridParhaat->setCell(NameColumn, place, QStringLiteral("-"));
        StringGridParhaat->setCell(ResultColumn, place, QStringLiteral("0"));
    }
    StringGridParhaat->setCell(NameColumn, 0, QStringLiteral("Nimi"));
    StringGridParhaat->setCell(ResultColumn, 0, QStringLiteral("Tulos"));
}

void TFormYatzy::NaytaEro()
{
    const std::int32_t difference =
        results::differenceToBest(sheet_.Pisteet, StringGridParhaat->cell(ResultColumn, 1).toStdString());
    Panel4->setText(QString::number(difference));
    QPalette palette = Panel4->palette();
    palette.setColor(QPalette::WindowText, difference < 0 ? QColor(255, 0, 0) : QColor(0, 128, 0));
    Panel4->setPalette(palette);
    Panel4->repaint();
}

void TFormYatzy::NaytaSijoitus()
{
}

void TFormYatzy::TarkistaParhaat()
{
}

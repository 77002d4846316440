// The best-results list beside the game: its file, the difference to the best
// result, the place the total would take and the entry of a finished game.

#include "tformyatzy.h"

#include "platform/inputquery.h"
#include "platform/profilefile.h"
#include "platform/stringgrid.h"
#include "results/entryname.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QToolButton>

namespace {

const QString Section = QStringLiteral("Silmuri Parhaat");
const QString DefaultValue = QStringLiteral("-;0");
constexpr int NameColumn = 1;
constexpr int ResultColumn = 2;
// With no lower result the last row is marked, the list scrolled to its end.
constexpr int TopRowAtTheEnd = 92;

} // namespace

// The file lies directly in the user's configuration folder.
QString TFormYatzy::bestResultsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Silmuri.ini");
}

void TFormYatzy::LataaParhaat()
{
    for (int place = 1; place <= results::BestResults::Places; ++place)
        StringGridParhaat->setCell(0, place, QString::number(place));
    StringGridParhaat->setCell(NameColumn, 0, QStringLiteral("Nimi"));
    StringGridParhaat->setCell(ResultColumn, 0, QStringLiteral("Tulos"));

    const ProfileFile file(bestResultsPath());
    for (int place = 1; place <= results::BestResults::Places; ++place) {
        const QString value = file.readString(Section, QString::number(place), DefaultValue);
        parhaat_.setRow(place, results::splitListValue(value.toStdString()));
    }
    showResults();
}

void TFormYatzy::TallennaParhaat()
{
    ProfileFile file(bestResultsPath());
    for (int place = 1; place <= results::BestResults::Places; ++place)
        file.writeString(Section, QString::number(place), QString::fromStdString(results::joinListValue(parhaat_.row(place))));
    file.save();
}

void TFormYatzy::FormClose()
{
    if (ListaMuuttunut)
        TallennaParhaat();
}

// A failed save keeps the window open, so that the next close tries again.
void TFormYatzy::closeEvent(QCloseEvent *event)
{
    if (endingOnRequest_ || Application::run([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}

void TFormYatzy::endOnRequest()
{
    if (runningHandlers_ > 0) {
        endRequested_ = true;
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
        return;
    }
    try {
        FormClose();
    } catch (const std::exception &error) {
        qCritical("%s.", error.what());
    }
    endingOnRequest_ = true;
    close();
}

void TFormYatzy::showResults()
{
    for (int place = 1; place <= results::BestResults::Places; ++place) {
        const results::ListRow &row = parhaat_.row(place);
        StringGridParhaat->setCell(NameColumn, place, QString::fromStdString(row.name));
        StringGridParhaat->setCell(ResultColumn, place, QString::fromStdString(row.result));
    }
}

void TFormYatzy::NaytaEro()
{
    const std::int32_t difference = parhaat_.differenceToBest(sheet_.Pisteet);
    Panel4->setText(QString::number(difference));
    Panel4->setAccessibleDescription(Panel4->text());
    QPalette palette = Panel4->palette();
    palette.setColor(QPalette::WindowText, difference < 0 ? QColor(255, 0, 0) : QColor(0, 128, 0));
    Panel4->setPalette(palette);
    Panel4->repaint();
}

void TFormYatzy::NaytaSijoitus()
{
    const auto place = parhaat_.placeFor(sheet_.Pisteet);
    const int row = place.value_or(results::BestResults::Places);
    StringGridParhaat->setCurrentCell(ResultColumn, row);
    StringGridParhaat->setSelection({0, row, ResultColumn, row});
    StringGridParhaat->setTopRow(place ? results::topRowFor(*place) : TopRowAtTheEnd);
}

void TFormYatzy::TarkistaParhaat()
{
    const auto place = parhaat_.placeFor(sheet_.Pisteet);
    if (!place)
        return;
    QString name = Nimi;
    if (!InputQuery(Application::instance()->title(), QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"), name, this))
        return;
    ButtonPrint2->show();
    PanelSulje->repaint();
    ListaMuuttunut = true;
    Nimi = results::entryName(name);
    parhaat_.insert(*place, {Nimi.toStdString(), std::to_string(sheet_.Pisteet)});
    showResults();
}

// The best-results list beside the game: its file, the difference to the best
// result, the place the total would take and the entry of a finished game.

#include "tformyatzy.h"

#include "platform/inputquery.h"
#include "platform/stringgrid.h"
#include "results/entryname.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int NameColumn = 1;
constexpr int ResultColumn = 2;
// With no lower result the last row is marked, the list scrolled to its end.
constexpr int TopRowAtTheEnd = 92;

} // namespace

void TFormYatzy::LataaParhaat()
{
    for (int place = 1; place <= results::BestResults::Places; ++place)
        StringGridParhaat->setCell(0, place, QString::number(place));
    StringGridParhaat->setCell(NameColumn, 0, QStringLiteral("Nimi"));
    StringGridParhaat->setCell(ResultColumn, 0, QStringLiteral("Tulos"));

    parhaat_ = parhaatFile_.load();
    showResults();
}

// The file is read again and this run's entries are entered into it, so that
// what another copy of the game saved meanwhile stays in the list.
void TFormYatzy::TallennaParhaat()
{
    parhaatFile_.save(entries_);
    entries_.clear();
}

void TFormYatzy::FormClose()
{
    if (ListaMuuttunut)
        TallennaParhaat();
}

// A failed save keeps the window open, so that the next close tries again.
// Closing the window ends the program, so the help goes with it.
void TFormYatzy::closeEvent(QCloseEvent *event)
{
    if (!endingOnRequest_ && !runHandler([this] { FormClose(); })) {
        event->ignore();
        return;
    }
    if (HelpWindow *help = Application::instance()->helpWindow())
        help->close();
    event->accept();
}

// A dialog that is open is closed as if cancelled; the handler that opened it
// then ends, and this runs again.
void TFormYatzy::endOnRequest()
{
    if (endingOnRequest_)
        return;
    endRequested_ = true;
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->close();
        if (runningHandlers_ == 0)
            QMetaObject::invokeMethod(this, &TFormYatzy::endOnRequest, Qt::QueuedConnection);
        return;
    }
    if (runningHandlers_ > 0)
        return;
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
    const std::int32_t difference = parhaat_.differenceToBest(game_.total());
    Panel4->setText(QString::number(difference));
    Panel4->setAccessibleDescription(Panel4->text());
    QPalette palette = Panel4->palette();
    palette.setColor(QPalette::WindowText, difference < 0 ? QColor(255, 0, 0) : QColor(0, 128, 0));
    Panel4->setPalette(palette);
    Panel4->repaint();
}

void TFormYatzy::NaytaSijoitus()
{
    const auto place = parhaat_.placeFor(game_.total());
    const int row = place.value_or(results::BestResults::Places);
    StringGridParhaat->setCurrentCell(ResultColumn, row);
    StringGridParhaat->setSelection({0, row, ResultColumn, row});
    StringGridParhaat->setTopRow(place ? results::topRowFor(*place) : TopRowAtTheEnd);
}

void TFormYatzy::TarkistaParhaat()
{
    const std::int32_t total = game_.total();
    if (!parhaat_.placeFor(total))
        return;
    QString name = Nimi;
    if (!InputQuery(Application::instance()->title(), QStringLiteral("Pääsit parhaiden listalle, kirjoita nimesi:"), name, this))
        return;
    ButtonPrint2->show();
    PanelSulje->repaint();
    ListaMuuttunut = true;
    Nimi = results::entryName(name);
    const results::Entry entry{Nimi.toStdString(), total};
    parhaat_.enter(entry);
    entries_.push_back(entry);
    showResults();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturespage.h"

#include "histogramchart.h"
#include "serieschart.h"
#include "ui/charts/chartaxes.h"

#include <QGridLayout>

#include <algorithm>
#include <array>

namespace {

// A series chart's words: its title and axes, and the names of its two lines
// in its key, which a screen reader hears before where the figures are.
void nameSeriesChart(SeriesChart &chart, const chartaxes::ChartTexts &texts, const QString &whereFigures)
{
    // The names are made once for both the key and the description, so what is heard matches what
    // is seen.
    const QString valueName = QStringLiteral("yksittäinen peli");
    const QString averageName = QStringLiteral("%1 pelin liukuva keskiarvo").arg(history::Statistics::AverageOf);
    chart.setTexts(texts);
    chart.setLineNames(valueName, averageName);
    chart.setAccessibleName(texts.title);
    // All three parts are put in by one arg call, so a percent sign and digit inside a name would
    // not be taken for a place to fill.
    chart.setAccessibleDescription(QStringLiteral("Ohut viiva: %1; paksu viiva: %2. %3").arg(valueName, averageName, whereFigures));
}

} // namespace

PicturesPage::PicturesPage(QWidget *parent) : QWidget(parent)
{
    const chartaxes::ChartTexts spread{QStringLiteral("Loppusummien jakauma"), QStringLiteral("Pelejä"), QStringLiteral("Loppusumma")};
    histogram_ = new HistogramChart(this);
    histogram_->setObjectName(QStringLiteral("KuvaJakauma"));
    histogram_->setTexts(spread);
    histogram_->setAccessibleName(spread.title);
    histogram_->setAccessibleDescription(QStringLiteral("Luvut ovat Luvut-välilehden taulukossa Loppusumma ja Pelejä."));
    totals_ = new SeriesChart(this);
    totals_->setObjectName(QStringLiteral("KuvaLoppusummat"));
    nameSeriesChart(*totals_, {QStringLiteral("Loppusumma peleittäin"), QStringLiteral("Loppusumma"), QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin loppusumma on Pelit-välilehden luettelossa."));
    learning_ = new SeriesChart(this);
    learning_->setObjectName(QStringLiteral("KuvaOppiminen"));
    nameSeriesChart(*learning_,
                    {QStringLiteral("Annettu pois päätöstä kohden peleittäin: oppimiskäyrä"), QStringLiteral("Annettu pois päätöstä kohden"),
                     QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin luku on Pelit-välilehden luettelossa, sarakkeessa Päätöstä kohden."));

    luck_ = new SeriesChart(this);
    luck_->setObjectName(QStringLiteral("KuvaTuuri"));
    nameSeriesChart(*luck_, {QStringLiteral("Tuuri peleittäin"), QStringLiteral("Tuuri"), QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin tuuri on Pelit-välilehden luettelossa, sarakkeessa Tuuri."));

    histogram_->setNothingYet(QStringLiteral("Yhtään peliä ei ole vielä päättynyt."));
    totals_->setNothingYet(QStringLiteral("Yhtään peliä ei ole vielä päättynyt."));
    learning_->setNothingYet(QStringLiteral("Yhtään peliä ei ole vielä analysoitu."));
    luck_->setNothingYet(QStringLiteral("Yhtään peliä ei ole vielä analysoitu."));

    grid_ = new QGridLayout(this);
    // However the pictures are arranged, the page can be as narrow as one.
    setMinimumWidth(chartaxes::MinimumSize.width() + grid_->contentsMargins().left() + grid_->contentsMargins().right());
    // columns_ starts at 0, so this first call gets past the early return and puts the pictures in
    // the grid.
    arrange(1);
}

// Each picture's least width beside another, in the pictures' order.
std::array<int, 4> PicturesPage::leastWidths() const
{
    // resizeEvent and arrange pick these by position, so the order must stay the same as that of
    // the pictures in arrange.
    std::array<int, 4> widths{histogram_->wholeTitleWidth(), totals_->wholeTitleWidth(), learning_->wholeTitleWidth(), luck_->wholeTitleWidth()};
    // A short title doesn't let a picture shrink below the charts' common minimum.
    for (int &width : widths)
        width = std::max(width, chartaxes::MinimumSize.width());
    return widths;
}

void PicturesPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const std::array<int, 4> widths = leastWidths();
    const QMargins margins = grid_->contentsMargins();
    // In two columns, pictures 0 and 2 share the left one and 1 and 3 the right, so each column
    // needs the wider of its pair. With widths 300, 320, 420 and 280, a spacing of 6 and margins
    // of 9 the sum is 420 + 320 + 6 + 18 = 764: a page of 764 pixels gets two columns, one of 763
    // a single one.
    const int sideBySide = std::max(widths[0], widths[2]) + std::max(widths[1], widths[3]) + grid_->horizontalSpacing() + margins.left() + margins.right();
    arrange(width() >= sideBySide ? 2 : 1);
}

// The pictures in their order, row by row, each row as tall as the others;
// side by side, none narrower than its title.
void PicturesPage::arrange(int columns)
{
    // Most steps of a resize leave the number of columns as it was, and the grid is then left
    // alone.
    if (columns == columns_)
        return;
    columns_ = columns;
    const std::array<QWidget *, 4> pictures{histogram_, totals_, learning_, luck_};
    const std::array<int, 4> widths = leastWidths();
    // Taken out of the grid before being placed again, so that no picture has two cells.
    // removeWidget neither deletes a picture nor changes its parent.
    for (QWidget *picture : pictures)
        grid_->removeWidget(picture);
    // A grid layout keeps its row count after its widgets are gone. Going from four rows to two,
    // rows 2 and 3 would otherwise keep their stretch and hold half the height empty.
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setRowStretch(row, 0);
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        const int place = static_cast<int>(at);
        // Side by side, a picture is held to the width its title needs. In one column, 0 lifts
        // that limit again, so that a page too narrow for the title can still shrink.
        pictures[at]->setMinimumWidth(columns > 1 ? widths[at] : 0);
        // Fills row by row: in two columns, picture 2 goes to row 1, column 0, and picture 3
        // beside it; in one column the row is simply the picture's number.
        grid_->addWidget(pictures[at], place / columns, place % columns);
        grid_->setRowStretch(place / columns, 1);
    }
}

void PicturesPage::showFigures(const history::Statistics &figures)
{
    // The bin width goes along with the counts, because the chart works out the points under its
    // bars from the two together.
    histogram_->showCounts(history::Statistics::BinWidth, figures.histogram);
    // Each series goes with its own moving average and its own games, as the totals, the points
    // given away and the luck are separate lists in the figures.
    totals_->showSeries(figures.totals, figures.totalsAverage, figures.totalsGames);
    learning_->showSeries(figures.givenAway, figures.givenAwayAverage, figures.givenAwayGames);
    luck_->showSeries(figures.luck, figures.luckAverage, figures.luckGames);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturespage.h"

#include "histogramchart.h"
#include "serieschart.h"

#include <QVBoxLayout>

namespace {

// A series chart's words: its title and axes, and the names of its two lines
// in its key, which a screen reader hears before where the figures are.
void nameSeriesChart(SeriesChart &chart, const chartaxes::ChartTexts &texts, const QString &whereFigures)
{
    const QString valueName = QStringLiteral("yksittäinen peli");
    const QString averageName = QStringLiteral("%1 pelin liukuva keskiarvo").arg(history::Statistics::AverageOf);
    chart.setTexts(texts);
    chart.setLineNames(valueName, averageName);
    chart.setAccessibleName(texts.title);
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(histogram_, 1);
    layout->addWidget(totals_, 1);
    layout->addWidget(learning_, 1);
    layout->addWidget(luck_, 1);
}

void PicturesPage::showFigures(const history::Statistics &figures)
{
    histogram_->showCounts(history::Statistics::BinWidth, figures.histogram);
    totals_->showSeries(figures.totals, figures.totalsAverage, figures.totalsGames);
    learning_->showSeries(figures.givenAway, figures.givenAwayAverage, figures.givenAwayGames);
    luck_->showSeries(figures.luck, figures.luckAverage, figures.luckGames);
}

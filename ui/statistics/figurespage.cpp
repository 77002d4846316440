// SPDX-License-Identifier: GPL-3.0-or-later

#include "figurespage.h"

#include "ui/texts/choicedisplay.h"
#include "ui/tables/figuretable.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The figures in their order, each with the name of the label that shows it
// and its title.
struct FigureRow {
    // The key under which the constructor files both the title label and the figure label;
    // showFigure looks them up by it.
    FiguresPage::Figure figure;
    const char *name;
    QString title;
};
// The latest games, as many as there are up to the number averaged.
QString lateTitle(int games)
{
    // One game takes the singular wording without a number; 5 games give "viimeiset 5 peliä".
    return games == 1 ? QStringLiteral("Annettu pois päätöstä kohden, viimeinen peli")
                      : QStringLiteral("Annettu pois päätöstä kohden, viimeiset %1 peliä").arg(games);
}

// The single list from which the constructor builds the form. Every Figure that showFigures sets
// needs a row here, since the labels are looked up with at(), which throws for a key that was
// never filed.
const std::vector<FigureRow> &figureRows()
{
    using enum FiguresPage::Figure;
    // Built on the first call and kept for the program's life, so the reference handed out stays
    // valid. The order of the rows is the order of the lines on the page.
    static const std::vector<FigureRow> rows = {
        {Games, "LukuPelit", QStringLiteral("Pelattuja pelejä")},
        {Mean, "LukuKeskiarvo", QStringLiteral("Keskiarvo")},
        {Median, "LukuMediaani", QStringLiteral("Mediaani")},
        {Best, "LukuParas", QStringLiteral("Paras")},
        {StandardDeviation, "LukuKeskihajonta", QStringLiteral("Keskihajonta")},
        {BonusRate, "LukuBonus", QStringLiteral("Bonus saatu")},
        {YatzyRate, "LukuYatzy", QStringLiteral("Yatzy saatu")},
        {GivenAway, "LukuAnnettuPois", QStringLiteral("Annettu pois päätöstä kohden")},
        {GivenAwayLately, "LukuAnnettuPoisViime", lateTitle(history::Statistics::AverageOf)},
        {Luck, "LukuTuuri", QStringLiteral("Tuuri keskimäärin pelissä")},
    };
    return rows;
}

// Takes a fraction of the games, not a percentage: 0.256 becomes "25,6 % peleistä". The no-break
// space keeps the number and its sign on the same line when the label wraps.
QString share(double rate)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(rate * 100, 'f', 1) + QStringLiteral("\u00a0% peleistä");
}

// An empty value means there is nothing to average yet, which is told in words so that it isn't
// mistaken for a zero.
QString optionalPoints(const std::optional<double> &value)
{
    return value ? choicedisplay::points(*value) : QStringLiteral("– (ei vielä analysoitu)");
}

} // namespace

FiguresPage::FiguresPage(QWidget *parent) : QWidget(parent)
{
    // Each title beside its figure; a title or a figure's words wrap where
    // the page is narrow, and a figure keeps to its line.
    auto *form = new QGridLayout;
    // Spare width goes to the titles, column 0, so the figures stay together at the right.
    form->setColumnStretch(0, 1);
    int line = 0;
    for (const auto &[figure, name, title] : figureRows()) {
        // The colon is only in the label's text; the figure's accessible name starts from the bare
        // title.
        auto *label = new QLabel(title + QLatin1Char(':'), this);
        label->setWordWrap(true);
        titles_[figure] = label;
        auto *value = new QLabel(this);
        figures_[figure] = value;
        value->setObjectName(QLatin1String(name));
        value->setAccessibleName(title);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addWidget(label, line, 0, Qt::AlignTop);
        form->addWidget(value, line, 1, Qt::AlignTop);
        ++line;
    }
    // Starts without rows; showFigures sizes it to the histogram it is given.
    histogramFigures_ = new FigureTable({QStringLiteral("Loppusumma"), QStringLiteral("Pelejä")}, 0, this);
    histogramFigures_->setObjectName(QStringLiteral("TaulukkoJakauma"));
    histogramFigures_->setAccessibleName(QStringLiteral("Loppusummien jakauma kymmenen pisteen väleittäin"));
    histogramFigures_->fitToWidth({0});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The table takes the height left over; the form keeps to what its lines need.
    layout->addWidget(histogramFigures_, 1);
}

void FiguresPage::showFigures(const history::Statistics &figures)
{
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    // The assisted games are mentioned only when they are some but not all: 12 games with 3
    // assisted read "12, joista neuvojen kanssa 3", while 0 or 12 assisted read just "12".
    showFigure(Figure::Games, figures.assistedGames == 0 || figures.assistedGames == figures.games
                                  ? QString::number(figures.games)
                                  : QStringLiteral("%1, joista neuvojen kanssa %2").arg(figures.games).arg(figures.assistedGames));
    showFigure(Figure::Mean, choicedisplay::points(figures.mean));
    // The median of an even number of whole totals can end in a half, so 243.5 shows one decimal
    // and 243 none.
    showFigure(Figure::Median, finnish.toString(figures.median, 'f', figures.median == std::floor(figures.median) ? 0 : 1));
    showFigure(Figure::Best, QString::number(figures.best));
    showFigure(Figure::StandardDeviation, choicedisplay::points(figures.standardDeviation));
    showFigure(Figure::BonusRate, share(figures.bonusRate));
    showFigure(Figure::YatzyRate, share(figures.yatzyRate));
    showFigure(Figure::GivenAway, optionalPoints(figures.givenAwayPerDecision));
    // The title names the number of games really averaged: with fewer games than AverageOf it is
    // their count, and with none it falls back to the singular wording. It has to be set before
    // showFigure, which copies the title into the figure's accessible name.
    titles_.at(Figure::GivenAwayLately)->setText(lateTitle(std::clamp(figures.games, 1, history::Statistics::AverageOf)) + QLatin1Char(':'));
    showFigure(Figure::GivenAwayLately, optionalPoints(figures.givenAwayPerDecisionLately));
    // Luck can go either way and so carries a sign; without a value it borrows the words of the
    // other figures not yet analysed.
    showFigure(Figure::Luck, figures.luckPerGame ? choicedisplay::signedPoints(*figures.luckPerGame) : optionalPoints(std::nullopt));

    histogramFigures_->setRowCount(static_cast<int>(figures.histogram.size()));
    for (int bin = 0; bin < histogramFigures_->rowCount(); ++bin) {
        const int from = bin * history::Statistics::BinWidth;
        // The upper end is inclusive, one less than where the next bin starts: with a width of 10,
        // bin 24 reads "240–249".
        histogramFigures_->setWords(bin, 0, QStringLiteral("%1–%2").arg(from).arg(from + history::Statistics::BinWidth - 1));
        histogramFigures_->setFigure(bin, 1, QString::number(figures.histogram[static_cast<std::size_t>(bin)]));
    }
    // Fitted last, when every cell has its text.
    histogramFigures_->fitColumns();
}

// A screen reader hears the figure with its title.
void FiguresPage::showFigure(Figure figure, const QString &text)
{
    QLabel *value = figures_.at(figure);
    value->setText(text);
    // The title's own text ends in a colon, so this reads for example "Paras: 312". It replaces
    // the bare title set in the constructor.
    value->setAccessibleName(titles_.at(figure)->text() + QLatin1Char(' ') + text);
}

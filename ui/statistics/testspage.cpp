// SPDX-License-Identifier: GPL-3.0-or-later

#include "testspage.h"

#include "history/statistics.h"
#include "practice/fixedtest.h"
#include "serieschart.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/figuretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

// The fixed test's scores, test by test, in a chart and a table.
TestsPage::TestsPage(QWidget *parent) : QWidget(parent)
{
    auto *about = new QLabel(QStringLiteral("Tasokokeessa on samat %1 tilannetta jokaiselle pelaajalle ja jokaisessa versiossa, joten sen tulokset kertovat "
                                            "pelitaidon kehityksestä. Tulos on annettu pois päätöstä kohden: mitä pienempi, sitä parempi. "
                                            "Kokeen voi tehdä Harjoitus-ikkunassa (F4).")
                                 .arg(practice::fixedtest::PositionCount),
                             this);
    about->setWordWrap(true);
    testChart_ = new SeriesChart(this);
    testChart_->setObjectName(QStringLiteral("KuvaTasokoe"));
    const QString valueName = QStringLiteral("yksittäinen koe");
    // The name and the averaging in showScores() take the same constant, so the key tells the true
    // length of the average.
    const QString averageName = QStringLiteral("%1 kokeen liukuva keskiarvo").arg(TestsAveraged);
    testChart_->setTexts({QStringLiteral("Tasokokeen tulos kerroittain"), QStringLiteral("Annettu pois päätöstä kohden"), QStringLiteral("Koe")});
    testChart_->setLineNames(valueName, averageName);
    testChart_->setNothingYet(QStringLiteral("Tasokoetta ei ole vielä tehty: aloita se Harjoitus-ikkunasta (F4)."));
    testChart_->setAccessibleName(QStringLiteral("Tasokokeen tulos kerroittain"));
    // The chart is only painted, so assistive tools get its content from these words, which point
    // to the table for the figures.
    testChart_->setAccessibleDescription(QStringLiteral("Ohut viiva: %1; paksu viiva: %2. Jokaisen kokeen tulos on taulukossa kuvan alla.").arg(valueName, averageName));
    testScores_ = new FigureTable({QStringLiteral("Koe"), QStringLiteral("Tehty"), QStringLiteral("Annettu pois päätöstä kohden"), QStringLiteral("Parhaita valintoja")},
                                  0, this);
    testScores_->setObjectName(QStringLiteral("TaulukkoTasokoe"));
    testScores_->setAccessibleName(QStringLiteral("Tasokokeiden tulokset, ensimmäinen ensin"));
    // Column 1, the time of the test, is the one that showScores() fills with words and not with a
    // figure.
    testScores_->fitToWidth({1});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(testChart_, 1);
    layout->addWidget(testScores_, 1);
}

void TestsPage::showScores(const std::vector<history::TestScore> &scores)
{
    std::vector<double> values;
    // Drops rows left over from a longer list; the loop writes every cell of the others anew, so
    // nothing old remains.
    testScores_->setRowCount(static_cast<int>(scores.size()));
    for (int row = 0; row < testScores_->rowCount(); ++row) {
        const history::TestScore &score = scores[static_cast<std::size_t>(row)];
        // Tests are counted from 1, since rows start at 0. Each figure is given both as the text
        // to show and as the number itself.
        testScores_->setFigure(row, 0, QString::number(row + 1), row + 1);
        // Converted to local time and written by the user's locale.
        testScores_->setWords(row, 1, QLocale().toString(score.takenAt.toLocalTime(), QLocale::ShortFormat));
        testScores_->setFigure(row, 2, choicedisplay::points(score.givenAwayPerDecision), score.givenAwayPerDecision);
        // The text shows the best answers out of all positions, while the number beside it is the
        // best answers alone.
        testScores_->setFigure(row, 3, QStringLiteral("%1/%2").arg(score.bestAnswers).arg(practice::fixedtest::PositionCount), score.bestAnswers);
        values.push_back(score.givenAwayPerDecision);
    }
    // Called once every cell is filled, so that the columns are fitted to the new texts.
    testScores_->fitColumns();
    // No numbers are given, so the chart counts 1, 2, 3, ... by itself, which matches the table's
    // first column. Without scores values is empty, and the chart shows the words set with
    // setNothingYet().
    testChart_->showSeries(values, history::movingAverage(values, TestsAveraged));
}

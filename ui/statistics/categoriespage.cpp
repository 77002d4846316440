// SPDX-License-Identifier: GPL-3.0-or-later

#include "categoriespage.h"

#include "solver/optimalplayer.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/figuretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Fills two tables with a row for each scoring category: the player's mean against the optimal
// player's, and the points given away by decision. The player's figures come through showFigures
// and the optimal totals through setOptimalTotals, in either order. Both end in showDifferences,
// which combines the stored own means with the stored totals and puts a dash where one of them is
// lacking. The column enumerators index the cells and the headers alike, so they must keep the
// order of the header texts in the constructor.
enum CategoryMeansColumn { CategoryColumn, MeanColumn, OptimalMeanColumn, DifferenceColumn };
enum GivenAwayColumn { GivenCategoryColumn, FirstHoldColumn, SecondHoldColumn, RecordingColumn, GivenSumColumn };

// A category is not a row of the sheet: rowOf maps it to the row whose label is shown.
QString categoryLabel(int category)
{
    const std::string_view label = game::sheetRow(game::rowOf(category)).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

} // namespace

// Each category: its mean beside the optimal player's, and where the points
// given away went.
CategoriesPage::CategoriesPage(QWidget *parent) : QWidget(parent)
{
    // The die size is 0 because no dice are drawn in these tables.
    categoryMeans_ = new FigureTable({QStringLiteral("Luokka"), QStringLiteral("Keskiarvo"), QStringLiteral("Optimaalinen pelaaja"), QStringLiteral("Ero")}, 0, this);
    categoryMeans_->setObjectName(QStringLiteral("TaulukkoLuokat"));
    categoryMeans_->setAccessibleName(QStringLiteral("Luokkien keskiarvot ja optimaalisen pelaajan keskiarvot"));
    categoryMeans_->horizontalHeaderItem(OptimalMeanColumn)->setToolTip(QStringLiteral("Luokan keskiarvo optimaalisen pelaajan peleissä"));
    categoryMeans_->horizontalHeaderItem(DifferenceColumn)->setToolTip(QStringLiteral("Oma keskiarvo miinus optimaalisen pelaajan keskiarvo"));
    categoryMeans_->fitToWidth({CategoryColumn});
    givenAwayTitle_ = new QLabel(this);
    givenAwayTitle_->setObjectName(QStringLiteral("LabelAnnettuPois"));
    givenAwayTitle_->setWordWrap(true);
    givenAwayByCategory_ = new FigureTable({QStringLiteral("Luokka"), QStringLiteral("1. pito"), QStringLiteral("2. pito"), QStringLiteral("Kirjaus"),
                                            QStringLiteral("Yhteensä")},
                                           0, this);
    givenAwayByCategory_->setObjectName(QStringLiteral("TaulukkoAnnettuPois"));
    givenAwayByCategory_->setAccessibleName(QStringLiteral("Annettu pois pelissä keskimäärin luokittain ja päätöksittäin"));
    givenAwayByCategory_->horizontalHeaderItem(FirstHoldColumn)->setToolTip(QStringLiteral("Ensimmäisen heiton jälkeen pidetyt nopat"));
    givenAwayByCategory_->horizontalHeaderItem(SecondHoldColumn)->setToolTip(QStringLiteral("Toisen heiton jälkeen pidetyt nopat"));
    givenAwayByCategory_->horizontalHeaderItem(RecordingColumn)->setToolTip(QStringLiteral("Heiton kirjaaminen luokkaan"));
    givenAwayByCategory_->fitToWidth({GivenCategoryColumn});

    auto *layout = new QVBoxLayout(this);
    auto *meansTitle = new QLabel(QStringLiteral("Luokkien keskiarvot ja optimaalisen pelaajan keskiarvot"), this);
    meansTitle->setWordWrap(true);
    layout->addWidget(meansTitle);
    // Both tables have a stretch of 1, so they share the spare height while the titles take only
    // what they need.
    layout->addWidget(categoryMeans_, 1);
    layout->addWidget(givenAwayTitle_);
    layout->addWidget(givenAwayByCategory_, 1);
}

// Sets up the rows and the player's own column first, then lets showDifferences fill the two
// columns that depend on the optimal totals. Calling it again overwrites the earlier figures.
void CategoriesPage::showFigures(const history::Statistics &figures)
{
    // Clearing first keeps the means of an earlier call from being compared when the new figures
    // have no games.
    ownMeans_.reset();
    if (figures.games > 0)
        ownMeans_ = figures.categoryMeans;
    categoryMeans_->setRowCount(game::CategoryCount);
    for (int category = 0; category < game::CategoryCount; ++category) {
        categoryMeans_->setWords(category, CategoryColumn, categoryLabel(category));
        if (figures.games > 0) {
            const double mean = figures.categoryMeans.at(static_cast<std::size_t>(category));
            categoryMeans_->setFigure(category, MeanColumn, choicedisplay::points(mean), mean);
        } else {
            // Without games a mean of 0,00 would look like a real result, so a dash stands in its
            // place.
            categoryMeans_->setFigure(category, MeanColumn, QStringLiteral("–"));
        }
    }
    // This must follow setRowCount and the update of ownMeans_, as it walks the rows that exist
    // and reads those means.
    showDifferences();
    showGivenAwayByCategory(figures);
}

void CategoriesPage::setOptimalTotals(const optimal::TotalDistribution *totals)
{
    // Only the pointer is kept, and it is read again at each showFigures, so the totals must stay
    // alive until others, or null, are set here. Null brings the dashes back.
    optimalTotals_ = totals;
    showDifferences();
}

// The optimal player's mean beside the player's own, and the difference.
void CategoriesPage::showDifferences()
{
    const optimal::TotalDistribution *totals = optimalTotals_;
    // The table starts with no rows, so totals that arrive before the first showFigures write
    // nothing yet; they are picked up when it runs.
    for (int category = 0; category < categoryMeans_->rowCount(); ++category) {
        if (!totals) {
            categoryMeans_->setFigure(category, OptimalMeanColumn, QStringLiteral("–"));
            categoryMeans_->setFigure(category, DifferenceColumn, QStringLiteral("–"));
            continue;
        }
        const double optimalMean = totals->categoryMeans.at(static_cast<std::size_t>(category));
        categoryMeans_->setFigure(category, OptimalMeanColumn, choicedisplay::points(optimalMean), optimalMean);
        // The optimal mean needs no games of the player's own; only the difference does. An own
        // mean of 21.5 against an optimal 23 gives -1.5, so a negative figure means the player
        // scores less.
        if (ownMeans_) {
            const double own = ownMeans_->at(static_cast<std::size_t>(category));
            categoryMeans_->setFigure(category, DifferenceColumn, choicedisplay::signedPoints(own - optimalMean), own - optimalMean);
        } else
            categoryMeans_->setFigure(category, DifferenceColumn, QStringLiteral("–"));
    }
    categoryMeans_->fitColumns();
}

// Where the points went, each turn by the category it was recorded in: per
// game on average, in the holds after the first and second throws and in
// the recording; the sum of all is the points given away per game.
void CategoriesPage::showGivenAwayByCategory(const history::Statistics &figures)
{
    // This table depends on the count of analysed games, not of games played, so it can show
    // dashes while the means above have figures.
    givenAwayTitle_->setText(figures.gamesBrokenDown == 0
                                 ? QStringLiteral("Mihin pisteet menivät: näkyy, kun pelejä on analysoitu.")
                                 : QStringLiteral("Mihin pisteet menivät: annettu pois pelissä keskimäärin, %1 analysoidusta pelistä").arg(figures.gamesBrokenDown));
    // One row more than there are categories, for the totals.
    givenAwayByCategory_->setRowCount(game::CategoryCount + 1);
    optimal::TurnCosts all;
    // Writes one row, for a category or for the totals, so that both get the same cells and the
    // same dashes. The last cell is the sum of the row's three decisions: 0.25, 0.5 and 0.25 give
    // 1.
    const auto showRow = [this, &figures](int row, const QString &name, const optimal::TurnCosts &costs) {
        givenAwayByCategory_->setWords(row, GivenCategoryColumn, name);
        const std::array<std::pair<int, double>, 4> cells{
            {{FirstHoldColumn, costs.firstHold}, {SecondHoldColumn, costs.secondHold}, {RecordingColumn, costs.recording}, {GivenSumColumn, costs.sum()}}};
        for (const auto &[column, value] : cells) {
            if (figures.gamesBrokenDown == 0)
                givenAwayByCategory_->setFigure(row, column, QStringLiteral("–"));
            else
                givenAwayByCategory_->setFigure(row, column, choicedisplay::points(value), value);
        }
    };
    for (int category = 0; category < game::CategoryCount; ++category) {
        // The costs are shown as they come, with no division by the number of games here, so they
        // must already be averages per game.
        const optimal::TurnCosts &costs = figures.givenAwayByCategory.at(static_cast<std::size_t>(category));
        showRow(category, categoryLabel(category), costs);
        // Each decision is added up on its own, so the last row holds the sum of each column, and
        // its own sum is the total over all categories and decisions.
        all.firstHold += costs.firstHold;
        all.secondHold += costs.secondHold;
        all.recording += costs.recording;
    }
    // Categories are numbered from 0, so the index CategoryCount is the extra row below the last
    // of them.
    showRow(game::CategoryCount, QStringLiteral("Yhteensä"), all);
    givenAwayByCategory_->fitColumns();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysisview.h"

#include "ui/shared/colours.h"

#include "analysischart.h"
#include "game/sheetrows.h"
#include "solver/advice.h"
#include "solver/analysis.h"
#include "ui/texts/choicedisplay.h"
#include "ui/tables/figuretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns a solver's verdict on each decision of a game into a table, line charts and a summary
// text. showAnalysis does the filling: it clears the table, lets showTarget add the chance
// figures, writes one row a decision, hands the same numbers to the chart and ends with
// showStanding. Row 0 is the start and row n is decision n only while sorting is off, so cells are
// written by row then, and later lookups go by the number in NumberColumn. finalTotal_ and
// optimalTotals_ arrive through different calls in either order, and showStanding words whatever
// is there. showMessage puts the analysis away until the next showAnalysis.
constexpr int DieSize = 14;

using enum AnalysisView::Column;

// What the player did, as done.
QString ownChoiceText(const optimal::Decision &decision)
{
    // A hold is worded by the faces kept. Any other kind is taken as a recording, and its points
    // are scored here from the row and the faces.
    if (decision.kind == optimal::Decision::Kind::Hold)
        return choicedisplay::keptText(optimal::heldFaces(decision.faces, decision.held));
    return choicedisplay::recordedText(decision.row, game::sheetRow(decision.row).score(decision.faces));
}

// The words of the chart's points, for its tooltips and a screen reader.
QString startText(const QString &total)
{
    return QStringLiteral("Pelin alku: odotettu loppusumma %1").arg(total);
}

// "Päätös 5: heitto toi +3,2; pidit 6 6 – hinta 1,88 (kalleimmista 1.),
// odotettu loppusumma 231,40"
QString decisionText(int number, const QString &luck, const QString &choice, const QString &cost, const QString &rank, const QString &total)
{
    // Only a decision among the costliest has a rank. For the others the whole bracket goes, not
    // just the number in it.
    const QString costliest = rank.isEmpty() ? QString() : QStringLiteral(" (kalleimmista %1)").arg(rank);
    // The texts go in with one call, which fills all their places in a single pass, so a percent
    // sign inside a choice's words cannot be taken for a place to fill.
    return QStringLiteral("Päätös %1: heitto toi %2; %3 – hinta %4%5, odotettu loppusumma %6").arg(number).arg(luck, choice, cost, costliest, total);
}

// "Tuuri +12,3 · päätökset −8,1": what the dice gave against the expected
// total at the start, and what the decisions gave away; their sum with the
// start's expected total is the expected total now, or the final total.
QString luckAndSkill(const optimal::Solver &solver, const std::vector<optimal::Decision> &decisions, bool over)
{
    const double luck = optimal::luck(solver, decisions);
    // What was given away is a loss, so its sign is turned: 8.1 points given away become −8.1. A
    // sum that rounding has left just under zero counts as zero, not as a gain.
    const double skill = -std::max(optimal::givenAway(decisions), 0.0);
    return QStringLiteral("Tuuri %1 · päätökset %2 (alun odotettu loppusumma %3 + tuuri + päätökset = %4)")
        .arg(choicedisplay::signedPoints(luck), choicedisplay::signedPoints(skill), choicedisplay::points(solver.startValue()),
             over ? QStringLiteral("loppusumma") : QStringLiteral("odotettu loppusumma nyt"));
}

} // namespace

// The headings stand in the order of the Column enum, whose values are used as column indexes
// everywhere below. A column added or moved in one has to be added or moved in the other as well.
AnalysisView::AnalysisView(QWidget *parent)
    : QWidget(parent), summary_(new QLabel(this)), standing_(new QLabel(this)), chart_(new AnalysisChart(AnalysisChart::ExpectedTotal, this)),
      chanceChart_(new AnalysisChart(AnalysisChart::TargetChance, this)), pages_(new QTabWidget(this)),
      decisions_(new FigureTable({QStringLiteral("Nro"), QStringLiteral("Heitto"), QStringLiteral("Valintasi"), QStringLiteral("Paras valinta"),
                                   QStringLiteral("Hinta"), QStringLiteral("Sija kalleimpien joukossa"), QStringLiteral("Odotettu loppusumma"),
                                   QStringLiteral("Mahdollisuus"), QStringLiteral("Mahdollisuuden hinta"), QStringLiteral("Hajonta"), QStringLiteral("Bonus")},
                                  DieSize, this))
{
    summary_->setObjectName(QStringLiteral("LabelYhteenveto"));
    summary_->setWordWrap(true);
    standing_->setObjectName(QStringLiteral("LabelOptimaalinen"));
    standing_->setWordWrap(true);
    // Hidden until showStanding has a finished game's total to speak of.
    standing_->hide();
    chart_->setObjectName(QStringLiteral("KaavioOdotettu"));
    chanceChart_->setObjectName(QStringLiteral("KaavioMahdollisuus"));
    // This chart is a child of the view but lies in no layout or page until showTarget gives it a
    // tab. Left visible, it would be drawn over the other widgets.
    chanceChart_->hide();
    decisions_->setObjectName(QStringLiteral("TaulukkoPaatokset"));
    decisions_->setAccessibleName(QStringLiteral("Päätökset ja niiden hinta"));
    choicedisplay::explainRiskColumns(*decisions_, SpreadColumn, BonusColumn);
    // A first click on the cost sorts the costliest first.
    decisions_->horizontalHeaderItem(CostColumn)->setData(Qt::InitialSortOrderRole, QVariant::fromValue(Qt::DescendingOrder));
    // The choices, the cost and the expected total stay in view however
    // narrow the window: the spread, the bonus chance, the rank, the throw,
    // the number and the chance's cost give way, the chance itself never.
    decisions_->fitToWidth({ChoiceColumn, BestColumn}, {ChanceCostColumn, NumberColumn, ThrowColumn, MarkColumn, BonusColumn, SpreadColumn});
    decisions_->horizontalHeaderItem(ChanceColumn)->setToolTip(QStringLiteral("Mahdollisuus saavuttaa tavoite päätöksen jälkeen, kun siitä eteenpäin pelataan tavoitteen mukaan"));
    decisions_->horizontalHeaderItem(ChanceCostColumn)
        ->setToolTip(QStringLiteral("Prosenttiyksikköä, jotka päätös menetti mahdollisuudesta tavoitteelle parhaaseen valintaan verrattuna"));
    decisions_->horizontalHeaderItem(ChanceCostColumn)->setData(Qt::InitialSortOrderRole, QVariant::fromValue(Qt::DescendingOrder));
    // Both chance columns start out absent, and showTarget brings them in when there is a target.
    decisions_->setColumnAbsent(ChanceColumn, true);
    decisions_->setColumnAbsent(ChanceCostColumn, true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(standing_);
    // The chance's line after the expected total's, where there is a
    // target. The table lies in a page of its own, which the tabs show and
    // hide, so that the table itself can be hidden while there is no
    // analysis.
    auto *table = new QWidget(this);
    auto *tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(decisions_);
    pages_->addTab(table, QStringLiteral("Päätökset"));
    // The chance's page is not added here. showTarget appends it once the chance at the start is
    // known, so it comes after this one.
    pages_->addTab(chart_, QStringLiteral("Odotettu loppusumma"));
    pages_->setDocumentMode(true);
    layout->addWidget(pages_, 1);

    connect(chart_, &AnalysisChart::decisionChosen, this, &AnalysisView::selectDecision);
    connect(chanceChart_, &AnalysisChart::decisionChosen, this, &AnalysisView::selectDecision);
}

// The best choice, with its dice drawn as the player's are; a choice of the
// player's that is just as good says so.
void AnalysisView::showBest(int row, const optimal::Decision &decision, const QString &ownChoice)
{
    const QString best = choicedisplay::choiceText(decision.best);
    // The choices are compared by their words. The same words mean that the player made the best
    // choice, so the note is for a different choice whose cost counts as nothing.
    const bool tie = best != ownChoice && optimal::asGoodAsTheBest(decision.cost());
    decisions_->setWords(row, BestColumn, tie ? best + QStringLiteral(" – yhtä hyvä") : best);
    if (decision.best.keep)
        decisions_->setDice(row, BestColumn, decision.faces, optimal::diceToHold(decision.faces, *decision.best.keep, decision.held));
}

// How the final total spreads after the row's decision, and the chance of
// the bonus.
void AnalysisView::showRisk(int row, const optimal::Solver::Risk &risk)
{
    decisions_->setFigure(row, SpreadColumn, choicedisplay::spread(risk.standardDeviation), risk.standardDeviation);
    decisions_->setFigure(row, BonusColumn, choicedisplay::chance(risk.bonusChance), risk.bonusChance);
}

// The row of the decision, wherever the table's order has put it.
void AnalysisView::selectDecision(int number)
{
    // The user may have sorted the table by any column, so the row is searched for by its number
    // and not computed from it. With no such number the selection stays as it was.
    for (int row = 0; row < decisions_->rowCount(); ++row) {
        if (decisions_->value(row, NumberColumn) == number) {
            decisions_->selectRow(row);
            decisions_->scrollToItem(decisions_->item(row, NumberColumn));
            return;
        }
    }
}

void AnalysisView::setOptimalTotals(const optimal::TotalDistribution *totals)
{
    // Only the pointer is kept, so the distribution has to live as long as the view may show it.
    // Null means that the games are not at hand yet.
    optimalTotals_ = totals;
    showStanding();
}

// "Loppusumma 263 on parempi kuin 62 % optimaalisen pelaajan peleistä."
void AnalysisView::showStanding()
{
    // The line has three states: hidden without a final total, a note of waiting while the
    // comparison is missing, and the comparison itself once both are there.
    standing_->setVisible(finalTotal_.has_value());
    if (!finalTotal_)
        return;
    if (!optimalTotals_) {
        standing_->setText(QStringLiteral("Optimaalisen pelaajan pelejä pelataan vielä vertailuksi."));
        return;
    }
    // The number of games is grouped in the Finnish way whatever the system's locale, to suit the
    // sentence around it.
    standing_->setText(QStringLiteral("Loppusumma %1 on %2 (%3 pelin otos).")
                           .arg(*finalTotal_)
                           .arg(choicedisplay::standingAmongOptimal(*optimalTotals_, *finalTotal_),
                                QLocale(QLocale::Finnish, QLocale::Finland).toString(static_cast<qlonglong>(optimalTotals_->games))));
}

void AnalysisView::showMessage(const QString &text)
{
    // Forgetting the total first makes showStanding hide its line. Otherwise the standing of an
    // earlier game would stay under the message.
    finalTotal_.reset();
    showStanding();
    summary_->setText(text);
    pages_->hide();
    decisions_->hide();
}

// The chance of the target in its columns, where it is known; its line once
// every chance of the game is. What the summary says of it, or nothing.
QString AnalysisView::showTarget(const TargetAlongGame *target, bool gameOver)
{
    // Set on every call, in both directions, since the same view may show a game with a target and
    // then one without.
    decisions_->setColumnAbsent(ChanceColumn, !target);
    decisions_->setColumnAbsent(ChanceCostColumn, !target);
    // The chance's page follows the chance at the start. indexOf gives −1 for a widget that is not
    // a page, which keeps the tab from being added twice. Removing a tab does not delete the
    // chart, so it can be added again later.
    const bool chanceKnown = target && target->analysis.start;
    if (chanceKnown && pages_->indexOf(chanceChart_) < 0)
        pages_->addTab(chanceChart_, QStringLiteral("Mahdollisuus"));
    else if (!chanceKnown && pages_->indexOf(chanceChart_) >= 0)
        pages_->removeTab(pages_->indexOf(chanceChart_));
    if (!target)
        return {};
    const optimal::TargetAnalysis &analysis = target->analysis;
    // An unknown start leaves the cell blank, with 0 as the value beside it.
    decisions_->setFigure(0, ChanceColumn, analysis.start ? choicedisplay::chance(*analysis.start) : QString(), analysis.start.value_or(0.0));
    // The chart is given percentages: a chance of 0.25 becomes 25. The 0 standing in for an
    // unknown start is not drawn, as the chart is filled only when the start is known.
    std::vector<double> chances{analysis.start.value_or(0.0) * 100};
    std::vector<double> afterThrows;
    std::vector<QString> descriptions{QStringLiteral("Pelin alku: mahdollisuus %1").arg(choicedisplay::chance(analysis.start.value_or(0.0)))};
    double givenAway = 0.0;
    // The latest chance known so far. It stays empty only when neither the start nor a single
    // decision has been worked out, and the summary then says just that.
    std::optional<double> last = analysis.start;
    for (std::size_t index = 0; index < analysis.decisions.size(); ++index) {
        const std::optional<optimal::TargetDecision> &decision = analysis.decisions[index];
        const int row = static_cast<int>(index) + 1;
        // A decision whose chance is still being worked out gets blank cells and adds nothing to
        // the sum or to the chart's points.
        if (!decision) {
            decisions_->setFigure(row, ChanceColumn, QString());
            decisions_->setFigure(row, ChanceCostColumn, QString());
            continue;
        }
        // A cost that rounding has put below zero is shown and summed as zero.
        const double cost = std::max(decision->cost(), 0.0);
        decisions_->setFigure(row, ChanceColumn, choicedisplay::chance(decision->chosen), decision->chosen);
        decisions_->setFigure(row, ChanceCostColumn, choicedisplay::chancePoints(cost), cost);
        givenAway += cost;
        last = decision->chosen;
        chances.push_back(decision->chosen * 100);
        afterThrows.push_back(decision->best * 100);
        descriptions.push_back(QStringLiteral("Päätös %1: mahdollisuus %2, hinta %3").arg(row).arg(choicedisplay::chance(decision->chosen), choicedisplay::chancePoints(cost)));
    }
    if (analysis.start) {
        std::vector<int> marked;
        for (const std::size_t index : optimal::costliest(analysis))
            marked.push_back(static_cast<int>(index) + 1);
        chanceChart_->showTotals(chances, marked, descriptions, afterThrows);
    }
    // Three summaries from here on: nothing known yet, some decisions known but not the start, and
    // the start known. Each begins with a line break, so that the caller can append it as it is.
    if (!last)
        return QStringLiteral("\nMahdollisuutta %1 lasketaan vielä.").arg(target->aim);
    const QString end = QStringLiteral("%1 %2").arg(gameOver ? QStringLiteral("lopussa") : QStringLiteral("nyt"), choicedisplay::chance(*last));
    if (!analysis.start)
        return QStringLiteral("\nMahdollisuus %1: %2; lasketut päätökset menettivät siitä yhteensä %3 prosenttiyksikköä, pelin alkua lasketaan vielä.")
            .arg(target->aim, end, choicedisplay::chancePointsFigure(givenAway));
    return QStringLiteral("\nMahdollisuus %1: alussa %2, %3; päätökset menettivät siitä yhteensä %4 prosenttiyksikköä.")
        .arg(target->aim, choicedisplay::chance(*analysis.start), end, choicedisplay::chancePointsFigure(givenAway));
}

// Row 0 is the game's start, before any decision; row n follows decision n.
void AnalysisView::showAnalysis(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions,
                                const TargetAlongGame *target)
{
    // Indexes of decisions, and their order is the ranking. With {4, 0}, decision 5 gets the rank
    // "1." and decision 1 the rank "2.".
    const std::vector<std::size_t> marked = optimal::costliest(decisions);
    // The expected total of a game with no decisions yet, which is the chart's point 0.
    std::vector<double> totals{optimal::bestTotal(solver, {})};

    // With sorting on, the table would move a row as soon as a cell in the sorted column was set,
    // and the next cells would land on another decision's row.
    decisions_->setSortingEnabled(false);
    // Nothing of the game shown before stays, whatever order it was in.
    decisions_->clearContents();
    decisions_->setRowCount(static_cast<int>(decisions.size()) + 1);
    // Called once the rows exist and while sorting is still off, because it writes by row number.
    // It also has to come before the loop below, which colours only the cells that a costly row
    // already has.
    const QString targetSummary = showTarget(target, game.isOver());
    decisions_->setFigure(0, NumberColumn, QStringLiteral("0"), 0);
    decisions_->setWords(0, ChoiceColumn, QStringLiteral("pelin alku"));
    const QString startTotal = choicedisplay::points(totals.front());
    decisions_->setFigure(0, TotalColumn, startTotal, totals.front());
    showRisk(0, solver.startRisk());
    std::vector<QString> descriptions{startText(startTotal)};
    std::vector<double> afterThrows;
    for (std::size_t index = 0; index < decisions.size(); ++index) {
        const optimal::Decision &decision = decisions[index];
        const int row = static_cast<int>(index) + 1;
        const auto place = std::find(marked.begin(), marked.end(), index);
        const bool costly = place != marked.end();
        const QString choice = ownChoiceText(decision);
        const QString cost = choicedisplay::cost(decision.cost());
        const QString rank = costly ? QStringLiteral("%1.").arg(place - marked.begin() + 1) : QString();
        const QString total = choicedisplay::points(decision.chosenTotal);
        decisions_->setFigure(row, NumberColumn, QString::number(row), row);
        decisions_->setFigure(row, ThrowColumn, QString::number(decision.throwsMade), decision.throwsMade);
        decisions_->setWords(row, ChoiceColumn, choice);
        if (decision.kind == optimal::Decision::Kind::Hold)
            decisions_->setDice(row, ChoiceColumn, decision.faces, decision.held);
        showBest(row, decision, choice);
        decisions_->setFigure(row, CostColumn, cost, std::max(decision.cost(), 0.0));
        if (costly)
            decisions_->setFigure(row, MarkColumn, rank, static_cast<double>(place - marked.begin() + 1));
        else
            decisions_->setFigure(row, MarkColumn, rank);
        decisions_->setFigure(row, TotalColumn, total, decision.chosenTotal);
        showRisk(row, decision.chosenRisk);
        // Done after the row's other cells are set, since a cell that was not set has no item to
        // colour.
        if (costly) {
            for (int column = 0; column < decisions_->columnCount(); ++column) {
                if (QTableWidgetItem *cell = decisions_->item(row, column))
                    cell->setBackground(colours::CostlyBackground);
            }
        }
        totals.push_back(decision.chosenTotal);
        // What was expected just before this throw: the total the previous decision left, or the
        // start's. If that was 228.6 and the best choice now promises 231.8, the throw brought
        // +3.2. The cost of the player's own choice is kept out of the luck this way.
        const double beforeThrow = index == 0 ? totals.front() : decisions[index - 1].chosenTotal;
        descriptions.push_back(decisionText(row, choicedisplay::signedPoints(decision.bestTotal - beforeThrow), choice, cost, rank, total));
        afterThrows.push_back(decision.bestTotal);
    }
    // Turning sorting on sorts at once by the column the header last showed. Sorting by number
    // after it puts a newly shown game in playing order.
    decisions_->setSortingEnabled(true);
    decisions_->sortItems(NumberColumn);
    // With sorting on, the header sorted by has room for its sort indicator.
    decisions_->fitColumns();

    // The chart counts its points from the start as 0, so the decision at index 4 is its point 5.
    std::vector<int> markedNumbers;
    for (const std::size_t index : marked)
        markedNumbers.push_back(static_cast<int>(index) + 1);
    chart_->showTotals(totals, markedNumbers, descriptions, afterThrows);
    pages_->show();
    decisions_->show();

    const QString given = QStringLiteral("%1 pistettä %2 päätöksessä").arg(choicedisplay::points(std::max(optimal::givenAway(decisions), 0.0))).arg(decisions.size());
    const QString sofar = game.isOver() ? QStringLiteral("Annoit pois yhteensä %1. Loppusumma %2.").arg(given).arg(game.total())
                                        : QStringLiteral("Tähän asti annoit pois yhteensä %1.").arg(given);
    summary_->setText(sofar + QStringLiteral(" Päätöksen hinta on se, minkä odotettu loppusumma jäi parhaan valinnan odotetusta.\n")
                      + luckAndSkill(solver, decisions, game.isOver()) + targetSummary);
    // A game still going on has no final total, and showStanding then hides its line.
    finalTotal_ = game.isOver() ? std::optional(game.total()) : std::nullopt;
    showStanding();
}

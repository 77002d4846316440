// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysisview.h"

#include "analysischart.h"
#include "game/sheetrows.h"
#include "solver/advice.h"
#include "solver/analysis.h"
#include "ui/shared/choicedisplay.h"
#include "ui/shared/figuretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a finished or running game's decisions as a summary sentence, a chart and a table.
// showAnalysis fills all three from one list of decisions, using the same numbering in table and
// chart: 0 for the start, then one more than the decision's index. showMessage puts a text in the
// summary and hides the other two until the next showAnalysis.
constexpr int DieSize = 14;
constexpr QColor CostlyBackground{255, 220, 220};

// The values are column positions in the table, so their order has to match the headings passed to
// FigureTable in the constructor.
enum Column { NumberColumn, ThrowColumn, ChoiceColumn, BestColumn, CostColumn, MarkColumn, TotalColumn };

// Words for what the player did: the faces held, or the row recorded with the points these faces
// score in it. The row is read only when the decision is not a hold.
QString ownChoiceText(const optimal::Decision &decision)
{
    if (decision.kind == optimal::Decision::Kind::Hold)
        return choicedisplay::keepText(optimal::heldFaces(decision.faces, decision.held));
    return choicedisplay::recordText(decision.row, game::sheetRow(decision.row).score(decision.faces));
}

} // namespace

AnalysisView::AnalysisView(QWidget *parent)
    : QWidget(parent), summary_(new QLabel(this)), chart_(new AnalysisChart(this)), decisions_(new FigureTable({QStringLiteral("Nro"), QStringLiteral("Heitto"), QStringLiteral("Valintasi"), QStringLiteral("Paras valinta"),
                                   QStringLiteral("Hinta"), QStringLiteral("Kalleimmat"), QStringLiteral("Odotettu loppusumma")},
                                  DieSize, this))
{
    summary_->setObjectName(QStringLiteral("LabelYhteenveto"));
    summary_->setWordWrap(true);
    chart_->setObjectName(QStringLiteral("KaavioOdotettu"));
    decisions_->setObjectName(QStringLiteral("TaulukkoPaatokset"));
    decisions_->setAccessibleName(QStringLiteral("Päätökset ja niiden hinta"));
    decisions_->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(chart_);
    layout->addWidget(decisions_, 1);
}

void AnalysisView::showMessage(const QString &text)
{
    summary_->setText(text);
    chart_->hide();
    decisions_->hide();
}

// Row 0 is the game's start, before any decision; row n follows decision n.
void AnalysisView::showAnalysis(const optimal::Solver &solver, const game::Game &game, const std::vector<optimal::Decision> &decisions)
{
    // Indices into decisions, counted from 0. Their order matters too: a decision's place in this
    // list is the number shown in the mark column.
    const std::vector<std::size_t> marked = optimal::costliest(decisions);
    // The default position stands for the game before any throw, so the line begins at what the
    // best play expects from there.
    std::vector<double> totals{optimal::bestTotal(solver, {})};

    decisions_->setRowCount(static_cast<int>(decisions.size()) + 1);
    decisions_->setFigure(0, NumberColumn, QStringLiteral("0"));
    decisions_->setWords(0, ChoiceColumn, QStringLiteral("pelin alku"));
    decisions_->setFigure(0, TotalColumn, choicedisplay::points(totals.front()));
    for (std::size_t index = 0; index < decisions.size(); ++index) {
        const optimal::Decision &decision = decisions[index];
        const int row = static_cast<int>(index) + 1;
        // With marked {5, 2}, index 2 is found at place 1: table row 3 gets the mark "2.".
        const auto place = std::find(marked.begin(), marked.end(), index);
        const bool costly = place != marked.end();
        decisions_->setFigure(row, NumberColumn, QString::number(row));
        decisions_->setFigure(row, ThrowColumn, QString::number(decision.throwsMade));
        decisions_->setWords(row, ChoiceColumn, ownChoiceText(decision));
        if (decision.kind == optimal::Decision::Kind::Hold)
            decisions_->setDice(row, ChoiceColumn, decision.faces, decision.held);
        decisions_->setWords(row, BestColumn, choicedisplay::choiceText(decision.best));
        // A cost under LeastCost is shown as zero, so a difference that small does not look like a
        // mistake.
        decisions_->setFigure(row, CostColumn, choicedisplay::points(decision.cost() < optimal::LeastCost ? 0.0 : decision.cost()));
        decisions_->setFigure(row, MarkColumn, costly ? QStringLiteral("%1.").arg(place - marked.begin() + 1) : QString());
        decisions_->setFigure(row, TotalColumn, choicedisplay::points(decision.chosenTotal));
        if (costly) {
            // item() is dereferenced for every column, so this has to come after the calls above
            // that fill all seven cells, the mark cell included even when its text is empty.
            for (int column = 0; column < decisions_->columnCount(); ++column)
                decisions_->item(row, column)->setBackground(CostlyBackground);
        }
        // Keeps totals one longer than the decisions handled so far, so that totals[row] is the
        // figure in that table row.
        totals.push_back(decision.chosenTotal);
    }
    decisions_->resizeColumnsToContents();

    // The chart counts the start as point 0, so each index moves up by one: {5, 2} becomes {6, 3}.
    std::vector<int> markedNumbers;
    for (const std::size_t index : marked)
        markedNumbers.push_back(static_cast<int>(index) + 1);
    chart_->showTotals(totals, markedNumbers);
    // An earlier showMessage may have hidden the chart and the table.
    chart_->show();
    decisions_->show();

    // The sum is held at zero or above, so the sentence cannot speak of a negative number of
    // points given away.
    const QString given = QStringLiteral("%1 pistettä %2 päätöksessä").arg(choicedisplay::points(std::max(optimal::givenAway(decisions), 0.0))).arg(decisions.size());
    // A game still going has no final total to name, so its sentence gives only the points lost so
    // far.
    const QString sofar = game.isOver() ? QStringLiteral("Annoit pois yhteensä %1. Loppusumma %2.").arg(given).arg(game.total())
                                        : QStringLiteral("Tähän asti annoit pois yhteensä %1.").arg(given);
    summary_->setText(sofar + QStringLiteral(" Päätöksen hinta on se, minkä odotettu loppusumma jäi parhaan valinnan odotetusta."));
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "figuretable.h"

#include "columnfit.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>

#include <algorithm>


namespace {

// Builds the table's cells: words and figures alike pass through setCell, which puts a new item in
// place, and a sort value, a tooltip or dice are then laid on that item. A figure's number is kept
// beside its text under a role of its own, which the comparison of cells and value() both read.
// The widths and the leaving out of columns are handed to a ColumnFit once fitToWidth has been
// called; until then Qt's own resizing and hiding serve.
constexpr int SortValue = Qt::UserRole;

// A cell that sorts by its value where it has one.
class FigureCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(SortValue);
        const QVariant theirs = other.data(SortValue);
        // Compared as numbers, 9.5 comes before 10, although as text it would come after.
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        if (mine.isValid() != theirs.isValid())
            return theirs.isValid(); // a figure without a value, as the game's start, first
        return QTableWidgetItem::operator<(other);
    }
};

} // namespace

FigureTable::FigureTable(const QStringList &headers, int dieSize, QWidget *parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent), dieSize_(dieSize)
{
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    // Room for the dice side by side with a quarter of a die between them: five dice of 16 pixels
    // take 5 * 16 + 4 * 4 = 96.
    setIconSize(QSize(game::DiceCount * dieSize + (game::DiceCount - 1) * (dieSize / 4), dieSize));
    // A row as tall as its line of words or its dice, with the margins the
    // style keeps above and below a cell's text: more rows in view than at
    // the header's default height.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1;
    const int oneLine = std::max(fontMetrics().height(), iconSize().height()) + 2 * margin + (showGrid() ? 1 : 0);
    verticalHeader()->setMinimumSectionSize(oneLine);
    verticalHeader()->setDefaultSectionSize(oneLine);
}

void FigureTable::setFigure(int row, int column, const QString &text)
{
    setCell(row, column, text, Qt::AlignRight | Qt::AlignVCenter);
}

void FigureTable::setFigure(int row, int column, const QString &text, double value)
{
    setCell(row, column, text, Qt::AlignRight | Qt::AlignVCenter)->setData(SortValue, value);
}

void FigureTable::setWords(int row, int column, const QString &text)
{
    setCell(row, column, text, Qt::AlignLeft | Qt::AlignVCenter)->setToolTip(text);
}

QTableWidgetItem *FigureTable::setCell(int row, int column, const QString &text, Qt::Alignment alignment)
{
    auto *cell = new FigureCell(text);
    cell->setTextAlignment(alignment);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The table owns the item from here on and deletes the one it replaces, and with it that one's
    // icon, font and sort value, so these must be set again after each new text.
    setItem(row, column, cell);
    return cell;
}

void FigureTable::setDice(int row, int column, const game::Faces &faces, const game::PerDie<bool> &held)
{
    const int gap = dieSize_ / 4;
    QPixmap dice(iconSize());
    dice.fill(Qt::transparent);
    QPainter painter(&dice);
    for (int die = 1; die <= game::DiceCount; ++die) {
        const QIcon &picture = held[die] ? pictures_.held(faces[die]) : pictures_.free(faces[die]);
        // Dice count from 1, so the first is drawn at 0 and, at 16 pixels, the third at 2 * (16 +
        // 4) = 40.
        picture.paint(&painter, (die - 1) * (dieSize_ + gap), 0, dieSize_, dieSize_);
    }
    // The cell must already have its item, so the words are set before the dice.
    item(row, column)->setIcon(dice);
}

QString FigureTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

std::optional<double> FigureTable::value(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    if (!cell || !cell->data(SortValue).isValid())
        return std::nullopt;
    return cell->data(SortValue).toDouble();
}

void FigureTable::fitToWidth(std::vector<int> wordsColumns, std::vector<int> droppable, int leastLetters)
{
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem *header = horizontalHeaderItem(column);
        // A header that already has a tooltip keeps it, so a longer explanation set before the
        // fitting is not overwritten by the bare header.
        if (header && header->toolTip().isEmpty())
            header->setToolTip(header->text());
    }
    fit_ = new ColumnFit(*this, std::move(wordsColumns), std::move(droppable), dieSize_ > 0 ? iconSize().width() : 0, leastLetters);
    fit_->wrapWords();
}

void FigureTable::setColumnAbsent(int column, bool absent)
{
    if (fit_)
        fit_->setAbsent(column, absent);
    else
        setColumnHidden(column, absent);
}

void FigureTable::fitColumns()
{
    if (fit_)
        fit_->fit();
    else
        resizeColumnsToContents();
}

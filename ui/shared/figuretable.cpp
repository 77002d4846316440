// SPDX-License-Identifier: GPL-3.0-or-later

#include "figuretable.h"

#include <QHeaderView>
#include <QPainter>

// Builds a read-only table whose cells hold right-aligned figures, left-aligned words or a row of
// dice drawn as one icon. Text goes through setCell, which makes a new item for the cell; setDice
// only adds an icon to an item already there, so the text must be set first.
FigureTable::FigureTable(const QStringList &headers, int dieSize, QWidget *parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent), dieSize_(dieSize)
{
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // One icon holds all the dice with a quarter of a die between them: at a die size of 16 each
    // die starts 20 pixels after the one before.
    setIconSize(QSize(game::DiceCount * dieSize + (game::DiceCount - 1) * (dieSize / 4), dieSize));
}

void FigureTable::setFigure(int row, int column, const QString &text)
{
    setCell(row, column, text, Qt::AlignRight | Qt::AlignVCenter);
}

void FigureTable::setWords(int row, int column, const QString &text)
{
    setCell(row, column, text, Qt::AlignLeft | Qt::AlignVCenter);
}

void FigureTable::setCell(int row, int column, const QString &text, Qt::Alignment alignment)
{
    // The table takes ownership of the item and deletes the one it replaces, so setting the text
    // again also drops the cell's dice.
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, column, cell);
}

void FigureTable::setDice(int row, int column, const game::Faces &faces, const game::PerDie<bool> &held)
{
    const int gap = dieSize_ / 4;
    QPixmap dice(iconSize());
    dice.fill(Qt::transparent);
    QPainter painter(&dice);
    for (int die = 1; die <= game::DiceCount; ++die) {
        // Dice are numbered from 1, hence the die - 1 in the offset below.
        const QIcon &picture = held[die] ? pictures_.held(faces[die]) : pictures_.free(faces[die]);
        picture.paint(&painter, (die - 1) * (dieSize_ + gap), 0, dieSize_, dieSize_);
    }
    // item() is null for a cell that was never set.
    item(row, column)->setIcon(dice);
}

QString FigureTable::text(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    // A cell never set reads as empty text.
    return cell ? cell->text() : QString();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "columnfit.h"
#include "ui/panels/diepictures.h"
#include "game/dice.h"

#include <QTableWidget>


#include <optional>
#include <vector>

// A read-only table of words and figures, for the advisor and the
// statistics: words left-aligned, with five dice drawn small in front where
// a hold is shown, and figures right-aligned. A screen reader reads it cell
// by cell. The arrows walk it and Tab leaves it. Sorted by a column of
// figures, it sorts them by their values.
// Fitted to its width, its columns of words share the room that the figures
// leave, a text on two lines where one is too few (see ColumnFit); words and
// headers are whole in their tooltips.
class FigureTable : public QTableWidget {
    Q_OBJECT

public:
    FigureTable(const QStringList &headers, int dieSize, QWidget *parent = nullptr);

    // A figure, right-aligned; sorted by the value given, or by its text.
    void setFigure(int row, int column, const QString &text);
    void setFigure(int row, int column, const QString &text, double value);
    // Words, left-aligned.
    void setWords(int row, int column, const QString &text);
    // The five dice before the words, those held in the held colour.
    void setDice(int row, int column, const game::Faces &faces, const game::PerDie<bool> &held);
    QString text(int row, int column) const;

    // Fits the columns to the table's width from now on; the words keep
    // room for as many letters before a droppable column gives way.
    void fitToWidth(std::vector<int> wordsColumns, std::vector<int> droppable = {}, int leastLetters = ColumnFit::FewLetters);
    // The columns fitted to their words and figures again: after the
    // table's cells changed.
    void fitColumns();
    // A column of figures left out of the fitted table, or back again.
    void setColumnAbsent(int column, bool absent);
    // The value that a figure sorts by; none for words, or where none was
    // given.
    std::optional<double> value(int row, int column) const;

private:
    QTableWidgetItem *setCell(int row, int column, const QString &text, Qt::Alignment alignment);
    ColumnFit *fit_ = nullptr;
    int dieSize_;
    DiePictures pictures_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
//
// Fitted to its width, its columns of words share the room that the figures
// leave, their words elided on one line (whole in their tooltip). Where the
// headers do not fit on one line, each header's words go on lines of their
// own; where the words would still have less than their least width, the
// columns of figures named as droppable are hidden, the last named first,
// and come back when the room does; then the headers are clipped to their
// figures, and the words have what is left. Figures are never cut: a table
// too narrow for them even so scrolls.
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

    // Fits the columns to the table's width from now on, as above.
    void fitToWidth(std::vector<int> wordsColumns, std::vector<int> droppable = {});
    // The columns fitted to their words and figures again: after the
    // table's cells changed.
    void fitColumns();
    // The value that a figure sorts by; none for words, or where none was
    // given.
    std::optional<double> value(int row, int column) const;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    QTableWidgetItem *setCell(int row, int column, const QString &text, Qt::Alignment alignment);
    int leastWordsWidth(int column) const;
    int figuresWidth(int column) const;
    int headerWidth(int column) const;
    int widthOf(const std::vector<int> &columns, bool withHeaders) const;
    void setHeaderLines(bool wordPerLine);

    std::vector<int> wordsColumns_;
    std::vector<int> droppable_;
    QStringList headers_;
    bool fitting_ = false; // a fitting to the viewport's new width is due
    int dieSize_;
    DiePictures pictures_;
};

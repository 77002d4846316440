#pragma once

#include "diepictures.h"
#include "game/dice.h"

#include <QTableWidget>

// A table of the advisor's figures, read only, a row at a time: a choice in
// words, with the five dice drawn small in front of a hold, and its figures
// right-aligned. A screen reader reads it cell by cell.
class AdviceTable : public QTableWidget {
    Q_OBJECT

public:
    AdviceTable(const QStringList &headers, int dieSize, QWidget *parent = nullptr);

    // A figure, right-aligned.
    void setFigure(int row, int column, const QString &text);
    // Words, left-aligned.
    void setWords(int row, int column, const QString &text);
    // The five dice before the words, those held in the held colour.
    void setDice(int row, int column, const game::Faces &faces, const game::PerDie<bool> &held);
    QString text(int row, int column) const;

private:
    void setCell(int row, int column, const QString &text, Qt::Alignment alignment);

    int dieSize_;
    DiePictures pictures_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QTableView;
class QWidget;
class WordsPerLineHeader;

// Fits a table's columns to its width: its columns of words share the room
// that the figures leave, their words elided on one line. Where the headers
// do not fit on one line, each header's words go on lines of their own;
// where the words would still have less than their least width, the columns
// of figures named as droppable are hidden, the last named first, and come
// back when the room does; then the headers are clipped to their figures,
// and the words have what is left. Figures are never cut: a table too
// narrow for them even so scrolls. The table is fitted again as its width
// or its rows change. A column can be left out altogether.
class ColumnFit : public QObject {
    Q_OBJECT

public:
    // The words columns keep the room of an icon as wide as given and of
    // as many letters, before a droppable column gives way.
    static constexpr int FewLetters = 4;
    ColumnFit(QTableView &table, std::vector<int> wordsColumns, std::vector<int> droppable, int iconWidth = 0, int leastLetters = FewLetters);

    void fit();
    // A column left out altogether, or back again.
    void setAbsent(int column, bool absent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitSoon();
    bool isWords(int column) const;
    int leastWordsWidth(int column) const;
    void measure(int firstRow, int lastRow);
    int figuresWidth(int column) const;
    enum class Headers { OnOneLine, WordPerLine, Clipped };
    int widthOf(const std::vector<int> &columns, Headers headers) const;

    QTableView &table_;
    QWidget *viewport_;
    WordsPerLineHeader *header_;
    std::vector<int> wordsColumns_;
    std::vector<int> droppable_;
    std::vector<int> absent_;
    int iconWidth_;
    int leastLetters_;
    bool due_ = false;      // a fitting is queued
    bool measured_ = false; // widest_ holds every row's figures
    std::vector<int> widest_; // each column's widest figure
};

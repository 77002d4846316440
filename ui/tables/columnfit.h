// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class QFont;
class QModelIndex;
class QTableView;
class QWidget;
class WordsPerLineHeader;

// Fits a table's columns to its width: each column of figures is as wide as
// its widest figure and its header, and the columns of words share the room
// that the figures leave, each first as much as its texts need. As the room
// shrinks, in turn: each header's words go on lines of their own; where the
// table wraps its words, a text takes two lines, broken between words, and
// its row grows to them; the columns of figures named as droppable are
// hidden, the last named first, as far as that keeps every text whole.
// Where nothing keeps the words whole, they are elided instead, the
// droppable columns hidden only as far as the words keep their least width;
// then the headers are clipped to their figures. Figures are never cut: a
// table too narrow for them even so scrolls. The table is fitted again as
// its width or its rows change. A column can be left out altogether.
class ColumnFit : public QObject {
    Q_OBJECT

public:
    // The words columns keep the room of an icon as wide as given and of
    // as many letters, before a droppable column gives way to elided words.
    static constexpr int FewLetters = 4;
    // The lines a text may take where the table wraps its words.
    static constexpr int WrappedLines = 2;
    ColumnFit(QTableView &table, std::vector<int> wordsColumns, std::vector<int> droppable, int iconWidth = 0, int leastLetters = FewLetters);

    // A text may take two lines before it is cut.
    void wrapWords();
    void fit();
    // A column left out altogether, or back again.
    void setAbsent(int column, bool absent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Headers { OnOneLine, WordPerLine, Clipped };
    enum class Words { OnOneLine, Wrapped, Least };
    // The columns of figures shown, and how the headers and words fit.
    struct Plan {
        std::vector<int> shown;
        Headers headers;
        Words words;
    };

    void fitSoon();
    bool isWords(int column) const;
    QFont fontOf(const QModelIndex &cell) const;
    int textMargins() const;
    int decorationWidth() const;
    int textRoom(const QModelIndex &cell, int decoration) const;
    void measure(int firstRow, int lastRow);
    int leastWordsWidth(int column) const;
    int figuresWidth(int column) const;
    int widthOf(const std::vector<int> &columns, Headers headers) const;
    int wordsWidth(int column, Words words, Headers headers) const;
    bool fits(const Plan &plan) const;
    bool giveWay(Plan &plan) const;
    Plan plan() const;
    void shareWords(const Plan &plan);
    void fitRows();

    QTableView &table_;
    QWidget *viewport_;
    WordsPerLineHeader *header_;
    std::vector<int> wordsColumns_;
    std::vector<int> droppable_;
    std::vector<int> absent_;
    int iconWidth_;
    int leastLetters_;
    int wordLines_ = 1;
    bool due_ = false;      // a fitting is queued
    bool measured_ = false; // the widths below hold every row's
    std::vector<int> widest_;        // each column's widest text on one line
    std::vector<int> widestWrapped_; // and on the lines a text may take
};

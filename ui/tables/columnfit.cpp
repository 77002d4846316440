// SPDX-License-Identifier: GPL-3.0-or-later

#include "columnfit.h"

#include "wordsperlineheader.h"

#include <QEvent>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numeric>

ColumnFit::ColumnFit(QTableView &table, std::vector<int> wordsColumns, std::vector<int> droppable, int iconWidth, int leastLetters)
    : QObject(&table), table_(table), viewport_(table.viewport()), header_(new WordsPerLineHeader(&table)), wordsColumns_(std::move(wordsColumns)),
      droppable_(std::move(droppable)), iconWidth_(iconWidth), leastLetters_(leastLetters)
{
    table.setHorizontalHeader(header_);
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    header_->setStretchLastSection(false);
    viewport_->installEventFilter(this);
    // Rows that a long list fetches as it scrolls are measured as they
    // come; any other change has every row measured again at the next fit.
    QAbstractItemModel *model = table.model();
    const auto remeasure = [this] {
        measured_ = false;
        fitSoon();
    };
    connect(model, &QAbstractItemModel::modelReset, this, remeasure);
    connect(model, &QAbstractItemModel::layoutChanged, this, remeasure);
    connect(model, &QAbstractItemModel::rowsRemoved, this, remeasure);
    connect(model, &QAbstractItemModel::dataChanged, this, remeasure);
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        if (measured_)
            measure(first, last);
        fitSoon();
    });
    fit();
}

// The widest figure of each column in the rows given, in its font, with the
// margins that a cell keeps beside its text and the grid's line, which the
// cell gives up. (The view's own size hint
// measures only the rows in view, and none before the table is laid out.)
void ColumnFit::measure(int firstRow, int lastRow)
{
    const QAbstractItemModel &model = *table_.model();
    widest_.resize(static_cast<std::size_t>(model.columnCount()), 0);
    const int margins = 2 * (table_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1) + (table_.showGrid() ? 1 : 0);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString text = model.data(cell).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = model.data(cell, Qt::FontRole);
            // The text's own width, not rounded down as whole pixels are:
            // the view elides a text that lacks part of a pixel.
            const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : table_.font());
            int &widest = widest_[static_cast<std::size_t>(column)];
            widest = std::max(widest, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + margins);
        }
    }
}

bool ColumnFit::isWords(int column) const
{
    return std::ranges::find(wordsColumns_, column) != wordsColumns_.end();
}

// A column of words keeps its icon and its letters, or its header's first
// word.
int ColumnFit::leastWordsWidth(int column) const
{
    const int letter = table_.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    const QString header = table_.model()->headerData(column, Qt::Horizontal).toString();
    return std::max(iconWidth_ + leastLetters_ * letter, table_.fontMetrics().horizontalAdvance(header.section(QLatin1Char(' '), 0, 0)) + 2 * letter);
}

int ColumnFit::figuresWidth(int column) const
{
    return column < static_cast<int>(widest_.size()) ? widest_[static_cast<std::size_t>(column)] : 0;
}

// With the headers whole, a word a line or on one line, or not; a column
// without figures yet has nothing to cut but its header. No column is
// narrower than the header lets a section be.
int ColumnFit::widthOf(const std::vector<int> &columns, Headers headers) const
{
    return std::accumulate(columns.begin(), columns.end(), 0, [&](int sum, int column) {
        const int figures = figuresWidth(column);
        const int header = header_->contentsSize(column, headers != Headers::OnOneLine).width();
        const int width = headers != Headers::Clipped || figures == 0 ? std::max(figures, header) : figures;
        return sum + std::max(width, header_->minimumSectionSize());
    });
}

void ColumnFit::fit()
{
    if (!measured_) {
        widest_.assign(static_cast<std::size_t>(table_.model()->columnCount()), 0);
        measure(0, table_.model()->rowCount() - 1);
        measured_ = true;
    }
    const int room = table_.viewport()->width();
    int least = 0;
    for (const int column : wordsColumns_)
        least += leastWordsWidth(column);
    std::vector<int> shown;
    for (int column = 0; column < table_.model()->columnCount(); ++column) {
        if (!isWords(column) && std::ranges::find(absent_, column) == absent_.end())
            shown.push_back(column);
    }
    const auto fits = [&](Headers headers) { return widthOf(shown, headers) + least <= room; };
    Headers headers = fits(Headers::OnOneLine) ? Headers::OnOneLine : Headers::WordPerLine;
    for (auto dropped = droppable_.rbegin(); !fits(headers) && dropped != droppable_.rend(); ++dropped)
        std::erase(shown, *dropped);
    if (!fits(headers))
        headers = Headers::Clipped;
    header_->setWordPerLine(headers != Headers::OnOneLine);

    for (int column = 0; column < table_.model()->columnCount(); ++column) {
        const bool isShown = isWords(column) || std::ranges::find(shown, column) != shown.end();
        table_.setColumnHidden(column, !isShown);
        if (isShown && !isWords(column))
            table_.setColumnWidth(column, widthOf({column}, headers));
    }
    // The words share what is left: their least where the room allows, less
    // where the figures would be cut, down to a few letters.
    const int left = room - widthOf(shown, headers);
    const int count = static_cast<int>(wordsColumns_.size());
    const int fewLetters = 3 * table_.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    for (const int column : wordsColumns_)
        table_.setColumnWidth(column, std::max(fewLetters, left >= least ? std::max(leastWordsWidth(column), left / count) : left / count));
}

void ColumnFit::setAbsent(int column, bool absent)
{
    if ((std::ranges::find(absent_, column) != absent_.end()) == absent)
        return;
    std::erase(absent_, column);
    if (absent)
        absent_.push_back(column);
    fitSoon();
}

// A vertical scroll bar that comes or goes changes the viewport's width.
// (The table is not asked for its viewport here: the viewport's last events
// come while the table is taken down.)
bool ColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport_ && event->type() == QEvent::Resize)
        fitSoon();
    return QObject::eventFilter(watched, event);
}

void ColumnFit::fitSoon()
{
    if (due_)
        return;
    due_ = true;
    QTimer::singleShot(0, this, [this] {
        due_ = false;
        fit();
    });
}

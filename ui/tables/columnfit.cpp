// SPDX-License-Identifier: GPL-3.0-or-later

#include "columnfit.h"

#include "wordsperlineheader.h"
#include "wrappedtext.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionViewItem>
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
    // Only the header sorted by has room for the sort indicator.
    connect(header_, &QHeaderView::sortIndicatorChanged, this, &ColumnFit::fitSoon);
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

void ColumnFit::wrapWords()
{
    wordLines_ = WrappedLines;
    table_.setWordWrap(true);
    measured_ = false;
    fit();
}

QFont ColumnFit::fontOf(const QModelIndex &cell) const
{
    const QVariant font = cell.data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : table_.font();
}

// The margins that a cell keeps beside its text, and the grid's line, which
// the cell gives up.
int ColumnFit::textMargins() const
{
    return 2 * (table_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1) + (table_.showGrid() ? 1 : 0);
}

// What an icon takes of a cell's room for its text, as the style lays the
// cell out: the text starts after it.
int ColumnFit::decorationWidth() const
{
    QStyleOptionViewItem cell;
    cell.initFrom(&table_);
    cell.rect = QRect(QPoint(), table_.iconSize());
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.text = QStringLiteral("x");
    cell.font = table_.font();
    const int plain = table_.style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, &table_).left();
    cell.features |= QStyleOptionViewItem::HasDecoration;
    cell.decorationSize = table_.iconSize();
    cell.decorationPosition = QStyleOptionViewItem::Left;
    return table_.style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, &table_).left() - plain;
}

// The width of a line of the cell's text, as its column is now.
int ColumnFit::textRoom(const QModelIndex &cell, int decoration) const
{
    const bool icon = cell.data(Qt::DecorationRole).isValid();
    return table_.columnWidth(cell.column()) - textMargins() - (icon ? decoration : 0);
}

// The widest text of each column in the rows given, in its font, with its
// icon and margins: on one line, and on the lines a text may take. (The
// view's own size hint measures only the rows in view, and none before the
// table is laid out.)
void ColumnFit::measure(int firstRow, int lastRow)
{
    const QAbstractItemModel &model = *table_.model();
    widest_.resize(static_cast<std::size_t>(model.columnCount()), 0);
    widestWrapped_.resize(widest_.size(), 0);
    const int margins = textMargins();
    const int decoration = decorationWidth();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString text = model.data(cell).toString();
            if (text.isEmpty())
                continue;
            const QFont font = fontOf(cell);
            const int extra = margins + (cell.data(Qt::DecorationRole).isValid() ? decoration : 0);
            // The text's own width, not rounded down as whole pixels are:
            // the view elides a text that lacks part of a pixel.
            const int oneLine = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + extra;
            const int wrapped = isWords(column) && wordLines_ > 1 ? wrappedtext::leastWidth(text, font, wordLines_) + extra : oneLine;
            const auto at = static_cast<std::size_t>(column);
            widest_[at] = std::max(widest_[at], oneLine);
            widestWrapped_[at] = std::max(widestWrapped_[at], wrapped);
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

// A column of words with its texts and header whole, or at its least; a
// column that the model does not have yet takes no room.
int ColumnFit::wordsWidth(int column, Words words, Headers headers) const
{
    const auto at = static_cast<std::size_t>(column);
    if (at >= widest_.size())
        return 0;
    if (words == Words::Least)
        return leastWordsWidth(column);
    const int texts = (words == Words::OnOneLine ? widest_ : widestWrapped_)[at];
    const int header = header_->contentsSize(column, headers != Headers::OnOneLine).width();
    return std::max({texts, header, header_->minimumSectionSize()});
}

bool ColumnFit::fits(const Plan &plan) const
{
    const int words = std::accumulate(wordsColumns_.begin(), wordsColumns_.end(), 0,
                                      [&](int sum, int column) { return sum + wordsWidth(column, plan.words, plan.headers); });
    return widthOf(plan.shown, plan.headers) + words <= viewport_->width();
}

// Hides the droppable columns, the last named first, until the plan fits;
// whether it does.
bool ColumnFit::giveWay(Plan &plan) const
{
    for (auto dropped = droppable_.rbegin(); !fits(plan); ++dropped) {
        if (dropped == droppable_.rend())
            return false;
        std::erase(plan.shown, *dropped);
    }
    return true;
}

// Every column with the texts whole where the room allows, then what gives
// way in its turn.
ColumnFit::Plan ColumnFit::plan() const
{
    std::vector<int> figures;
    for (int column = 0; column < table_.model()->columnCount(); ++column) {
        if (!isWords(column) && std::ranges::find(absent_, column) == absent_.end())
            figures.push_back(column);
    }
    for (const Headers headers : {Headers::OnOneLine, Headers::WordPerLine}) {
        if (const Plan whole{figures, headers, Words::OnOneLine}; fits(whole))
            return whole;
    }
    if (Plan whole{figures, Headers::WordPerLine, wordLines_ > 1 ? Words::Wrapped : Words::OnOneLine}; giveWay(whole))
        return whole;
    Plan least{figures, Headers::WordPerLine, Words::Least};
    if (!giveWay(least))
        least.headers = Headers::Clipped;
    return least;
}

void ColumnFit::fit()
{
    if (!measured_) {
        widest_.assign(static_cast<std::size_t>(table_.model()->columnCount()), 0);
        widestWrapped_.assign(widest_.size(), 0);
        measure(0, table_.model()->rowCount() - 1);
        measured_ = true;
    }
    const Plan chosen = plan();
    header_->setWordPerLine(chosen.headers != Headers::OnOneLine);
    for (int column = 0; column < table_.model()->columnCount(); ++column) {
        const bool isShown = isWords(column) || std::ranges::find(chosen.shown, column) != chosen.shown.end();
        table_.setColumnHidden(column, !isShown);
        if (isShown && !isWords(column))
            table_.setColumnWidth(column, widthOf({column}, chosen.headers));
    }
    shareWords(chosen);
    fitRows();
}

// The words share what the figures leave: each column what the plan needs
// of it; then, the column that lacks least of its texts on one line first,
// what it lacks; then an equal share of the rest. With less room than the
// plan needs, each its part of what there is, down to a few letters.
void ColumnFit::shareWords(const Plan &plan)
{
    const int left = viewport_->width() - widthOf(plan.shown, plan.headers);
    std::vector<int> widths;
    std::vector<int> lacking;
    for (const int column : wordsColumns_) {
        widths.push_back(wordsWidth(column, plan.words, plan.headers));
        lacking.push_back(std::max(0, wordsWidth(column, Words::OnOneLine, plan.headers) - widths.back()));
    }
    const int need = std::accumulate(widths.begin(), widths.end(), 0);
    if (left <= need) {
        const int fewLetters = 3 * table_.fontMetrics().horizontalAdvance(QLatin1Char('x'));
        for (int &width : widths)
            width = std::max(fewLetters, need > 0 ? width * left / need : 0);
    } else {
        std::vector<std::size_t> order(widths.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::sort(order, std::less<>(), [&](std::size_t at) { return lacking[at]; });
        int rest = left - need;
        for (const std::size_t at : order) {
            const int given = std::min(rest, lacking[at]);
            widths[at] += given;
            rest -= given;
        }
        for (int &width : widths)
            width += rest / static_cast<int>(widths.size());
    }
    for (std::size_t at = 0; at < widths.size(); ++at)
        table_.setColumnWidth(wordsColumns_[at], widths[at]);
}

// Where the table wraps its words, a row is as tall as its texts need: one
// line, or more up to the lines a text may take.
void ColumnFit::fitRows()
{
    if (wordLines_ == 1)
        return;
    const QAbstractItemModel &model = *table_.model();
    const int oneLine = table_.verticalHeader()->defaultSectionSize();
    const int lineSpacing = table_.fontMetrics().lineSpacing();
    const int decoration = decorationWidth();
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool wraps = std::ranges::any_of(wordsColumns_, [&](int column) {
            const QModelIndex cell = model.index(row, column);
            return !wrappedtext::fits(cell.data().toString(), fontOf(cell), textRoom(cell, decoration), 1);
        });
        const int height = oneLine + (wraps ? (wordLines_ - 1) * lineSpacing : 0);
        if (table_.rowHeight(row) != height)
            table_.setRowHeight(row, height);
    }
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

// SPDX-License-Identifier: GPL-3.0-or-later

#include "figuretable.h"

#include <QHeaderView>
#include <QPainter>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

constexpr int SortValue = Qt::UserRole;

// A cell that sorts by its value where it has one.
class FigureCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(SortValue);
        const QVariant theirs = other.data(SortValue);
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
    setIconSize(QSize(game::DiceCount * dieSize + (game::DiceCount - 1) * (dieSize / 4), dieSize));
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
        picture.paint(&painter, (die - 1) * (dieSize_ + gap), 0, dieSize_, dieSize_);
    }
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

void FigureTable::fitToWidth(std::vector<int> wordsColumns, std::vector<int> droppable)
{
    wordsColumns_ = std::move(wordsColumns);
    droppable_ = std::move(droppable);
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(false);
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem *header = horizontalHeaderItem(column);
        headers_ << (header ? header->text() : QString());
        if (header && header->toolTip().isEmpty())
            header->setToolTip(header->text());
    }
    fitColumns();
}

// A column of words keeps its dice, where it shows them, and a few letters,
// or its header's first word.
int FigureTable::leastWordsWidth(int column) const
{
    const int letter = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    const int header = fontMetrics().horizontalAdvance(headers_.value(column).section(QLatin1Char(' '), 0, 0));
    return std::max((dieSize_ > 0 ? iconSize().width() : 0) + 4 * letter, header + 2 * letter);
}

// The widest figure of the column in its cell's font, with the margins that
// the cells keep beside their text. (The view's own size hint measures only
// the rows in view, and none before the table is laid out.)
int FigureTable::figuresWidth(int column) const
{
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (const QTableWidgetItem *cell = item(row, column))
            widest = std::max(widest, QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + margins);
    }
    return widest;
}

// The header's width as the header works it out (in bold, with the sort
// indicator's room where it shows one); its own hint is none for a hidden
// column.
int FigureTable::headerWidth(int column) const
{
    const QTableWidgetItem *header = horizontalHeaderItem(column);
    if (!header)
        return 0;
    const QHeaderView *view = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(view);
    option.section = column;
    option.orientation = Qt::Horizontal;
    option.text = header->text();
    QFont bold = view->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    if (view->isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), view).width();
}

int FigureTable::widthOf(const std::vector<int> &columns, bool withHeaders) const
{
    return std::accumulate(columns.begin(), columns.end(), 0, [&](int sum, int column) {
        // A column without figures yet has nothing to cut but its header.
        const int figures = figuresWidth(column);
        return sum + (withHeaders || figures == 0 ? std::max(figures, headerWidth(column)) : figures);
    });
}

void FigureTable::setHeaderLines(bool wordPerLine)
{
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem *header = horizontalHeaderItem(column);
        const QString text = wordPerLine ? QString(headers_.value(column)).replace(QLatin1Char(' '), QLatin1Char('\n')) : headers_.value(column);
        if (header && header->text() != text)
            header->setText(text);
    }
}

void FigureTable::fitColumns()
{
    if (wordsColumns_.empty()) {
        resizeColumnsToContents();
        return;
    }
    // The viewport's width; a vertical scroll bar that comes or goes
    // changes it, and the columns are fitted again.
    const int room = viewport()->width();
    int least = 0;
    for (const int column : wordsColumns_)
        least += leastWordsWidth(column);

    std::vector<int> shown;
    for (int column = 0; column < columnCount(); ++column) {
        if (std::ranges::find(wordsColumns_, column) == wordsColumns_.end())
            shown.push_back(column);
    }
    const auto fits = [&](bool withHeaders) { return widthOf(shown, withHeaders) + least <= room; };
    setHeaderLines(false);
    if (!fits(true))
        setHeaderLines(true);
    for (auto dropped = droppable_.rbegin(); !fits(true) && dropped != droppable_.rend(); ++dropped)
        std::erase(shown, *dropped);
    const bool withHeaders = fits(true);

    for (int column = 0; column < columnCount(); ++column) {
        const bool words = std::ranges::find(wordsColumns_, column) != wordsColumns_.end();
        const bool isShown = words || std::ranges::find(shown, column) != shown.end();
        setColumnHidden(column, !isShown);
        if (isShown && !words)
            setColumnWidth(column, widthOf({column}, withHeaders));
    }
    // The words share what is left: their least where the room allows, less
    // where the figures would be cut, down to a few letters.
    const int left = room - widthOf(shown, withHeaders);
    const int count = static_cast<int>(wordsColumns_.size());
    const int fewLetters = 3 * fontMetrics().horizontalAdvance(QLatin1Char('x'));
    for (const int column : wordsColumns_)
        setColumnWidth(column, std::max(fewLetters, left >= least ? std::max(leastWordsWidth(column), left / count) : left / count));
}

bool FigureTable::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize && !wordsColumns_.empty() && !fitting_) {
        fitting_ = true;
        QTimer::singleShot(0, this, [this] {
            fitting_ = false;
            fitColumns();
        });
    }
    return QTableWidget::viewportEvent(event);
}

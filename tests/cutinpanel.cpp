// SPDX-License-Identifier: GPL-3.0-or-later

#include "cutinpanel.h"

#include "platform/grid/stringgrid.h"
#include "ui/analysis/analysischart.h"
#include "ui/charts/chartaxes.h"
#include "ui/statistics/histogramchart.h"
#include "ui/statistics/serieschart.h"
#include "ui/tables/columnfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

#include <optional>

namespace {

// The items' margins beside their text, as the style lays a cell out.
int textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

QFont fontOf(const QWidget *view, const QModelIndex &cell)
{
    const QVariant font = cell.data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : view->font();
}

// The lines of a text broken between words at the width, or none when a
// word is wider.
std::optional<int> linesAt(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    int lines = 0;
    bool within = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        within = within && line.naturalTextWidth() <= width;
        ++lines;
    }
    layout.endLayout();
    return within ? std::optional(lines) : std::nullopt;
}

// Where the style starts a cell's text, after its icon, and the width of
// the text's lines from there to the cell's end.
qreal textWidth(const QTableView *table, const QModelIndex &cell)
{
    QStyleOptionViewItem item;
    item.initFrom(table);
    item.rect = table->visualRect(cell);
    item.features = QStyleOptionViewItem::HasDisplay;
    item.text = cell.data().toString();
    item.font = fontOf(table, cell);
    item.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (cell.data(Qt::DecorationRole).isValid()) {
        item.features |= QStyleOptionViewItem::HasDecoration;
        item.decorationSize = table->iconSize();
        item.decorationPosition = QStyleOptionViewItem::Left;
    }
    const int start = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, table).left() + textMargin(table);
    return item.rect.right() + 1 - textMargin(table) - start;
}

// Whether the words of a cell are whole: on one line, or, where the table
// wraps its words, on no more lines than a text may take, which its row is
// tall enough for.
QString wordsCut(const QTableView *table, const QModelIndex &cell)
{
    const QString text = cell.data().toString();
    const std::optional<int> lines = linesAt(text, fontOf(table, cell), textWidth(table, cell));
    const int lineHeight = QFontMetrics(fontOf(table, cell)).height();
    const bool shown = table->wordWrap() ? lines && *lines <= ColumnFit::WrappedLines && *lines * lineHeight <= table->visualRect(cell).height() : lines == 1;
    return shown ? QString() : QStringLiteral("%1: \"%2\" is cut").arg(table->objectName(), text);
}

// A figure's cell as the view draws it, less its grid's line.
QString figureCut(const QTableView *table, const QModelIndex &cell)
{
    const QFontMetricsF metrics(fontOf(table, cell));
    if (metrics.horizontalAdvance(cell.data().toString()) + 2 * textMargin(table) <= table->visualRect(cell).width())
        return {};
    return QStringLiteral("%1: the figure %2 is cut").arg(table->objectName(), cell.data().toString());
}

// A header is whole on one line, or with each of its words on a line of
// its own that the header is tall enough for, in the bold that the header
// measures in, beside the sort indicator where it shows it.
QString headerCut(const QTableView *table, int column)
{
    const QHeaderView *header = table->horizontalHeader();
    const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int room = header->sectionSize(column) - 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column)
        room -= header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    if (metrics.horizontalAdvance(text) <= room)
        return {};
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (metrics.horizontalAdvance(word) > room)
            return QStringLiteral("%1: the header \"%2\" is cut").arg(table->objectName(), text);
    }
    if (header->height() < static_cast<int>(words.size()) * metrics.height())
        return QStringLiteral("%1: the header \"%2\" has no line for each word").arg(table->objectName(), text);
    return {};
}

// A table shows every column whole within its width, every header, figure
// and text whole.
QString tableCut(const QTableView *table)
{
    if (table->horizontalScrollBar()->maximum() > 0)
        return QStringLiteral("%1 scrolls sideways").arg(table->objectName());
    const QAbstractItemModel *model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        if (const QString cut = headerCut(table, column); !cut.isEmpty())
            return cut;
        if (table->horizontalHeader()->sectionViewportPosition(column) + table->columnWidth(column) > table->viewport()->width())
            return QStringLiteral("%1: the column %2 is out of view").arg(table->objectName(), model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data().toString().isEmpty())
                continue;
            const bool figure = Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight;
            if (const QString cut = figure ? figureCut(table, cell) : wordsCut(table, cell); !cut.isEmpty())
                return cut;
        }
    }
    return {};
}

// A label's words or figures fit, and lie within what is in view.
QString labelCut(const QLabel *label)
{
    const QRect seen = label->visibleRegion().boundingRect();
    const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height() : label->width() < label->sizeHint().width();
    if (cut || seen.left() > 0 || seen.right() < std::min(label->width(), label->sizeHint().width()) - 1)
        return QStringLiteral("%1 \"%2\" is cut").arg(label->objectName(), label->text());
    return {};
}

// The combo box's current words within its field, as the style elides them.
QString comboCut(const QComboBox *combo)
{
    QStyleOptionComboBox box;
    box.initFrom(combo);
    box.editable = combo->isEditable();
    box.frame = combo->hasFrame();
    box.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo);
    if (combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width() - 2)
        return {};
    return QStringLiteral("%1: \"%2\" is cut").arg(combo->objectName(), combo->currentText());
}

// A picture is whole in view, no smaller than it can be read at, with its
// title, which a screen reader hears as its name, whole.
QString pictureCut(const QWidget *picture)
{
    const bool whole = picture->visibleRegion().boundingRect() == picture->rect();
    const QSize least = chartaxes::MinimumSize;
    if (whole && picture->width() >= std::max(least.width(), chartaxes::titleWidth(*picture, picture->accessibleName())) && picture->height() >= least.height())
        return {};
    return QStringLiteral("the picture \"%1\" is cut").arg(picture->accessibleName());
}

// Every row of a score sheet in view.
QString sheetCut(const StringGrid *sheet)
{
    for (int row = 0; row < sheet->rowCount(); ++row) {
        const QRect cell = sheet->cellRect(0, row);
        if (cell.isEmpty() || cell.bottom() >= sheet->viewport()->height())
            return QStringLiteral("%1: the row %2 is out of view").arg(sheet->objectName(), sheet->cell(0, row));
    }
    return {};
}

bool shown(const QWidget *widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

template <typename Widget>
QList<Widget *> shownIn(QWidget *panel)
{
    QList<Widget *> found;
    for (Widget *widget : panel->findChildren<Widget *>()) {
        if (shown(widget))
            found.push_back(widget);
    }
    return found;
}

} // namespace

QString cutIn(QWidget *panel)
{
    QStringList cuts;
    for (const QLabel *label : shownIn<QLabel>(panel)) {
        if (!label->text().isEmpty())
            cuts << labelCut(label);
    }
    for (const QAbstractButton *button : shownIn<QAbstractButton>(panel)) {
        if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
            cuts << QStringLiteral("%1 \"%2\" is cut").arg(button->objectName(), button->text());
    }
    for (const QComboBox *combo : shownIn<QComboBox>(panel))
        cuts << comboCut(combo);
    for (const QTableView *table : shownIn<QTableView>(panel))
        cuts << tableCut(table);
    for (const QScrollArea *area : shownIn<QScrollArea>(panel)) {
        if (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)
            cuts << QStringLiteral("a page scrolls: %1").arg(area->widget()->metaObject()->className());
    }
    for (const StringGrid *sheet : shownIn<StringGrid>(panel))
        cuts << sheetCut(sheet);
    for (const QWidget *picture : shownIn<AnalysisChart>(panel))
        cuts << pictureCut(picture);
    for (const QWidget *picture : shownIn<SeriesChart>(panel))
        cuts << pictureCut(picture);
    for (const QWidget *picture : shownIn<HistogramChart>(panel))
        cuts << pictureCut(picture);
    cuts.removeAll(QString());
    return cuts.join(QStringLiteral("; "));
}

QString cutOnceSettled(QWidget *panel)
{
    constexpr int Rounds = 5;
    int wholeRounds = 0;
    if (QTest::qWaitFor([&] { return (wholeRounds = cutIn(panel).isEmpty() ? wholeRounds + 1 : 0) >= Rounds; }))
        return {};
    return cutIn(panel);
}

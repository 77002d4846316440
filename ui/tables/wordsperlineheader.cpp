// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordsperlineheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

// Measures and paints a horizontal header whose texts can be broken at their spaces. Both ways go
// through the same replacement of spaces, so a section is measured for the lines it will show;
// painting then also cuts each line to the section's width. Clicking and highlighting are turned
// on because a header made on its own starts without them.
WordsPerLineHeader::WordsPerLineHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(true);
}

void WordsPerLineHeader::setWordPerLine(bool wordPerLine)
{
    if (wordPerLine_ == wordPerLine)
        return;
    wordPerLine_ = wordPerLine;
    // The sections' sizes depend on the line breaks, so they are announced as changed; without
    // sections the range stays at 0 rather than ending at -1.
    headerDataChanged(orientation(), 0, std::max(0, count() - 1));
    emit geometriesChanged();
    viewport()->update();
}

QString WordsPerLineHeader::shown(const QString &text, bool wordPerLine)
{
    return wordPerLine ? QString(text).replace(QLatin1Char(' '), QLatin1Char('\n')) : text;
}

QSize WordsPerLineHeader::sectionSizeFromContents(int logicalIndex) const
{
    return contentsSize(logicalIndex, wordPerLine_);
}

// As the header measures a section, in bold, with room for the sort
// indicator where it shows it, but with the words as shown.
QSize WordsPerLineHeader::contentsSize(int logicalIndex, bool wordPerLine) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = shown(option.text, wordPerLine);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

// A section narrower than its words shows each line's start, elided, rather
// than the style's centred middle of it.
QString WordsPerLineHeader::elided(const QStyleOptionHeader &option, const QString &text) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    // With a width of 80, margins of 4 and a sort mark of 12, 72 pixels are left for the text, or
    // 56 beside the mark.
    int room = option.rect.width() - 2 * margin;
    if (option.sortIndicator != QStyleOptionHeader::None)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this) + margin;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = option.fontMetrics.elidedText(line, Qt::ElideRight, std::max(room, 0));
    return lines.join(QLatin1Char('\n'));
}

void WordsPerLineHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    // Set before the text is elided, which takes its room from this rectangle.
    option.rect = rect;
    option.text = elided(option, shown(option.text, wordPerLine_));
    const QPointF offset = painter->brushOrigin();
    painter->setBrushOrigin(rect.topLeft());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    // The painter is handed in by the caller, so its brush origin is put back.
    painter->setBrushOrigin(offset);
}

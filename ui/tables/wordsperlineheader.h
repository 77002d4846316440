// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>

class QStyleOptionHeader;

// A table's header that can put each header's words on lines of their own,
// for a narrow table, without changing the headers' texts, which a screen
// reader reads as they are.
class WordsPerLineHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WordsPerLineHeader(QWidget *parent = nullptr);

    void setWordPerLine(bool wordPerLine);
    // The section's size for its header, its words on one line or a line
    // each, also while it is hidden.
    QSize contentsSize(int logicalIndex, bool wordPerLine) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    static QString shown(const QString &text, bool wordPerLine);
    QString elided(const QStyleOptionHeader &option, const QString &text) const;

    bool wordPerLine_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>

class StringGrid;

// The caption or the summary of a StringGrid's table: the grid's accessible
// name or description, as a piece of text of its own.
class StringGridCaptionAccessible : public QAccessibleInterface {
public:
    // source is QAccessible::Name for the caption, Description for the summary.
    StringGridCaptionAccessible(StringGrid *grid, QAccessible::Text source);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<StringGrid> grid_;
    QAccessible::Text source_;
};

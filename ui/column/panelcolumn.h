// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "play/panels.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// The column of panels beside the game: a line with the panel's title and
// its commands (back to the statistics from a past game's analysis, into a
// window of its own and back, close), over the panel shown. Each panel is
// made the first time it is shown. The column draws from the program's
// panels when they change, and its commands are their calls; Esc in it
// closes it.
class PanelColumn : public QWidget {
    Q_OBJECT

public:
    // A panel, by the title the column shows over it and the making of its
    // widget.
    struct Page {
        play::Panel panel;
        QString title;
        std::function<QWidget *()> make;
    };

    PanelColumn(play::Panels &panels, std::vector<Page> pages, QWidget *parent = nullptr);

    // The panel's widget, made now when it has not been.
    QWidget &page(play::Panel panel);
    // Shows what the program's panels say.
    void draw();
    // The keyboard goes to the panel shown: its first control that takes
    // the focus.
    void focusPanel();
    // The title of the panel shown.
    QString title() const;

    // Where the column is smaller than its panel lays out whole in, the
    // panel scrolls.
    void setScrolling(bool scrolls);

    // The size its panel asks for, with the line of commands over it: the
    // panel's own hint, not the height its wrapped words take at that width.
    QSize sizeHint() const override;

signals:
    // A panel was made: the program's windows wire it.
    void pageMade(play::Panel panel, QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Page &pageOf(play::Panel panel) const;
    // The panel's widget when it has been made, or none.
    QWidget *madePage(play::Panel panel) const;

    play::Panels &panels_;
    std::vector<Page> pages_;
    std::map<play::Panel, QWidget *> made_;
    QLabel *title_;
    QPushButton *back_;
    QPushButton *detach_;
    QPushButton *close_;
    QStackedWidget *stack_;
    QScrollArea *scrolling_;
};

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

// A window of its own that shows the help document. Esc closes it; F1 in it
// only brings it up, where the reader is.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    // The size it opens at where the screen has room.
    static constexpr QSize PreferredSize{640, 560};

    explicit HelpWindow(QWidget *parent = nullptr);

    // Opens the document at its main topic and brings the window up. A
    // missing document is said so in the window.
    void showDocument(const QString &path);
    void bringUp();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

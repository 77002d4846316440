#pragma once

#include <QTextBrowser>

// A window of its own that shows the help document.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Opens the document at its main topic and brings the window up. A
    // missing document is said so in the window.
    void showDocument(const QString &path);
};

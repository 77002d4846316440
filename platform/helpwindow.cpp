#include "helpwindow.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QUrl>

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setWindowTitle(QStringLiteral("Silmurin ohje"));
    setOpenExternalLinks(false);
    resize(640, 560);
}

void HelpWindow::showDocument(const QString &path)
{
    if (QFileInfo(path).isReadable()) {
        setSource(QUrl::fromLocalFile(path));
        verticalScrollBar()->setValue(0);
        setWindowTitle(documentTitle().isEmpty() ? QStringLiteral("Silmurin ohje") : documentTitle());
    } else {
        setHtml(QStringLiteral("<h2>Ohjetta ei voi näyttää</h2>"
                               "<p>Ohjetiedostoa <b>%1</b> ei löytynyt tai sitä ei voi lukea.</p>"
                               "<p>Peli toimii silti normaalisti.</p>")
                    .arg(path.toHtmlEscaped()));
        setWindowTitle(QStringLiteral("Silmurin ohje"));
    }
    show();
    raise();
    activateWindow();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>

namespace {

// Shows a local help file in a browser window, or a notice in its place when the file cannot be
// read; either way the window then comes to the front. Keys pass through keyPressEvent, which
// takes plain Esc and F1 for itself and leaves the others to the browser.
const QString DefaultTitle = QStringLiteral("Silmurin ohje");

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    // The game ends with its main window, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void HelpWindow::showDocument(const QString &path)
{
    if (QFileInfo(path).isReadable()) {
        setSource(QUrl::fromLocalFile(path));
        // Opening the help anew starts at the top, unlike F1 inside the window, which leaves the
        // reader's place alone.
        verticalScrollBar()->setValue(0);
        setWindowTitle(documentTitle().isEmpty() ? DefaultTitle : documentTitle());
    } else {
        setHtml(QStringLiteral("<h2>Ohjetta ei voi näyttää</h2>"
                               "<p>Ohjetiedostoa <b>%1</b> ei löytynyt tai sitä ei voi lukea.</p>"
                               "<p>Peli toimii silti normaalisti.</p>")
                    .arg(path.toHtmlEscaped()));
        setWindowTitle(DefaultTitle);
    }
    bringUp();
}

// The help opens at its size, or smaller where the screen is: a tenth of
// the screen is left for its frame and the desktop's bars.
void HelpWindow::bringUp()
{
    if (!isVisible())
        resize(PreferredSize.boundedTo(screen()->availableGeometry().size() * 9 / 10));
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        QTextBrowser::keyPressEvent(event);
    else if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_F1)
        bringUp();
    else
        QTextBrowser::keyPressEvent(event);
}

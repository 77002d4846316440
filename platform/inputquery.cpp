// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputquery.h"

#include "framedcentre.h"

#include <QInputDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

// Builds a modal text dialog, fills it with the caller's value and places it before running it.
// The value is written back only after OK, so cancelling or closing the dialog leaves it alone.
constexpr int LongestText = 255;

} // namespace

bool InputQuery(const QString &caption, const QString &prompt, QString &value, QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.setTextValue(value);
    if (auto *edit = dialog.findChild<QLineEdit *>()) {
        edit->setMaxLength(LongestText);
        edit->selectAll();
    }
    // Centred on the screen that holds the window, not on the window, frame
    // and all: the window's frame is the dialog's until the window manager
    // says otherwise.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.adjustSize();
    centreFramed(dialog, screen->availableGeometry(), parent ? frameOf(*parent->window()) : QMargins());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputquery.h"

#include <QInputDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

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
        // The text is already in the field, so a longer one is cut here: of 300 characters the
        // first 255 remain, and OK returns those.
        edit->setMaxLength(LongestText);
        edit->selectAll();
    }
    // Centred on the screen that holds the window, not on the window.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The size must be settled before the move, because the centred position is worked out from
    // it.
    dialog.adjustSize();
    dialog.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog.frameSize(), screen->availableGeometry()).topLeft());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

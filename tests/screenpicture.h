// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QTest>

// The whole screen as the player sees it, every window with its frame.
QImage grabScreen();

// Saves the screen's picture in the folder that CTest names in
// SILMURI_TEST_PICTURES (the build folder's test-pictures/), named after the
// test, its row, the screen's size and the scale, and returns the message
// with the picture's path added.
QString withScreenPicture(const QString &message);

// A check of a window's size or place: when it fails, the screen's picture
// is kept for the reader and named in the message.
#define SILMURI_VERIFY_PLACE(condition, message)                                   \
    do {                                                                           \
        if (!(condition))                                                          \
            QFAIL(qPrintable(withScreenPicture(QStringLiteral(message))));         \
    } while (false)

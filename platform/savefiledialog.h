// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Asks where to save a file, in Qt's own file dialog in Finnish: it opens in
// the user's documents folder (their home folder where there is none), with
// the file name given, and names the kinds of the files it lists in Finnish,
// which Qt's translations leave in English ("Folder"). Empty when the player
// cancelled.
QString askFileToSave(QWidget *parent, const QString &title, const QString &fileName, const QString &filter);

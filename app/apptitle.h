// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The application's title: the window's caption, the caption of its dialogs
// and the head of its printouts. The version comes from the build.
inline const QString AppTitle = QStringLiteral("Silmuri " SILMURI_VERSION);

// The help document, looked for beside the program and in its data folder.
inline const QString HelpFileName = QStringLiteral("silmuri.html");

#pragma once

#include <QString>

// The application's title: the window's caption, the caption of its dialogs
// and the head of its printouts.
inline const QString AppTitle = QStringLiteral("Silmuri 1.22");

// The help document, looked for beside the program and in its data folder.
inline const QString HelpFileName = QStringLiteral("silmuri.html");

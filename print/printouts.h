// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printlayout.h"

#include <QDate>
#include <QString>

#include <vector>

namespace game {
class ScoreSheet;
}
namespace results {
class BestResults;
}

namespace print {

// What the game prints: the best-results list, or the score sheet of a
// result that has just entered it.
enum class Printout { List, TopResult };

// A printout laid out on its pages, with the name of its print job.
struct LaidOut {
    QString jobName;
    std::vector<PlacedText> texts;
};

// The hundred places under "<title>: parhaat tulokset <date>".
LaidOut listPrintout(const Page &page, const QString &title, const QDate &date, const results::BestResults &list);
// The sheet's rows and scores under "<title>: <name> <date>".
LaidOut sheetPrintout(const Page &page, const QString &title, const QDate &date, const QString &name, const game::ScoreSheet &sheet);

} // namespace print

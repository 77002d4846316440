// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printlayout.h"

#include <QFont>
#include <QString>

#include <vector>

class QPrinter;

namespace print {

// The printer's page as the layout measures it.
Page pageOf(QPrinter &printer);

// Prints the placed texts as one job under the name, in the font's family
// and style at each text's size. Throws std::runtime_error when the job
// cannot be printed; a job that fails once begun is aborted, so that nothing
// of it comes out.
void printJob(QPrinter &printer, const QString &jobName, const QFont &font, const std::vector<PlacedText> &texts);

} // namespace print

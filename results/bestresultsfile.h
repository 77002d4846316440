// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bestresults.h"

#include <QString>

#include <vector>

namespace results {

// The best-results list's file "Silmuri.ini" in the user's configuration
// folder: in its section "Silmuri Parhaat", key "1" to "100" holds the row
// of that place as its name, ";" and its result. The file's other sections
// and keys are left as they are.
class BestResultsFile {
public:
    static constexpr int LongestValue = 1023; // characters
    inline static const QString FileName = QStringLiteral("Silmuri.ini");

    // Silmuri.ini in $XDG_CONFIG_HOME, or in ~/.config.
    static QString defaultPath();

    explicit BestResultsFile(QString path = defaultPath());

    // The list as the file holds it. A missing file, section or key reads as
    // the row "-;0". A path that names no regular file is not read: the list
    // starts as if the file were missing, and standard error says why.
    BestResults load() const;

    // Enters this run's results into the list as the file holds it now, each
    // at the place of its total, and writes the list back. Another copy of
    // the game may have saved its own results meanwhile; a lock beside the
    // file keeps two saves apart, so the results of both stay in the list
    // (within the hundred best).
    // Throws "Unable to write to Silmuri.ini" when the file cannot be written;
    // it is then left as it was.
    void save(const std::vector<Entry> &entries) const;

private:
    QString path_;
};

} // namespace results

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bestresults.h"
#include "bestresultsfile.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace results {

// The best-results list during one run of the game: the list as loaded from
// its file, the results entered in this run and the name last entered. At
// the end of the run the entries are saved into the file.
class ListSession {
public:
    explicit ListSession(BestResultsFile file = BestResultsFile());

    // Reads the list from its file (LataaParhaat).
    void load();
    // Enters this run's results into the file as it holds them now
    // (TallennaParhaat), when any entered the list; throws as the file's
    // save does, and then keeps them for the next try.
    void saveIfChanged();

    const BestResults &list() const { return list_; }
    // ListaMuuttunut: a result entered the list in this run.
    bool listChanged() const { return listChanged_; }
    // Nimi: the name last entered, at the list's width; empty before.
    const QString &lastName() const { return lastName_; }
    // Whether the result of the game just ended entered the list, so that
    // its score sheet may be printed; a new game clears it.
    bool topResultPrintable() const { return topResultPrintable_; }

    // The place that a total would take, and its difference to the best.
    std::optional<int> placeFor(std::int32_t total) const { return list_.placeFor(total); }
    std::int32_t differenceToBest(std::int32_t total) const { return list_.differenceToBest(total); }

    // Whether a finished game may be offered to the list: an assisted game
    // is not, and a total that beats no stored result has no place.
    bool offers(std::int32_t total, bool assisted) const;
    // Enters the total under the typed name, at the list's width.
    void enter(const QString &typedName, std::int32_t total);
    void newGame() { topResultPrintable_ = false; }

private:
    BestResultsFile file_; // loaded from and saved to the same place
    BestResults list_;
    std::vector<Entry> entries_; // entered in this run, not yet saved
    bool listChanged_ = false;
    QString lastName_;
    bool topResultPrintable_ = false;
};

} // namespace results

// SPDX-License-Identifier: GPL-3.0-or-later

#include "listsession.h"

#include "entryname.h"

namespace results {

ListSession::ListSession(BestResultsFile file) : file_(std::move(file)) {}

void ListSession::load()
{
    list_ = file_.load();
}

// The file is read again and this run's entries are entered into it, so that
// what another copy of the game saved meanwhile stays in the list.
void ListSession::saveIfChanged()
{
    if (!listChanged_)
        return;
    file_.save(entries_);
    entries_.clear();
}

bool ListSession::offers(std::int32_t total, bool assisted) const
{
    return !assisted && list_.placeFor(total).has_value();
}

void ListSession::enter(const QString &typedName, std::int32_t total)
{
    listChanged_ = true;
    topResultPrintable_ = true;
    lastName_ = entryName(typedName);
    const Entry entry{lastName_.toStdString(), total};
    list_.enter(entry);
    entries_.push_back(entry);
}

} // namespace results

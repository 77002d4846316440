// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storedgame.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace history {

// Finished games that could not be stored yet, each in a small file of its
// own in a folder beside the database (games.sqlite.pending/), so that a
// game is kept even when the program ends before the database can be
// written: it is stored at the next start. When that folder cannot be
// written, a game is kept in a second folder of the history's own in the
// user's state folder ($XDG_STATE_HOME/silmuri/pending-<hash of the
// history's path>/). A file holds one line: when the
// game ended (ISO 8601, UTC), 1 or 0 for live advice, and the game's record,
// separated by spaces. The history stores a game only once, so a file whose
// game was stored before the file could be removed does no harm.
class PendingGames {
public:
    // The games kept for the history in the file.
    explicit PendingGames(const QString &historyFile);

    // The folder beside the history's file, and the second one.
    static QString folderOf(const QString &historyFile);
    static QString secondFolderOf(const QString &historyFile);

    struct Pending {
        QString file;
        StoredGame game;
    };

    // Writes the game into a file of its own, in the first folder that can
    // be written; the file, or nothing when none could be written.
    std::optional<QString> keep(const StoredGame &game) const;
    // The games waiting in either folder, the oldest first. A file longer
    // than any game's
    // line, or that does not hold a whole game, is set aside unread, named
    // *.peli.rikki, and never read again; one that cannot be read now is
    // passed over.
    std::vector<Pending> waiting() const;
    // Whether any file waits, without reading one.
    bool anyWaiting() const;
    // The files set aside.
    int setAsideCount() const;
    void remove(const QString &file) const;

    // The line that a game is kept as, and the game that a line holds.
    static QByteArray line(const StoredGame &game);
    static std::optional<StoredGame> fromLine(const QByteArray &line);

private:
    QStringList folders_;
};

} // namespace history

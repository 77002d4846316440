// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSqlError;

namespace history {

// Why the history's database could not be used, by the cause that the
// player can do something about.
enum class Fault {
    None,
    Locked,       // another program holds the file; it passes
    Opening,      // the file is being checked and brought up to date; it passes
    DiskFull,     // or so nearly that a write failed
    NoPermission, // the file or its folder may not be read or written
    Damaged,      // the file is not a sound database of ours
    Newer,        // made by a newer version of the game
    NotAFile,     // a folder, a device or another odd file in its place
    NoFolder,     // its folder cannot be made
    Other,        // reading or writing failed otherwise
};

// The cause of SQLite's error on the file.
Fault faultOf(const QSqlError &error, const QString &file);

// The cause as a sentence in Finnish that names the file.
QString faultText(Fault fault, const QString &file);

// Whether the fault may pass while the game runs (a lock ends, room is
// made on the disk), so that the same step is worth trying again later.
bool passes(Fault fault);

} // namespace history

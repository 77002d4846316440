// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

namespace history::schema {

// The history's schema, version by version: the steps that bring a file's
// schema forward, the index of the games the rules allow, and the check
// that a file's tables are the ones its version made.

// The schema version that this program writes.
inline constexpr int Version = 9;

// Told how far the steps have come, in percent; false stops them.
using Progress = std::function<bool(int percent)>;

// Whether the file's tables are the ones its version made: the games table
// with the columns of that version exactly, and from the version that made
// it a practice table with at least our columns, in any order, or none (it
// is made again). False with the error when the tables could not be read.
bool tablesAreOurs(const QSqlDatabase &db, int version, QSqlError &error);

// Takes the schema from the version given to the newest, with the caller's
// transaction open; a practice table found missing at the newest is made
// again. False when a step failed.
bool stepForward(const QSqlDatabase &db, int from, const Progress &progress);

// Whether the file holds the practice table.
bool hasPracticeTable(const QSqlDatabase &db);

} // namespace history::schema

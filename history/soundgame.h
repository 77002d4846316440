// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace history {

// The condition, in SQL over the games table, that holds exactly for a row
// that is a game the rules allow. The file may have been written by
// anything, and SQLite keeps whatever it is given in any column, so the
// statistics read only such rows: every figure a whole number where one is
// stored, each category's points possible by its rule, the bonus given
// exactly when the upper sum reaches it, the total their sum, and the
// analysis, when there is one, within what a game's decisions can give away.
// The database works the condition out as it reads, so that the statistics
// of many games stay quick.
QString soundGame();

// The rows but those of the ids given, as an SQL condition: every row when
// none is given.
QString noneOf(const std::vector<qint64> &ids);

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dice.h"
#include "sheetrows.h"

#include <array>
#include <string>

namespace game {

enum class TextColour { Black, Red, Green, Blue };

// The score column of the sheet, as text: an empty category has not been
// recorded, "0" is a recorded score of nothing. The sums are kept in their
// own rows and recomputed from the categories.
class ScoreSheet {
public:
    static constexpr int BonusThreshold = 63;
    static constexpr int BonusScore = 50;
    // The most that one category scores: a Yatzy.
    static constexpr int MostInOneCategory = 50;
    // The highest total the sheet allows: every category scored with its
    // best throw, and the bonus.
    static int highestTotal();
    // The most that a category's row scores: its best throw.
    static int highestIn(int row);
    // Whether some throw scores these points in the category's row.
    static bool canScore(int row, int points);

    ScoreSheet();

    const std::string &score(int row) const;
    // The points a row holds; none while it is empty.
    int value(int row) const;
    bool isRecorded(int row) const { return !score(row).empty(); }
    // A throw can be recorded in an empty category only.
    bool canRecord(int row) const { return isCategory(row) && !isRecorded(row); }
    // Scores the throw by the row's rule, writes the score into the row and
    // the sums below it, and returns the score.
    int record(int row, const Faces &faces);

    // Empties every category and writes "0" into the computed rows.
    void clearScores();
    // True once every category holds a score (PeliValmis).
    bool isComplete() const;
    bool bonusReached() const { return value(Row::Bonus) == BonusScore; }
    // The grand total (Pisteet), as its row shows it.
    int total() const { return value(Row::Total); }

    // The colour of a cell's text: column 0 holds the labels, column 1 the
    // scores.
    TextColour textColour(int column, int row) const;

private:
    void updateSums();
    int sumOfRows(int first, int last) const;
    void write(int row, int number);

    std::array<std::string, RowCount> scores_;
};

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoresheet.h"

#include "cellnumber.h"

#include <algorithm>
#include <array>
#include <functional>

namespace game {

namespace {

// Every throw of five dice once, with its faces in rising order: a rule
// scores the faces whatever order the dice show them in.
void forEachThrow(const std::function<void(const Faces &)> &visit, Faces &faces, int die = 1, int lowest = LowestFace)
{
    // Past the last die, all five faces are set and the throw is complete.
    if (die > DiceCount) {
        visit(faces);
        return;
    }
    for (int face = lowest; face <= HighestFace; ++face) {
        faces[die] = face;
        // The next die starts at this face, not at 1, which keeps the faces rising: 252 throws to
        // visit instead of 7776.
        forEachThrow(visit, faces, die + 1, face);
    }
}

// Tries the rule on every throw, so it must not be null. For scoreFullHouse the result is 28, from
// 5 5 6 6 6.
int bestScore(ScoreRule rule)
{
    int best = 0;
    Faces faces;
    forEachThrow([&](const Faces &thrown) { best = std::max(best, rule(thrown)); }, faces);
    return best;
}

} // namespace

int ScoreSheet::highestTotal()
{
    // Worked out on the first call and kept, since the rules do not change while the program runs.
    static const int highest = [] {
        int total = BonusScore;
        for (int category = 0; category < CategoryCount; ++category)
            total += highestIn(rowOf(category));
        return total;
    }();
    return highest;
}

int ScoreSheet::highestIn(int row)
{
    // Computed rows have no rule and stay 0 here; a row outside the sheet throws
    // std::out_of_range.
    static const std::array<int, RowCount> highest = [] {
        std::array<int, RowCount> best{};
        for (int category = 0; category < CategoryCount; ++category)
            best.at(static_cast<std::size_t>(rowOf(category))) = bestScore(sheetRow(rowOf(category)).score);
        return best;
    }();
    return highest.at(static_cast<std::size_t>(row));
}

bool ScoreSheet::canScore(int row, int points)
{
    // One flag for each row and each score from 0 to 50. A pair rule sets 0, 2, 4 and so on up to
    // 12, so 7 stays false. A rule that scored above MostInOneCategory would throw here.
    static const std::array<std::array<bool, MostInOneCategory + 1>, RowCount> possible = [] {
        std::array<std::array<bool, MostInOneCategory + 1>, RowCount> scores{};
        for (std::size_t at = 0; at < sheetRows.size(); ++at) {
            if (const ScoreRule rule = sheetRows[at].score) {
                Faces faces;
                forEachThrow([&](const Faces &thrown) { scores[at].at(static_cast<std::size_t>(rule(thrown))) = true; }, faces);
            }
        }
        return scores;
    }();
    // The range of the points is tested before the lookup, so -1 or 51 gives false and not an
    // exception.
    return isCategory(row) && points >= 0 && points <= MostInOneCategory && possible.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(points));
}

ScoreSheet::ScoreSheet()
{
    clearScores();
}

const std::string &ScoreSheet::score(int row) const
{
    return scores_.at(static_cast<std::size_t>(row));
}

int ScoreSheet::record(int row, const Faces &faces)
{
    // The row must be a category, as computed rows have no rule to call. A score already there
    // would be overwritten; canRecord is the test for that.
    const int points = sheetRow(row).score(faces);
    write(row, points);
    updateSums();
    return points;
}

void ScoreSheet::clearScores()
{
    for (auto &score : scores_)
        score.clear();
    // These rows are never left empty, which isComplete relies on.
    for (int row : {Row::UpperSum, Row::Bonus, Row::Total})
        write(row, 0);
}

bool ScoreSheet::isComplete() const
{
    // Passes over the upper sum and the bonus too; they always hold text, so only an empty
    // category can give false.
    for (int row = 0; row < Row::Total; ++row) {
        if (!isRecorded(row))
            return false;
    }
    return true;
}

void ScoreSheet::updateSums()
{
    // The order matters: the bonus needs the new upper sum, and the total adds up the rows from
    // the upper sum down, both of these included. An upper sum of 63 and 100 points below give 63
    // + 50 + 100 = 213.
    const int upperSum = sumOfRows(0, Row::UpperSum - 1);
    write(Row::UpperSum, upperSum);
    write(Row::Bonus, upperSum >= BonusThreshold ? BonusScore : 0);
    write(Row::Total, sumOfRows(Row::UpperSum, Row::Total - 1));
}

TextColour ScoreSheet::textColour(int column, int row) const
{
    // An upper score is red while fewer than three dice of its face were
    // recorded; the six thresholds add up to the bonus threshold of 63.
    if (column == 1 && row < Row::UpperSum)
        return value(row) < 3 * upperFace(row) ? TextColour::Red : TextColour::Black;
    // From here on the column is not looked at, so a label gets the same colour as its score.
    if (row == Row::UpperSum || row == Row::Total)
        return TextColour::Blue;
    if (row == Row::Bonus)
        return value(Row::Bonus) >= BonusScore ? TextColour::Green : TextColour::Red;
    return TextColour::Black;
}

int ScoreSheet::sumOfRows(int first, int last) const
{
    int sum = 0;
    for (int row = first; row <= last; ++row)
        sum += value(row);
    return sum;
}

int ScoreSheet::value(int row) const
{
    // An empty cell counts 0, so the sums work on a sheet that is only partly filled.
    return cellValue(score(row));
}

void ScoreSheet::write(int row, int number)
{
    scores_.at(static_cast<std::size_t>(row)) = cellText(number);
}

} // namespace game

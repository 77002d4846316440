/*
 * Walks a game record move by move and prices the player's decisions with the solver. A throw that
 * follows another in the same turn yields a hold decision, judged on the faces shown before it; a
 * recording yields a record decision. The running position is updated only after the decision has
 * been taken from it, so the solver is asked about the state the player faced. Each total is the
 * points recorded so far plus the solver's value, and the first of the solver's choices supplies
 * the total to compare with.
 */
#include "analysis.h"

#include "keepspace.h"
#include "sheetrows.h"

#include <stdexcept>

namespace game {

namespace {

// Where the game stands between decisions, as the solver sees it.
struct Position {
    // One bit per category, numbered as the solver numbers them and not by sheet row.
    Solver::Filled filled = 0;
    int upper = 0;
    int recordedPoints = 0; // the categories' points, the bonus left out
    int throwsMade = 0;
    Faces faces;
};

// Searches Solver::rowOf for the category that maps to the row. A row that no category maps to
// throws.
int categoryOf(int row)
{
    for (int category = 0; category < Solver::CategoryCount; ++category) {
        if (Solver::rowOf(category) == row)
            return category;
    }
    throw std::invalid_argument("A recording in a row that is no category.");
}

// The result is indexed by face, so the dice's order is lost: holding 2, 5 and 2 gives two at
// index 2 and one at index 5. That makes it comparable with a choice's keep.
KeepSpace::Counts heldFaces(const Faces &faces, const PerDie<bool> &held)
{
    KeepSpace::Counts counts{};
    for (int die = 1; die <= DiceCount; ++die) {
        if (held[die])
            ++counts.at(static_cast<std::size_t>(faces[die]));
    }
    return counts;
}

bool holdsAll(const PerDie<bool> &held)
{
    for (int die = 1; die <= DiceCount; ++die) {
        if (!held[die])
            return false;
    }
    return true;
}

Decision hold(const Solver &solver, const Position &at, const PerDie<bool> &held)
{
    const auto choices = solver.choices(at.filled, at.upper, at.throwsMade, at.faces);
    // The row is -1 because a hold fills none. The chosen total starts at 0.0 and is set below.
    Decision decision{Decision::Kind::Hold, at.throwsMade, at.faces, held, -1, 0.0, at.recordedPoints + choices.front().value};
    if (holdsAll(held)) {
        // Nothing is thrown: the same dice are to be decided on after the
        // next throw.
        decision.chosenTotal = at.recordedPoints + solver.choices(at.filled, at.upper, at.throwsMade + 1, at.faces).front().value;
        return decision;
    }
    const KeepSpace::Counts keep = heldFaces(at.faces, held);
    for (const Solver::Choice &choice : choices) {
        // Choices that are recordings carry no keep and so match no set of held dice.
        if (choice.keep == keep)
            decision.chosenTotal = at.recordedPoints + choice.value;
    }
    return decision;
}

Decision recording(const Solver &solver, const Position &at, int row)
{
    const auto choices = solver.choices(at.filled, at.upper, at.throwsMade, at.faces);
    for (const Solver::Choice &choice : choices) {
        if (!choice.keep && choice.row == row)
            return {Decision::Kind::Record, at.throwsMade, at.faces, {}, row, at.recordedPoints + choice.value, at.recordedPoints + choices.front().value};
    }
    throw std::invalid_argument("A recording in a filled row.");
}

} // namespace

std::vector<Decision> analyse(const Solver &solver, const GameRecord &record)
{
    std::vector<Decision> decisions;
    Position at;
    for (const Move &move : record) {
        if (const auto *thrown = std::get_if<RecordedThrow>(&move)) {
            // The first throw of a turn follows no decision, since there were no dice to hold.
            if (at.throwsMade > 0)
                decisions.push_back(hold(solver, at, thrown->held));
            ++at.throwsMade;
            at.faces = thrown->faces;
            continue;
        }
        const auto &score = std::get<RecordedScore>(move);
        // This must come before the updates below: the choices are looked up with the row still
        // unfilled and its points not yet counted.
        decisions.push_back(recording(solver, at, score.row));
        const int category = categoryOf(score.row);
        // Category 3 sets the bit with value 8.
        at.filled = static_cast<Solver::Filled>(at.filled | (1u << category));
        if (isUpper(score.row))
            at.upper += score.points;
        at.recordedPoints += score.points;
        at.throwsMade = 0;
    }
    return decisions;
}

} // namespace game

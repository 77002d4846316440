// SPDX-License-Identifier: GPL-3.0-or-later

#include "typicalplayer.h"

#include "game/facesource.h"
#include "game/recordtext.h"
#include "solver/advice.h"
#include "solver/position.h"

#include <algorithm>

namespace practice {

namespace {

// The dice take their faces from the player's own generator, by its raw
// numbers, which the language fixes for every build.
class SeededFaces final : public game::FaceSource {
public:
    // Keeps a reference, so the player must outlive the faces.
    explicit SeededFaces(TypicalPlayer &player) : player_(player) {}
    // below() counts from 0, so a draw of 0 gives LowestFace.
    int nextFace() override { return game::LowestFace + player_.below(game::HighestFace); }

private:
    TypicalPlayer &player_;
};

constexpr int WaywardOneIn = 4;
constexpr std::size_t WaywardChoices = 5;

Answer answerOf(const optimal::Solver::Choice &choice, const game::Game &game)
{
    // A choice names the dice to keep by value; diceToHold() finds which dice on the table those
    // are, given the ones held already.
    if (choice.keep)
        return Answer::hold(optimal::diceToHold(game.faces(), *choice.keep, game.heldDice()));
    return Answer::record(choice.row);
}

bool matters(const std::vector<optimal::Option> &ranked)
{
    // The options must come best first. Totals of 200.0 and 199.6 differ by 0.4 and matter; 200.0
    // and 199.8 do not. A single option is no choice.
    return ranked.size() > 1 && ranked[0].total - ranked[1].total >= TypicalPlayer::MattersFrom;
}

} // namespace

TypicalPlayer::TypicalPlayer(std::uint32_t seed) : generator_(seed) {}

int TypicalPlayer::below(int count)
{
    // The count must be above zero, as it is the divisor.
    return static_cast<int>(generator_() % static_cast<std::uint32_t>(count));
}

std::size_t TypicalPlayer::choose(std::size_t options)
{
    // With a single option the generator is not drawn from, as || stops early.
    if (options == 1 || below(WaywardOneIn) != 0)
        return 0;
    // With three options, min(5, 2) is 2, so index 1 or 2 comes out; the best, index 0, is left
    // out.
    return 1 + static_cast<std::size_t>(below(static_cast<int>(std::min(WaywardChoices, options - 1))));
}

std::vector<PracticePosition> TypicalPlayer::playGame(const optimal::Solver &solver)
{
    std::vector<PracticePosition> positions;
    SeededFaces faces(*this);
    game::Game game;
    while (!game.isOver()) {
        game.throwDice(faces);
        for (;;) {
            const std::vector<optimal::Option> ranked = optimal::options(solver, optimal::Position::after(game.record()));
            // Noted before the player chooses, so the best answer is kept even when the player
            // strays from it.
            if (matters(ranked))
                positions.push_back({game::recordText(game.record()), Source::TypicalPlayer, std::nullopt, 0.0, answerOf(ranked.front().choice, game)});
            const optimal::Solver::Choice &chosen = ranked[choose(ranked.size())].choice;
            if (!chosen.keep) {
                game.recordIn(chosen.row);
                break;
            }
            // The dice must be held before the throw, or it would not follow the choice.
            optimal::holdKeep(game, *chosen.keep);
            game.throwDice(faces);
        }
    }
    return positions;
}

} // namespace practice

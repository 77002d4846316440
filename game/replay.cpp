// SPDX-License-Identifier: GPL-3.0-or-later

#include "replay.h"

#include <deque>
#include <stdexcept>

namespace game {

namespace {

// The faces of a recorded throw, for its free dice in order.
class RecordedFaces final : public FaceSource {
public:
    // Queues the faces of the free dice only, from the left, because the throw asks for one face
    // per free die. With dice 1 and 3 held, the queue holds the faces of dice 2, 4 and 5.
    explicit RecordedFaces(const RecordedThrow &thrown)
    {
        for (int die = 1; die <= DiceCount; ++die) {
            if (!thrown.held[die])
                faces_.push_back(thrown.faces[die]);
        }
    }

    int nextFace() override
    {
        if (faces_.empty())
            throw std::invalid_argument("A recorded throw rolls more dice than it recorded.");
        const int face = faces_.front();
        faces_.pop_front();
        return face;
    }

private:
    std::deque<int> faces_;
};

void holdAsRecorded(Game &game, const RecordedThrow &thrown)
{
    for (int die = 1; die <= DiceCount; ++die) {
        // isFree and held are opposites, so equal values mean that the die is in the wrong state
        // and needs one toggle.
        if (game.isFree(die) == thrown.held[die] && !game.toggle(die))
            throw std::invalid_argument("A recorded throw holds dice before the turn's first throw.");
    }
}

void replayThrow(Game &game, const RecordedThrow &thrown)
{
    holdAsRecorded(game, thrown);
    RecordedFaces faces(thrown);
    // Held dice take no face from the queue, so a record that changes a held die's face shows up
    // only in this comparison, made after the throw.
    if (game.throwDice(faces) == Game::Throw::Refused || game.faces() != thrown.faces)
        throw std::invalid_argument("A recorded throw cannot be made again.");
}

void replayScore(Game &game, const RecordedScore &score)
{
    // recordIn runs first: the cell is read only once the score is in it.
    if (!game.recordIn(score.row).recorded || game.sheet().score(score.row) != std::to_string(score.points))
        throw std::invalid_argument("A recorded score cannot be made again.");
}

} // namespace

Game replay(const GameRecord &record)
{
    Game game;
    for (const Move &move : record) {
        // Must come before the move: a throw on a complete sheet would begin a new game, and
        // replayThrow would accept it.
        if (game.isOver())
            throw std::invalid_argument("A record goes on past its game's end.");
        if (const auto *thrown = std::get_if<RecordedThrow>(&move))
            replayThrow(game, *thrown);
        else
            replayScore(game, std::get<RecordedScore>(move));
    }
    return game;
}

} // namespace game

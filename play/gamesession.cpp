// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesession.h"

#include "game/randomfaces.h"

// Moves go to the engine first, and a signal follows only when the engine accepted them, so
// listeners find the new state in place. The session itself keeps the refusal of advice, which
// lasts one game, the live advice switch, which outlasts games, and the cached analysis.
GameSession::GameSession(QObject *parent)
    : QObject(parent), faces_(std::make_unique<game::RandomFaces>(game::millisecondsSinceMidnightUtc()))
{
}

GameSession::~GameSession() = default;

void GameSession::useFaceSource(std::unique_ptr<game::FaceSource> faces)
{
    faces_ = std::move(faces);
}

void GameSession::throwDice()
{
    const game::Game::Throw thrown = game_.throwDice(*faces_);
    if (thrown == game::Game::Throw::Refused)
        return;
    // A throw after a complete game starts the next one without startNew, so the refusal is
    // cleared here too.
    if (thrown == game::Game::Throw::ThrownNewGame)
        adviceDeclined_ = false;
    emit this->thrown(thrown == game::Game::Throw::ThrownNewGame);
}

void GameSession::toggle(int die)
{
    if (game_.toggle(die))
        emit toggled(die);
}

void GameSession::recordIn(int row)
{
    const game::Game::Recording recording = game_.recordIn(row);
    if (!recording.recorded)
        return;
    emit recorded(recording);
    if (recording.gameOver)
        emit finished();
}

void GameSession::startNew()
{
    game_.startNew();
    adviceDeclined_ = false;
    emit newGameStarted();
}

void GameSession::setLiveAdvice(bool on)
{
    if (on == liveAdvice_)
        return;
    liveAdvice_ = on;
    emit liveAdviceChanged(on);
}

void GameSession::markAssisted()
{
    game_.markAssisted();
}

// A toggle leaves the record as it was, so only a throw or a recording is
// analysed again.
const std::vector<optimal::Decision> &GameSession::analysis(const optimal::Solver &solver)
{
    // The flag covers the first call, when the empty cached record could equal that of a game not
    // yet begun.
    if (!analysed_ || analysedRecord_ != game_.record()) {
        analysis_ = optimal::analyse(solver, game_.record());
        analysedRecord_ = game_.record();
        analysed_ = true;
    }
    return analysis_;
}

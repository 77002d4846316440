// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

namespace play {

Program::Program(QObject *parent)
    : QObject(parent), table_(optimal::SolverTable::defaultFile()), recorder_(table_, history::GameHistory::defaultFile()), practice_(recorder_, table_), target_(settings_, list_)
{
    connect(&session_, &GameSession::finished, this, &Program::finishGame);
    session_.setLiveAdvice(settings_.liveAdvice());
    connect(&session_, &GameSession::liveAdviceChanged, this, [this](bool on) { settings_.setLiveAdvice(on); });
}

Program::~Program() = default;

// Stored before it is offered to the list, so that whatever happens next
// the game is kept.
void Program::finishGame()
{
    const optimal::Solver *solver = table_.solver();
    recorder_.store(game(), solver ? &session_.analysis(*solver) : nullptr);
    const int total = game().total();
    if (game().isAssisted() && list_.offers(total, false))
        emit notOffered(total, list_.placeFor(total).value_or(0));
    emit gameEnded();
}

} // namespace play

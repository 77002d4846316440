// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "game/replay.h"
#include "solver/analysis.h"

namespace play {

// The constructor joins the game, the settings, the history and the panels: saved choices are
// loaded first, and later changes are written back. When a game finishes it is stored and then
// announced; a past game is read from the history, analysed and shown in its panel.
Program::Program(QObject *parent)
    : QObject(parent), table_(optimal::SolverTable::defaultFile()), recorder_(table_, history::GameHistory::defaultFile()), practice_(recorder_, table_), target_(settings_, list_),
      adviceRule_(session_, table_, target_, panels_)
{
    connect(&session_, &GameSession::finished, this, &Program::finishGame);
    session_.setLiveAdvice(settings_.liveAdvice());
    connect(&session_, &GameSession::liveAdviceChanged, this, [this](bool on) { settings_.setLiveAdvice(on); });
    // Restored before the connection below is made, so that loading the state does not write it
    // back.
    panels_.restore(settings_.column().state);
    connect(&panels_, &Panels::changed, this, [this] {
        Settings::Column column = settings_.column();
        column.state = panels_.state();
        settings_.setColumn(column);
    });
}

Program::~Program() = default;

// Stored before it is offered to the list, so that whatever happens next
// the game is kept.
void Program::finishGame()
{
    const optimal::Solver *solver = table_.solver();
    // Without a solver the game is stored all the same, with a null analysis.
    recorder_.store(game(), solver ? &session_.analysis(*solver) : nullptr);
    const int total = game().total();
    if (game().isAssisted() && list_.offers(total, false))
        emit notOffered(total, list_.placeFor(total).value_or(0));
    emit gameEnded();
}

void Program::openPastGame(qint64 number, const QString &ended)
{
    const optimal::Solver *solver = table_.solver();
    if (!solver)
        return;
    const std::optional<history::StoredGame> stored = recorder_.history().game(number);
    if (!stored) {
        emit pastGameUnreadable();
        return;
    }
    // Set before the signal and the panel change, so that listeners to either find the new game.
    pastGame_ = PastGame{game::replay(stored->record), optimal::analyse(*solver, stored->record), number, ended};
    emit pastGameOpened();
    panels_.show(Panel::PastGame);
}

} // namespace play

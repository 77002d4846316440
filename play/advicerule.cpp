// SPDX-License-Identifier: GPL-3.0-or-later

#include "advicerule.h"

namespace play {

namespace {

// Whether live advice would rank the choices now: after a throw of a game
// still being played.
bool ranksChoices(const game::Game &game)
{
    return !game.isOver() && game.throwsMade() > 0;
}

} // namespace

AdviceRule::AdviceRule(const GameSession &session, const optimal::SolverTable &table, const TargetAdvice &target, const Panels &panels)
    : session_(session), table_(table), target_(target), panels_(panels)
{
}

AdviceRule::Now AdviceRule::now() const
{
    const game::Game &game = session_.game();
    if (!table_.solver())
        return Now::TableNotReady;
    if (!wanted())
        return Now::NotWanted;
    if (!ranksChoices(game))
        return Now::Free;
    if (game.isAssisted())
        return Now::Shown;
    if (session_.adviceDeclined())
        return Now::Declined;
    return advisorInView() ? Now::ToAsk : Now::WaitsForView;
}

} // namespace play

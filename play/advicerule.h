// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamesession.h"
#include "panels.h"
#include "solver/solvertable.h"
#include "targetadvice.h"

namespace play {

// Whether advice may show for the position where the game stands, and when
// the player is asked for it. Advice (the ranked choices of live advice, or
// the target's chance) is asked for once the player wants it; a game in
// which it ranked the choices after a throw is assisted, and is not offered
// to the best-results list. Before the first such advice in a game the
// player is asked, once, while the advisor's panel is in view; a no shows
// no advice in that game. Out of view, the advisor shows no advice and asks
// nothing.
class AdviceRule {
public:
    enum class Now {
        TableNotReady, // the solver's table is still being worked out
        NotWanted,     // neither live advice nor the target is on
        Free,          // no choices to rank: before a throw, or after the game
        Shown,         // the game is assisted: advice shows
        Declined,      // the player said no for this game
        ToAsk,         // the player is to be asked, now
        WaitsForView,  // the player is asked once the advisor is in view
    };

    AdviceRule(const GameSession &session, const optimal::SolverTable &table, const TargetAdvice &target, const Panels &panels);

    // Live advice, the target's chance or both.
    bool wanted() const { return session_.liveAdvice() || target_.on(); }
    bool advisorInView() const { return panels_.shows(Panel::Advisor); }
    Now now() const;

private:
    const GameSession &session_;
    const optimal::SolverTable &table_;
    const TargetAdvice &target_;
    const Panels &panels_;
};

} // namespace play

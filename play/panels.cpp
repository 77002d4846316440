// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

namespace play {

// Each change builds a whole state and passes it to become, which emits changed only when
// something differs. Opening, turning and closing keep the detached flag, and closing keeps the
// panel last shown.
Panels::Panels(QObject *parent) : QObject(parent) {}

void Panels::ask(Panel panel)
{
    if (state_.open && keyPanelOf(state_.shown) == panel)
        close();
    else
        show(panel);
}

void Panels::show(Panel panel)
{
    become({true, panel, state_.detached});
}

void Panels::close()
{
    become({false, state_.shown, state_.detached});
}

void Panels::setDetached(bool detached)
{
    become({state_.open, state_.shown, detached});
}

void Panels::restore(State state)
{
    state.shown = keyPanelOf(state.shown);
    become(state);
}

void Panels::become(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit changed();
}

} // namespace play

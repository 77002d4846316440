// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace play {

// The panels that the column beside the game shows, one at a time: the
// advisor (F2), the statistics (F3), the practice (F4), and a past game's
// analysis, which the statistics open and which belongs to them.
enum class Panel { Advisor, Statistics, Practice, PastGame };

// The panel whose key a panel answers to: a past game's analysis is a page
// of the statistics.
constexpr Panel keyPanelOf(Panel panel)
{
    return panel == Panel::PastGame ? Panel::Statistics : panel;
}

} // namespace play

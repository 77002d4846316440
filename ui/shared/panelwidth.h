// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The panels beside the game: the advisor, the statistics, the practice and
// a past game's analysis.
namespace panelwidth {

// The least width of every panel: each lays its figures out to be read
// whole down to it.
inline constexpr int Least = 320;

} // namespace panelwidth

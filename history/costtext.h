// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/analysis.h"

#include <QString>

#include <optional>

namespace history {

// A game's points given away by category as text, as the CSV export writes
// them and as the history kept them before it stored them as numbers: the
// categories in the sheet's order, separated by spaces, each as what the
// first hold, the second hold and the recording gave away, separated by
// slashes, with a decimal point: "0.0000/1.2500/0.0000 0.0000/...".
QString costsText(const optimal::CostsByCategory &costs);
// The costs from their text; none unless it is such a text of costs.
std::optional<optimal::CostsByCategory> costsFromText(const QString &text);

} // namespace history

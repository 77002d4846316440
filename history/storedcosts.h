// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/analysis.h"

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace history {

// A game's points given away by category as the history stores them: one
// blob of numbers, the categories in the sheet's order and each as what the
// first hold, the second hold and the recording gave away, every number an
// IEEE 754 double in little-endian order. The statistics read every game's,
// so they are stored as numbers to be read as they are, never parsed.
QByteArray storedCosts(const optimal::CostsByCategory &costs);
// The costs from a stored value; none unless it is such a blob of costs.
std::optional<optimal::CostsByCategory> costsFromStored(const QVariant &value);
// Whether every one is a cost: what the best choice would have given more
// than the one made, never below nothing, never above what a game scores.
bool areCosts(const optimal::CostsByCategory &costs);

} // namespace history

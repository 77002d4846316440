// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedcosts.h"

#include "game/scoresheet.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace history {

namespace {

// Turns the points given away by category into a blob of fixed size and back. Writing goes through
// put() and reading through take(), each moving its pointer on by one double, so both sides must
// walk the fields in the same order. Reading checks the type, the length and then each number
// before it returns anything.
constexpr qsizetype CostsPerCategory = 3;
constexpr qsizetype StoredSize = game::CategoryCount * CostsPerCategory * static_cast<qsizetype>(sizeof(double));

// Two expected totals worked out along different paths may differ in their
// last bits, so that a choice as good as the best may show a cost a little
// below nothing.
constexpr double Rounding = 1e-9;

bool isCost(double cost)
{
    // The finite test also turns away NaN and the infinities, which eight arbitrary bytes can
    // spell.
    return std::isfinite(cost) && cost >= -Rounding && cost <= game::ScoreSheet::highestTotal();
}

void put(char *&at, double cost)
{
    qToLittleEndian(cost, at);
    at += sizeof(double);
}

double take(const char *&at)
{
    const double cost = qFromLittleEndian<double>(at);
    at += sizeof(double);
    return cost;
}

} // namespace

QByteArray storedCosts(const optimal::CostsByCategory &costs)
{
    // Left unfilled, as the loop writes every byte: three doubles of 8 bytes, 24 for each
    // category.
    QByteArray stored(StoredSize, Qt::Uninitialized);
    char *at = stored.data();
    for (const optimal::TurnCosts &turn : costs) {
        put(at, turn.firstHold);
        put(at, turn.secondHold);
        put(at, turn.recording);
    }
    return stored;
}

std::optional<optimal::CostsByCategory> costsFromStored(const QVariant &value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QByteArray stored = value.toByteArray();
    // take() checks no bounds, so the length must be exact before the first number is read.
    if (stored.size() != StoredSize)
        return std::nullopt;
    optimal::CostsByCategory costs{};
    const char *at = stored.constData();
    for (optimal::TurnCosts &turn : costs) {
        turn.firstHold = take(at);
        turn.secondHold = take(at);
        turn.recording = take(at);
    }
    // A blob of the right length can still hold numbers that are no costs.
    if (!areCosts(costs))
        return std::nullopt;
    return costs;
}

bool areCosts(const optimal::CostsByCategory &costs)
{
    return std::ranges::all_of(costs, [](const optimal::TurnCosts &turn) {
        return isCost(turn.firstHold) && isCost(turn.secondHold) && isCost(turn.recording);
    });
}

} // namespace history

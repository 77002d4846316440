// SPDX-License-Identifier: GPL-3.0-or-later

#include "costtext.h"

#include "storedcosts.h"

#include <QStringList>

namespace history {

namespace {

// Costs are rounded to this many decimals, so one read back from its text can differ from the
// original by up to 0.00005.
constexpr int Decimals = 4;

std::optional<double> costFrom(const QString &text)
{
    bool ok = false;
    const double cost = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return cost;
}

} // namespace

QString costsText(const optimal::CostsByCategory &costs)
{
    QStringList categories;
    for (const optimal::TurnCosts &turn : costs) {
        categories << QStringLiteral("%1/%2/%3")
                          .arg(turn.firstHold, 0, 'f', Decimals)
                          .arg(turn.secondHold, 0, 'f', Decimals)
                          .arg(turn.recording, 0, 'f', Decimals);
    }
    return categories.join(QLatin1Char(' '));
}

std::optional<optimal::CostsByCategory> costsFromText(const QString &text)
{
    const QStringList categories = text.split(QLatin1Char(' '));
    // split keeps empty parts, so a doubled or trailing space makes the count wrong and the whole
    // text is refused.
    if (categories.size() != game::CategoryCount)
        return std::nullopt;
    optimal::CostsByCategory costs{};
    for (std::size_t category = 0; category < costs.size(); ++category) {
        const QStringList parts = categories.at(static_cast<qsizetype>(category)).split(QLatin1Char('/'));
        if (parts.size() != 3)
            return std::nullopt;
        const std::optional<double> first = costFrom(parts.at(0));
        const std::optional<double> second = costFrom(parts.at(1));
        const std::optional<double> recording = costFrom(parts.at(2));
        if (!first || !second || !recording)
            return std::nullopt;
        // The same order as costsText writes: first hold, second hold, recording.
        costs[category] = {*first, *second, *recording};
    }
    // Text can be well formed and still hold numbers that are not costs, so areCosts decides last.
    if (!areCosts(costs))
        return std::nullopt;
    return costs;
}

} // namespace history

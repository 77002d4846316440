// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetalong.h"

#include "aimwords.h"
#include "solver/position.h"

const optimal::TargetTable *TargetAlong::table() const
{
    return target_.on() ? target_.table() : nullptr;
}

// The game's turns from the start up to the first whose state is known: the
// later ones are known too.
TargetAlong::Key TargetAlong::keyOf(const game::GameRecord &record) const
{
    int unknownTurns = 0;
    optimal::Position at;
    const optimal::TargetChances &chances = table()->chances();
    for (const game::Move &move : record) {
        if (at.throwsMade == 0 && !chances.known(at.filled, at.upper))
            ++unknownTurns;
        at.apply(move);
    }
    return {record, target_.total(), unknownTurns};
}

const AnalysisView::TargetAlongGame *TargetAlong::of(const game::GameRecord &record)
{
    if (!table()) {
        key_.reset();
        return nullptr;
    }
    Key now = keyOf(record);
    if (key_ != now) {
        along_.analysis = optimal::analyseTarget(table()->chances(), now.record, now.total);
        key_ = std::move(now);
    }
    // The list may have changed its words, not the total.
    along_.aim = aimWords(target_);
    return &along_;
}

bool TargetAlong::changed(const game::GameRecord &record) const
{
    if (!table())
        return key_.has_value();
    return key_ != keyOf(record);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetadvice.h"

#include <new>

namespace play {

// Holds whether the target's chance is told and the aim, both read from the settings once here and
// written back at each change by the setters. follow() makes the table when first needed and asks
// it for a position; the table's signals come back as advanced(). chanceAt() and choicesAt()
// answer only for what knows() accepts. The settings and the list are held by reference and must
// outlive this object.
TargetAdvice::TargetAdvice(Settings &settings, const results::ListSession &list, QObject *parent)
    : QObject(parent), settings_(settings), list_(list), on_(settings.targetOn()), aim_(settings.aim())
{
}

TargetAdvice::~TargetAdvice() = default;

void TargetAdvice::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    // Turning the chance on clears the note, and the next follow() makes a new table.
    shortOfMemory_ = shortOfMemory_ && !on;
    settings_.setTargetOn(on);
    emit changed();
}

void TargetAdvice::setAim(const Aim &aim)
{
    if (aim == aim_)
        return;
    // The table stays as it is: the aim enters only through needAt(), at each question.
    aim_ = aim;
    settings_.setAim(aim);
    emit changed();
}

int TargetAdvice::total() const
{
    return targetTotal(aim_, list_.list());
}

void TargetAdvice::follow(const optimal::Position &at)
{
    if (!on_)
        return;
    try {
        if (!table_)
            makeTable();
    } catch (const std::bad_alloc &) {
        // No room even for the table to begin with.
        QMetaObject::invokeMethod(this, &TargetAdvice::giveUp, Qt::QueuedConnection);
        // giveUp() is queued, so changed() is not emitted while the caller is still inside
        // follow(). Without this return the request would go to a null table.
        return;
    }
    table_->request(at.filled, at.upper);
}

void TargetAdvice::makeTable()
{
    table_ = std::make_unique<optimal::TargetTable>();
    const auto tell = [this](int percent) {
        percent_ = percent;
        emit advanced();
    };
    connect(table_.get(), &optimal::TargetTable::progress, this, tell);
    connect(table_.get(), &optimal::TargetTable::positionReady, this, &TargetAdvice::advanced);
    connect(table_.get(), &optimal::TargetTable::ready, this, [tell] { tell(100); });
    // Let go once its signal has returned.
    connect(table_.get(), &optimal::TargetTable::failed, this, &TargetAdvice::giveUp, Qt::QueuedConnection);
}

// The table and the memory it took are let go; the settings keep the
// chance on, for the next run.
void TargetAdvice::giveUp()
{
    table_.reset();
    percent_ = 0;
    // Set directly, since setOn() would also write the choice to the settings.
    on_ = false;
    shortOfMemory_ = true;
    emit changed();
}

bool TargetAdvice::knows(const optimal::Position &at) const
{
    return on_ && table_ && table_->chances().known(at.filled, at.upper);
}

std::optional<double> TargetAdvice::chanceAt(const optimal::Position &at) const
{
    if (!knows(at))
        return std::nullopt;
    // The table is asked for the points still needed: with a target of 250 and 180 recorded, 70.
    return table_->chances().atTurnStart(at.filled, at.upper, needAt(at));
}

std::optional<std::vector<optimal::TargetChances::Choice>> TargetAdvice::choicesAt(const optimal::Position &at) const
{
    if (!knows(at))
        return std::nullopt;
    return table_->chances().choices(at.filled, at.upper, needAt(at), at.throwsMade, at.faces);
}

} // namespace play

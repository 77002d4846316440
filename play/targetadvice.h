// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aim.h"
#include "results/listsession.h"
#include "settings.h"
#include "solver/position.h"
#include "solver/targettable.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace play {

// The chance of the target, for the advisor: the player's aim and whether
// its chance is told, kept in the settings, and the target's total, which
// follows the list. The table of chances is made, and worked out in the
// background, only once the chance is to be told. Short of memory for the
// table, the game goes on without it: the table is let go and the chance is
// no longer told in this run, while the settings keep the player's choice
// for the next; turned on again, the chance is worked out anew.
class TargetAdvice : public QObject {
    Q_OBJECT

public:
    TargetAdvice(Settings &settings, const results::ListSession &list, QObject *parent = nullptr);
    ~TargetAdvice() override;

    bool on() const { return on_; }
    void setOn(bool on);
    // Whether the table was let go short of memory since the chance was
    // last turned on: the chance is then off.
    bool shortOfMemory() const { return shortOfMemory_; }
    const Aim &aim() const { return aim_; }
    void setAim(const Aim &aim);
    // The least final total that meets the aim, from the list as it stands.
    int total() const;
    const results::BestResults &list() const { return list_.list(); }

    // Asks for the chances from the position, while the chance is told.
    void follow(const optimal::Position &at);
    // The chances, once asked for; the table tells how far it has come.
    const optimal::TargetTable *table() const { return table_.get(); }
    // How far the whole table has come, 0 to 100.
    int percent() const { return percent_; }
    // Whether the table's states are being worked out now.
    bool working() const { return table_ && table_->working(); }
    // Whether the chance is told and the table knows the position.
    bool knows(const optimal::Position &at) const;
    // The chance of the target from the position at the start of its turn,
    // and after its throw every choice with its chance, the likeliest
    // first; none while the chance is not told or the position not known.
    std::optional<double> chanceAt(const optimal::Position &at) const;
    std::optional<std::vector<optimal::TargetChances::Choice>> choicesAt(const optimal::Position &at) const;

signals:
    // Turned on or off, or aimed elsewhere; or turned off short of memory.
    void changed();
    // The table worked out further: more positions may be known.
    void advanced();

private:
    void makeTable();
    void giveUp();

    Settings &settings_;
    const results::ListSession &list_;
    bool on_;
    bool shortOfMemory_ = false;
    Aim aim_;
    int needAt(const optimal::Position &at) const { return total() - at.recordedPoints; }
    std::unique_ptr<optimal::TargetTable> table_;
    int percent_ = 0;
};

} // namespace play

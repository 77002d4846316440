// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panel.h"

#include <QObject>

namespace play {

// The column of panels beside the game: whether it is open, the panel it
// shows, and whether it stands in a window of its own. The windows draw the
// column from this and turn the player's keys and clicks into its calls.
class Panels : public QObject {
    Q_OBJECT

public:
    struct State {
        bool open = false;
        Panel shown = Panel::Advisor;
        bool detached = false;
        friend bool operator==(const State &, const State &) = default;
    };

    explicit Panels(QObject *parent = nullptr);

    const State &state() const { return state_; }
    bool isOpen() const { return state_.open; }
    Panel shown() const { return state_.shown; }
    bool detached() const { return state_.detached; }
    // Whether the panel is in view: the column open and showing it.
    bool shows(Panel panel) const { return state_.open && state_.shown == panel; }

    // A panel's key: the column opens with the panel, or turns to it, or
    // closes when the panel is the one it shows (a past game's analysis
    // answers to the statistics' key).
    void ask(Panel panel);
    void show(Panel panel);
    void close();
    void setDetached(bool detached);
    // The state the last run ended with; a past game's analysis, which is
    // not kept, reopens as the statistics.
    void restore(State state);

signals:
    void changed();

private:
    void become(State state);

    State state_;
};

} // namespace play

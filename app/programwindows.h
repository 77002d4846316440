// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/column/panelcolumn.h"
#include "ui/window/tformyatzy.h"

#include <QObject>

#include <vector>

namespace play {
class Program;
}

// The program's window: the game's window, and beside its game the column of
// panels that F2, F3 and F4 ask for (the advisor, the statistics, the
// practice, and a past game's analysis from the statistics). Each panel is
// made the first time it is shown and wired to the program, never to
// another panel. The column shows what the program's panels say; at the
// game's close its size and its own window's frame are kept in the
// settings, and the next run opens it again as it was.
class ProgramWindows : public QObject {
    Q_OBJECT

public:
    explicit ProgramWindows(play::Program &program);
    ~ProgramWindows() override;

    TFormYatzy &game() { return game_; }
    PanelColumn &column() { return *column_; }
    // Shows the game's window in the middle of its screen, frame and all,
    // with the column as the last run left it.
    void showGame();

private:
    // The panels: each by its key, its title and the making of its widget.
    std::vector<PanelColumn::Page> pages();
    QWidget *makeAdvisor();
    QWidget *makeStatistics();
    QWidget *makePractice();
    QWidget *makePastGame();
    void showPanels();
    void showPastGame();
    void tellSettingsProblem();
    void keepAndClose();

    play::Program &program_;
    TFormYatzy game_;
    PanelColumn *column_;
};

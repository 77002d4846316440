// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/window/tformyatzy.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class AdvisorWindow;
class PracticeWindow;
class StatisticsWindow;
namespace play {
class Program;
}

// The program's windows: the game's window, and the side windows that it
// asks for with F2, F3 and F4 (the advisor, the statistics, the practice),
// each made the first time it is asked for and wired to the program, never
// to another window. Each side window opens where it was at the end of the
// last run, and those open then open again at the start; at the game's
// close their frames are kept in the settings and they close with it.
//
// A side window opens beside the game. Where the screen has no room for it
// there, the game moves to the screen's edge while side windows are open,
// and back to where it was once the last one closes, unless the player has
// moved it meanwhile.
class ProgramWindows : public QObject {
    Q_OBJECT

public:
    explicit ProgramWindows(play::Program &program);
    ~ProgramWindows() override;

    TFormYatzy &game() { return game_; }
    // Shows the game's window in the middle of its screen, frame and all.
    void showGame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AdvisorWindow &advisor();
    StatisticsWindow &statistics();
    PracticeWindow &practice();
    void toggle(QWidget &window, const QString &key);
    void putInPlace(QWidget &window, const QString &key);
    void reopen();
    void reopen(const QString &key, const std::function<QWidget &()> &make);
    void keepAndClose();
    std::vector<QWidget *> sideWindows() const;
    void gameMovedAside(const QPoint &from);
    void gameBackHome();

    play::Program &program_;
    TFormYatzy game_;
    // The side windows, children of the game's window once made.
    AdvisorWindow *advisor_ = nullptr;
    StatisticsWindow *statistics_ = nullptr;
    PracticeWindow *practice_ = nullptr;
    std::set<QString> placed_; // the side windows shown this run
    // Where the game was before it moved aside, and where it went.
    std::optional<QPoint> gameHome_;
    QPoint gameAside_;
};

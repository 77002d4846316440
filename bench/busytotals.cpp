// SPDX-License-Identifier: GPL-3.0-or-later
// The window while the optimal player's totals are played, on a machine
// whose every processor is busy with ordinary work:
//
//   longest-gap-ms   the longest time the game's window left a 5 ms timer
//                    waiting, from F2 (the solver's table read from its file,
//                    no totals yet) for the seconds given, while the window
//                    repaints itself every 20 ms
//   totals-ready     1 when the totals were played within that time
//
//   build-release/bench-busytotals [SECONDS]      10 by default
//
// The busy work is one process per processor, each at normal priority
// adding up numbers and allocating, started and ended by the benchmark
// (busyprocessors.h).

#include "busyprocessors.h"
#include "offscreengame.h"
#include "windowgap.h"

#include "solver/optimaltotals.h"
#include "play/program.h"
#include "app/programwindows.h"

#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    const OffscreenGame game(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    keepSolverTable(BusyProcessors::count());

    const BusyProcessors busy;
    play::Program program;
    ProgramWindows windows(program);
    TFormYatzy &form = windows.game();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the window was not shown\n");

    QTest::keyClick(&form, Qt::Key_F2);
    const WindowGap gap(form);
    QTest::qWait(seconds * 1000);

    const bool ready = program.solverTable().optimalTotals().totals() != nullptr;
    std::printf("longest-gap-ms %lld\ntotals-ready %d\n", gap.longestMs(), ready ? 1 : 0);
    return 0;
}

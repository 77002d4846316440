// SPDX-License-Identifier: GPL-3.0-or-later
// The window while the target's table is worked out, on a machine whose
// every processor is busy with ordinary work:
//
//   longest-gap-ms    the longest time the game's window left a 5 ms timer
//                     waiting, from the target's check box ticked in the
//                     advisor (F2; the solver's table and the optimal
//                     player's totals read from their files) for the
//                     seconds given, while the window repaints itself every
//                     20 ms and the player plays on (Player, below)
//   table-percent     how far the target's whole table had come by then, as
//                     the advisor tells it, 0 to 100
//   close-to-exit-ms  the game's window closed then: until the event loop
//                     has ended and the program, with the table's threads,
//                     is gone
//
//   build-release/bench-busytarget [SECONDS]      10 by default
//
// The busy work is one process per processor, each at normal priority
// adding up numbers, started and ended by the benchmark (busyprocessors.h);
// it goes on until the program is gone.

#include "busyprocessors.h"
#include "offscreengame.h"
#include "windowgap.h"

#include "app/programwindows.h"
#include "game/sheetrows.h"
#include "platform/application.h"
#include "platform/grid/stringgrid.h"
#include "play/program.h"
#include "solver/optimalplayer.h"
#include "solver/optimaltotals.h"
#include "solver/solver.h"
#include "solver/solvertable.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr long TotalsGames = 1000; // enough for a file the game reads as its own

[[noreturn]] void giveUp(const char *why)
{
    std::fprintf(stderr, "bench-busytarget: %s\n", why);
    std::exit(1);
}

// The solver's table and the optimal player's totals in the cache, so that
// the target's table is the only work the advisor starts.
void keepOptimalPlay()
{
    const optimal::Solver solver = keepSolverTable(BusyProcessors::count());
    const QString tableFile = optimal::SolverTable::defaultFile();
    const optimal::TotalDistribution totals = optimal::simulateBest(solver, TotalsGames, optimal::OptimalTotals::Seed, BusyProcessors::count());
    if (!optimal::OptimalTotals::writeFile(optimal::OptimalTotals::fileBeside(tableFile), solver, totals))
        giveUp("the optimal player's totals were not written");
}

// F2, and the target's check box ticked with the mouse.
void tickTheTarget(TFormYatzy &form)
{
    QTest::keyClick(&form, Qt::Key_F2);
    auto *targetOn = form.findChild<QCheckBox *>(QStringLiteral("CheckBoxTavoite"));
    if (!targetOn || !QTest::qWaitForWindowExposed(targetOn->window()))
        giveUp("the advisor's target was not shown");
    QTest::mouseClick(targetOn, Qt::LeftButton, Qt::NoModifier, QPoint(8, targetOn->height() / 2));
    if (!targetOn->isChecked())
        giveUp("the target was not ticked");
}

// The player's part meanwhile: a throw, and its record in the next
// category, by turns, up to the last category but one. The target's chance
// is advice: the question whether to show it is answered no, and the table
// is worked out all the same.
class Player {
public:
    explicit Player(TFormYatzy &form) : form_(form)
    {
        QObject::connect(&step_, &QTimer::timeout, [this] { play(); });
        step_.start(StepMs);
    }

private:
    static constexpr int StepMs = 300;

    void play()
    {
        if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            question->button(QMessageBox::No)->click();
            return;
        }
        if (category_ >= game::CategoryCount - 1)
            return;
        if (!thrown_) {
            QTest::mouseClick(form_.findChild<QPushButton *>(QStringLiteral("ButtonHeita")), Qt::LeftButton);
        } else {
            auto *sheet = form_.findChild<StringGrid *>(QStringLiteral("StringGridPisteet"));
            const QPoint cell = sheet->cellRect(1, game::rowOf(category_++)).center();
            QTest::mousePress(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        }
        thrown_ = !thrown_;
    }

    TFormYatzy &form_;
    QTimer step_;
    int category_ = 0;
    bool thrown_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const OffscreenGame game(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    keepOptimalPlay();

    const BusyProcessors busy;
    auto program = std::make_unique<play::Program>();
    auto windows = std::make_unique<ProgramWindows>(*program);
    TFormYatzy &form = windows->game();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        giveUp("the window was not shown");

    tickTheTarget(form);
    {
        const WindowGap gap(form);
        const Player player(form);
        QTest::qWait(seconds * 1000);
        std::printf("longest-gap-ms %lld\ntable-percent %d\n", gap.longestMs(), program->target().percent());
    }

    QElapsedTimer clock;
    QTimer::singleShot(0, &form, [&] {
        clock.start();
        form.close();
    });
    Application::exec();
    windows.reset();
    program.reset();
    std::printf("close-to-exit-ms %.1f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

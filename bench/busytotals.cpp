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
// adding up numbers and allocating, started and ended by the benchmark.

#include "app/apptitle.h"
#include "platform/application.h"
#include "solver/optimaltotals.h"
#include "solver/solver.h"
#include "solver/solvertable.h"
#include "play/program.h"
#include "app/programwindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

unsigned everyCore()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Ordinary work on every processor: shells adding up numbers.
std::vector<std::unique_ptr<QProcess>> busyEveryProcessor()
{
    std::vector<std::unique_ptr<QProcess>> busy;
    for (unsigned n = 0; n < everyCore(); ++n) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("i=0; while :; do i=$((i+1)); done")});
        process->waitForStarted();
        busy.push_back(std::move(process));
    }
    return busy;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(folder.path()));
    Application application(argc, argv);
    application.setTitle(AppTitle);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

    {
        const QString tableFile = optimal::SolverTable::defaultFile();
        QDir().mkpath(QFileInfo(tableFile).absolutePath());
        const optimal::Solver solver(everyCore());
        std::ofstream file(QFile::encodeName(tableFile).toStdString(), std::ios::binary);
        solver.write(file);
    }

    std::vector<std::unique_ptr<QProcess>> busy = busyEveryProcessor();
    play::Program program;
    ProgramWindows windows(program);
    TFormYatzy &form = windows.game();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the window was not shown\n");

    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    QTimer paint;
    QObject::connect(&paint, &QTimer::timeout, [&] { form.repaint(); });
    QTest::keyClick(&form, Qt::Key_F2);
    sinceTick.start();
    tick.start(5);
    paint.start(20);
    QTest::qWait(seconds * 1000);

    const bool ready = program.solverTable().optimalTotals().totals() != nullptr;
    std::printf("longest-gap-ms %lld\ntotals-ready %d\n", longest, ready ? 1 : 0);
    for (const auto &process : busy) {
        process->kill();
        process->waitForFinished();
    }
    return 0;
}

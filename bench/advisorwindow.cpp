// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's table as the player meets it, against the solver alone:
//
//   solver-s           the table worked out on every core, as advisor-bench
//                      does it
//   window-s           F2 in the game's window until the advisor's progress
//                      bar stands at 100 %, in the same run
//   window-ratio       the two's ratio
//   close-to-exit-ms   the game's window closed while the table is a third
//                      done: until the event loop has ended and the window,
//                      with the worker, is gone
//   signal-to-exit-ms  the same from SIGTERM
//
// Each window starts with an empty cache, so that it works the table out.
// Run it on the optimised build: build-release/bench-advisorwindow.

#include "app/apptitle.h"
#include "platform/application.h"
#include "solver/solver.h"
#include "play/program.h"
#include "app/programwindows.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void giveUp(const char *why)
{
    std::fprintf(stderr, "bench-advisorwindow: %s\n", why);
    std::exit(1);
}

// Waits until the advisor's progress bar stands at the share given.
void waitForProgress(QProgressBar *progress, int percent)
{
    if (!progress || !QTest::qWaitFor([progress, percent] { return progress->value() >= percent; }, 120000))
        giveUp("the advisor's table was not worked out");
}

double secondsOf(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// A game's window with folders of its own, the cache empty.
struct FreshWindow {
    QTemporaryDir folder;
    std::unique_ptr<play::Program> program;
    std::unique_ptr<ProgramWindows> windows;
    TFormYatzy *form = nullptr;

    FreshWindow()
    {
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, QFile::encodeName(folder.path()));
        program = std::make_unique<play::Program>();
        windows = std::make_unique<ProgramWindows>(*program);
        form = &windows->game();
        form->show();
        QApplication::setActiveWindow(form);
        if (!QTest::qWaitForWindowActive(form))
            giveUp("the game's window did not become active");
    }

    // Opens the advisor, whose table is then worked out; its progress bar.
    QProgressBar *openAdvisor()
    {
        QTest::keyClick(form, Qt::Key_F2);
        return form->findChild<QProgressBar *>(QStringLiteral("ProgressTaulukko"));
    }
};

// Ends the window the given way once the table is a third done; the time
// from then until the window is gone, in milliseconds.
double endWhileWorking(const std::function<void(TFormYatzy &)> &end)
{
    FreshWindow window;
    waitForProgress(window.openAdvisor(), 33);
    QElapsedTimer clock;
    QTimer::singleShot(0, window.form, [&] {
        clock.start();
        end(*window.form);
    });
    Application::exec();
    window.windows.reset();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    application.setTitle(AppTitle);

    QElapsedTimer clock;
    clock.start();
    const optimal::Solver solver(std::max(1u, std::thread::hardware_concurrency()));
    const double solverSeconds = secondsOf(clock);
    std::printf("solver-s %.3f\n", solverSeconds);

    {
        FreshWindow window;
        clock.start();
        waitForProgress(window.openAdvisor(), 100);
        const double windowSeconds = secondsOf(clock);
        std::printf("window-s %.3f\nwindow-ratio %.2f\n", windowSeconds, windowSeconds / solverSeconds);
    }
    std::printf("close-to-exit-ms %.1f\n", endWhileWorking([](TFormYatzy &form) { form.close(); }));
    std::printf("signal-to-exit-ms %.1f\n", endWhileWorking([](TFormYatzy &) { ::kill(::getpid(), SIGTERM); }));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "programwindows.h"

#include "history/recorder.h"
#include "platform/application.h"
#include "play/program.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/shared/sidewindows.h"
#include "ui/statistics/statisticswindow.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// The side windows by the names the settings keep them under.
const QString AdvisorKey = QStringLiteral("neuvonantaja");
const QString StatisticsKey = QStringLiteral("tilastot");
const QString PracticeKey = QStringLiteral("harjoitus");

} // namespace

ProgramWindows::ProgramWindows(play::Program &program) : program_(program), game_(program)
{
    QObject::connect(&game_, &TFormYatzy::advisorAsked, &game_, [this] { toggle(advisor(), AdvisorKey); });
    QObject::connect(&game_, &TFormYatzy::statisticsAsked, &game_, [this] { toggle(statistics(), StatisticsKey); });
    QObject::connect(&game_, &TFormYatzy::practiceAsked, &game_, [this] { toggle(practice(), PracticeKey); });
    QObject::connect(&game_, &TFormYatzy::closing, &game_, [this] { keepAndClose(); });
    QTimer::singleShot(0, &game_, [this] { reopen(); });
}

// The side windows go with the game's window, whose children they are.
ProgramWindows::~ProgramWindows() = default;

AdvisorWindow &ProgramWindows::advisor()
{
    if (!advisor_) {
        advisor_ = new AdvisorWindow(program_.session(), program_.solverTable(), &game_);
        QObject::connect(&program_, &play::Program::notOffered, advisor_, &AdvisorWindow::tellNotOffered);
    }
    return *advisor_;
}

StatisticsWindow &ProgramWindows::statistics()
{
    if (!statistics_) {
        history::Recorder &recorder = program_.recorder();
        recorder.openForStatistics();
        statistics_ = new StatisticsWindow(recorder, program_.solverTable(), &game_);
        statistics_->setKind(program_.settings().statisticsKind());
        QObject::connect(statistics_, &StatisticsWindow::kindChosen, statistics_,
                         [this](history::GameKind kind) { program_.settings().setStatisticsKind(kind); });
        QObject::connect(&recorder, &history::Recorder::opened, statistics_, &StatisticsWindow::refresh);
        QObject::connect(&recorder, &history::Recorder::gamesStored, statistics_, &StatisticsWindow::refreshGames);
        QObject::connect(&recorder, &history::Recorder::gamesAnalysed, statistics_, &StatisticsWindow::refreshGames);
        QObject::connect(&recorder, &history::Recorder::waitingChanged, statistics_, &StatisticsWindow::showWaiting);
        QObject::connect(&program_.practice(), &play::PracticeSession::testStored, statistics_, &StatisticsWindow::refreshTests);
    }
    return *statistics_;
}

PracticeWindow &ProgramWindows::practice()
{
    if (!practice_)
        practice_ = new PracticeWindow(program_.practice(), program_.solverTable(), &game_);
    return *practice_;
}

// A side window opens and comes up, or closes when it is the window in use.
void ProgramWindows::toggle(QWidget &window, const QString &key)
{
    if (window.isVisible() && window.isActiveWindow()) {
        window.close();
        game_.activateWindow();
        return;
    }
    if (!window.isVisible())
        putInPlace(window, key);
    window.show();
    window.raise();
    window.activateWindow();
}

// A side window opens the first time in a run where it was at the end of the
// last, when that is known; otherwise, and later, beside the game.
void ProgramWindows::putInPlace(QWidget &window, const QString &key)
{
    const play::Settings::Window kept = program_.settings().window(key);
    const bool first = placed_.insert(key).second;
    if (!first || kept.geometry.isEmpty() || !window.restoreGeometry(kept.geometry))
        sidewindows::place(window, game_);
}

// The side windows open at the end of the last run open again, the game's
// window keeping the focus; a settings file that could not be read is told.
void ProgramWindows::reopen()
{
    if (!program_.settings().problem().isEmpty())
        QMessageBox::warning(&game_, Application::instance()->title(), program_.settings().problem());
    reopen(AdvisorKey, [this]() -> QWidget & { return advisor(); });
    reopen(StatisticsKey, [this]() -> QWidget & { return statistics(); });
    reopen(PracticeKey, [this]() -> QWidget & { return practice(); });
}

void ProgramWindows::reopen(const QString &key, const std::function<QWidget &()> &make)
{
    if (!program_.settings().window(key).open)
        return;
    QWidget &window = make();
    putInPlace(window, key);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Each side window's frame, and whether it is open, for the next run; a
// window not made in this run keeps its frame and is closed. Then they close
// with the game.
void ProgramWindows::keepAndClose()
{
    const auto keep = [this](const QString &key, QWidget *window) {
        play::Settings::Window kept = program_.settings().window(key);
        kept.open = window && window->isVisible();
        if (window) {
            kept.geometry = window->saveGeometry();
            window->close();
        }
        program_.settings().setWindow(key, kept);
    };
    keep(AdvisorKey, advisor_);
    keep(StatisticsKey, statistics_);
    keep(PracticeKey, practice_);
    program_.settings().save();
}

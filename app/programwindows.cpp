// SPDX-License-Identifier: GPL-3.0-or-later

#include "programwindows.h"

#include "history/recorder.h"
#include "platform/application.h"
#include "platform/framedcentre.h"
#include "play/program.h"
#include "solver/optimaltotals.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/pastgamewindow.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/window/columnhost.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using play::Panel;

// Joins the program's state to what is on screen: the game's window and the column of panels
// beside it. A change in the program's panels redraws the column, whose pages come from the make
// functions listed in pages(), and each of these wires its new widget to the program's signals. A
// past game takes its own path, from the statistics through the program to showPastGame(), which
// fills the page. When the game's window closes, the column's state is read back into the
// settings. Connections that call back into this object use a widget as their context and end with
// it.
ProgramWindows::ProgramWindows(play::Program &program)
    : program_(program), game_(program), column_(new PanelColumn(program.panels(), pages(), &game_))
{
    column_->hide();
    const play::Settings::Column kept = program_.settings().column();
    game_.columnHost().keep(kept.size, kept.ownWindow);
    // A panel the player opens takes the keyboard; the game's keys still
    // reach the game from it.
    QObject::connect(&program_.panels(), &play::Panels::changed, &game_, [this] {
        showPanels();
        column_->focusPanel();
    });
    QObject::connect(&program_, &play::Program::pastGameOpened, &game_, [this] { showPastGame(); });
    QObject::connect(&program_, &play::Program::pastGameUnreadable, &game_,
                     [this] { QMessageBox::warning(&game_, Application::instance()->title(), QStringLiteral("Pelin kulkua ei voi lukea.")); });
    QObject::connect(&game_, &TFormYatzy::closing, &game_, [this] { keepAndClose(); });
    // A zero timer fires from the event loop, which main() enters only after showGame().
    QTimer::singleShot(0, &game_, [this] { tellSettingsProblem(); });
}

ProgramWindows::~ProgramWindows() = default;

std::vector<PanelColumn::Page> ProgramWindows::pages()
{
    // This runs while column_ is still being initialised, so the entries only capture this and
    // make no widget yet.
    return {
        {Panel::Advisor, QStringLiteral("Neuvonantaja"), [this] { return makeAdvisor(); }},
        {Panel::Statistics, QStringLiteral("Tilastot"), [this] { return makeStatistics(); }},
        {Panel::Practice, QStringLiteral("Harjoitus"), [this] { return makePractice(); }},
        {Panel::PastGame, QStringLiteral("Pelin analyysi"), [this] { return makePastGame(); }},
    };
}

// The column opens as it was at the last close, before the window first
// shows, so that the window is placed at its size with the column.
void ProgramWindows::showGame()
{
    if (program_.panels().isOpen())
        showPanels();
    centreFramed(game_, game_.screen()->availableGeometry());
    game_.show();
}

void ProgramWindows::showPanels()
{
    // The column is brought up to date with the panels' state before the game's window takes it.
    column_->draw();
    game_.showColumn(*column_);
}

QWidget *ProgramWindows::makeAdvisor()
{
    auto *advisor = new AdvisorWindow(program_.session(), program_.solverTable(), program_.target(), program_.adviceRule());
    // The connection exists only once the advisor does, so a game turned away earlier is not
    // reported here.
    QObject::connect(&program_, &play::Program::notOffered, advisor, &AdvisorWindow::tellNotOffered);
    return advisor;
}

QWidget *ProgramWindows::makeStatistics()
{
    history::Recorder &recorder = program_.recorder();
    recorder.openForStatistics();
    auto *statistics = new StatisticsWindow(recorder, program_.solverTable(), program_.target());
    // The kept kind is set before kindChosen is connected, so restoring it is not written back to
    // the settings as a new choice.
    statistics->setKind(program_.settings().statisticsKind());
    QObject::connect(statistics, &StatisticsWindow::kindChosen, statistics,
                     [this](history::GameKind kind) { program_.settings().setStatisticsKind(kind); });
    QObject::connect(statistics, &StatisticsWindow::pastGameAsked, &program_, &play::Program::openPastGame);
    QObject::connect(&recorder, &history::Recorder::opened, statistics, &StatisticsWindow::refresh);
    QObject::connect(&recorder, &history::Recorder::gamesStored, statistics, &StatisticsWindow::refreshGames);
    QObject::connect(&recorder, &history::Recorder::gamesAnalysed, statistics, &StatisticsWindow::refreshGames);
    QObject::connect(&recorder, &history::Recorder::waitingChanged, statistics, &StatisticsWindow::showWaiting);
    // The signal comes from the practice session, not from the practice window, so the tests
    // refresh whether or not that panel has been made.
    QObject::connect(&program_.practice(), &play::PracticeSession::testStored, statistics, &StatisticsWindow::refreshTests);
    return statistics;
}

// The practice keeps the game's keys for its own sheet and dice.
QWidget *ProgramWindows::makePractice()
{
    auto *practice = new PracticeWindow(program_.practice(), program_.solverTable());
    game_.keepKeysIn(practice);
    return practice;
}

QWidget *ProgramWindows::makePastGame()
{
    // No solver is needed to make the page; showPastGame() hands it over together with the game.
    return new PastGameWindow(program_.solverTable().optimalTotals(), program_.target());
}

void ProgramWindows::showPastGame()
{
    const std::optional<play::Program::PastGame> &past = program_.pastGame();
    const optimal::Solver *solver = program_.solverTable().solver();
    // Both are needed: the past game is optional, and the solver is null until its table is ready.
    // The page is then left as it was.
    if (!past || !solver)
        return;
    // The cast holds because pages() pairs this key with makePastGame(), which returns a
    // PastGameWindow; the two must change together.
    auto &page = static_cast<PastGameWindow &>(column_->page(Panel::PastGame));
    page.showGame(*solver, past->game, past->decisions, past->number, past->ended);
    // The page is filled even when its panel is not showing, and showPanels() draws it later.
    if (program_.panels().shows(Panel::PastGame))
        column_->draw();
}

// A settings file that could not be read is told once the window is up.
void ProgramWindows::tellSettingsProblem()
{
    if (!program_.settings().problem().isEmpty())
        QMessageBox::warning(&game_, Application::instance()->title(), program_.settings().problem());
}

// The column as it is at the close, for the next run.
void ProgramWindows::keepAndClose()
{
    play::Settings &settings = program_.settings();
    // Starts from a copy of the stored column, so a field not set below keeps its value.
    play::Settings::Column kept = settings.column();
    kept.state = program_.panels().state();
    kept.size = game_.columnHost().columnSize();
    kept.ownWindow = game_.columnHost().ownPlace();
    settings.setColumn(kept);
    settings.save();
    // Hidden last, after its size and place have been read and saved; the pointer is null when
    // there is no such window.
    if (QWidget *own = game_.columnHost().ownWindow())
        own->hide();
}

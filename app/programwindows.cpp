// SPDX-License-Identifier: GPL-3.0-or-later

#include "programwindows.h"

#include "history/recorder.h"
#include "platform/application.h"
#include "platform/framedcentre.h"
#include "play/program.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/shared/sidewindows.h"
#include "ui/statistics/statisticswindow.h"

#include <QEvent>
#include <QMessageBox>
#include <QScreen>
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

void ProgramWindows::showGame()
{
    centreFramed(game_, game_.screen()->availableGeometry());
    game_.show();
}

// The side windows go with the game's window, whose children they are; they
// are no longer watched as they go.
ProgramWindows::~ProgramWindows()
{
    for (QWidget *window : sideWindows())
        window->removeEventFilter(this);
}

AdvisorWindow &ProgramWindows::advisor()
{
    if (!advisor_) {
        advisor_ = new AdvisorWindow(program_.session(), program_.solverTable(), program_.target(), &game_);
        advisor_->installEventFilter(this);
        QObject::connect(&program_, &play::Program::notOffered, advisor_, &AdvisorWindow::tellNotOffered);
    }
    return *advisor_;
}

StatisticsWindow &ProgramWindows::statistics()
{
    if (!statistics_) {
        history::Recorder &recorder = program_.recorder();
        recorder.openForStatistics();
        statistics_ = new StatisticsWindow(recorder, program_.solverTable(), program_.target(), &game_);
        statistics_->installEventFilter(this);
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
    if (!practice_) {
        practice_ = new PracticeWindow(program_.practice(), program_.solverTable(), &game_);
        practice_->installEventFilter(this);
    }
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
    if (first && !kept.geometry.isEmpty() && window.restoreGeometry(kept.geometry)) {
        sidewindows::keepInside(window, frameOf(game_));
        whenFramed(window, [&window] { sidewindows::keepInside(window, frameOf(window)); });
        return;
    }
    const QPoint before = game_.pos();
    const std::vector<QWidget *> open = sideWindows();
    if (sidewindows::place(window, game_, {open.begin(), open.end()}, sidewindows::Game::MayMove))
        gameMovedAside(before);
}

// The side windows made so far.
std::vector<QWidget *> ProgramWindows::sideWindows() const
{
    std::vector<QWidget *> windows;
    for (QWidget *window : {static_cast<QWidget *>(advisor_), static_cast<QWidget *>(statistics_), static_cast<QWidget *>(practice_)}) {
        if (window)
            windows.push_back(window);
    }
    return windows;
}

// The game has moved aside from where it was; where it was first is home.
// It is not centred again once framed.
void ProgramWindows::gameMovedAside(const QPoint &from)
{
    stopCentring(game_);
    if (!gameHome_)
        gameHome_ = from;
    gameAside_ = game_.pos();
}

// Once the last side window has closed, the game goes back home; a game
// that the player moved meanwhile (more than a fractional scale's rounding)
// stays where it was put.
void ProgramWindows::gameBackHome()
{
    if (!gameHome_ || std::ranges::any_of(sideWindows(), &QWidget::isVisible))
        return;
    const QPoint home = *std::exchange(gameHome_, std::nullopt);
    if ((game_.pos() - gameAside_).manhattanLength() <= 2)
        game_.move(home);
}

bool ProgramWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched != &game_)
        gameBackHome();
    return QObject::eventFilter(watched, event);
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
    // The game steps aside from the windows reopened, as it did for them.
    std::vector<QRect> frames;
    for (const QWidget *window : sideWindows()) {
        if (window->isVisible())
            frames.push_back(window->frameGeometry());
    }
    const QRect game = game_.frameGeometry();
    const QRect clear = sidewindows::clearOf(game_.screen()->availableGeometry(), game, frames);
    if (clear != game) {
        const QPoint before = game_.pos();
        game_.move(clear.topLeft());
        gameMovedAside(before);
    }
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

// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformyatzy.h"

#include "advisorwindow.h"
#include "dicepanel.h"
#include "game/randomfaces.h"
#include "placement.h"
#include "platform/application.h"
#include "platform/terminationsignals.h"
#include "resultslist.h"
#include "solvertable.h"
#include "sheetview.h"
#include "throwpanel.h"

#include <QEvent>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

TFormYatzy::TFormYatzy(QWidget *parent) : QWidget(parent), solverTable_(new SolverTable(SolverTable::defaultFile(), this))
{
    // The window's explicit colours were chosen for a light ground, so the
    // system colours it paints them on stay the style's light ones whatever
    // the desktop's theme. Its dialogs and other windows keep the theme.
    setPalette(style()->standardPalette());
    createControls();
    FormCreate();
    ButtonHeita->setFocus();

    // Every way a desktop ends a program closes the window as its close box
    // does, so a changed list is saved.
    auto *endSignals = new TerminationSignals(this);
    connect(endSignals, &TerminationSignals::received, this, &TFormYatzy::endOnRequest);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TFormYatzy::endOnRequest);
}

TFormYatzy::~TFormYatzy() = default;

void TFormYatzy::useFaceSource(std::unique_ptr<game::FaceSource> faces)
{
    faces_ = std::move(faces);
}

bool TFormYatzy::takesInput() const
{
    return runningHandlers_ == 0 && !QApplication::activeModalWidget();
}

bool TFormYatzy::runHandler(const std::function<void()> &handler)
{
    ++runningHandlers_;
    const bool succeeded = Application::run(handler);
    --runningHandlers_;
    if (runningHandlers_ == 0 && endRequested_)
        QMetaObject::invokeMethod(this, &TFormYatzy::endOnRequest, Qt::QueuedConnection);
    return succeeded;
}

void TFormYatzy::FormCreate()
{
    setWindowTitle(Application::instance()->title());
    PanelNopat->setDiceVisible(false);
    PanelNopat->showDice(game_);
    faces_ = std::make_unique<game::RandomFaces>(game::millisecondsSinceMidnightUtc());
    StringGridPisteet->showScores();
    PanelHeittoKerta->showTotal(0);
    PanelHeittoKerta->showThrowsMade(0);
    loadBestResults();
    showDifference();
    listChanged_ = false;
}

bool TFormYatzy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == StringGridPisteet || watched == StringGridParhaat))
        FormResize();
    return QWidget::eventFilter(watched, event);
}

// The columns share the grids' widths; the results list keeps its width when
// the window is maximised, so only the score sheet widens.
void TFormYatzy::FormResize()
{
    const int w1 = StringGridPisteet->width();
    const int w2 = StringGridParhaat->width();
    StringGridPisteet->setColumnWidth(0, 3 * w1 / 5 - 1);
    StringGridPisteet->setColumnWidth(1, 2 * w1 / 5 - 1);
    StringGridParhaat->setColumnWidth(0, w2 / 8 - 7);
    StringGridParhaat->setColumnWidth(1, 5 * w2 / 8 - 7);
    StringGridParhaat->setColumnWidth(2, w2 / 4 - 8);
}

// The window keeps its designed size, but it can be maximised. Window
// managers do not maximise a window whose size is fixed, so the size is left
// free and a window that is dragged to another size springs back to it.
void TFormYatzy::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (windowState() == Qt::WindowNoState && size() != placement::Window)
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState)
                resize(placement::Window);
        });
}

void TFormYatzy::ButtonSuljeClick()
{
    close();
}

void TFormYatzy::ButtonOhjeClick()
{
    Application::instance()->help();
}

void TFormYatzy::openAdvisor()
{
    if (!advisor_) {
        advisor_ = new AdvisorWindow(game_, *solverTable_, this);
        connect(advisor_, &AdvisorWindow::liveAdviceChanged, this, &TFormYatzy::liveAdviceChanged);
        connect(this, &TFormYatzy::gameChanged, advisor_, &AdvisorWindow::follow);
    }
    advisor_->show();
    advisor_->raise();
    advisor_->activateWindow();
}

// Live advice turned on marks the game being played as assisted; a game
// that is over has already been offered to the list.
void TFormYatzy::liveAdviceChanged(bool on)
{
    if (on && !game_.isOver())
        assisted_ = true;
}

void TFormYatzy::Label1Click()
{
    QMessageBox credit(QMessageBox::NoIcon, Application::instance()->title(),
                       QStringLiteral("%1\n\nNoppapeli yhdelle pelaajalle.\n"
                                      "Heitä, pidä ja kirjaa – tavoitteena %2 pistettä.")
                           .arg(Application::instance()->title())
                           .arg(game::ScoreSheet::highestTotal()),
                       QMessageBox::Ok, this);
    credit.exec();
}

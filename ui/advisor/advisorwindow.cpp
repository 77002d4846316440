// SPDX-License-Identifier: GPL-3.0-or-later

#include "advisorwindow.h"

#include "analysisview.h"
#include "liveadviceview.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

AdvisorWindow::AdvisorWindow(GameSession &session, optimal::SolverTable &table, QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), table_(table),
      assistedNote_(new QLabel(QStringLiteral("Neuvojen kanssa pelattu peli ei pääse parhaiden listalle."), this)),
      liveAdvice_(new QCheckBox(QStringLiteral("&Näytä neuvot pelin aikana"), this)),
      progressText_(new QLabel(QStringLiteral("Lasketaan parhaan pelin taulukkoa…"), this)), progress_(new QProgressBar(this)),
      tabs_(new QTabWidget(this)), liveView_(new LiveAdviceView(this)), analysisView_(new AnalysisView(this))
{
    setObjectName(QStringLiteral("Neuvonantaja"));
    setWindowTitle(QStringLiteral("Neuvonantaja"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(800, 600);

    assistedNote_->setObjectName(QStringLiteral("LabelAvustettu"));
    liveAdvice_->setObjectName(QStringLiteral("CheckBoxNeuvot"));
    progress_->setObjectName(QStringLiteral("ProgressTaulukko"));
    progress_->setAccessibleName(progressText_->text());
    progress_->setRange(0, 100);
    tabs_->addTab(liveView_, QStringLiteral("Ne&uvot"));
    tabs_->addTab(analysisView_, QStringLiteral("&Analyysi"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(assistedNote_);
    layout->addWidget(liveAdvice_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);
    layout->addWidget(tabs_, 1);

    // Live advice turned on marks the game being played as assisted.
    connect(liveAdvice_, &QCheckBox::toggled, this, [this](bool on) {
        session_.setLiveAdvice(on);
        follow();
    });
    connect(&session_, &GameSession::thrown, this, &AdvisorWindow::follow);
    // A toggle changes the dice held, not the moves made.
    connect(&session_, &GameSession::toggled, this, &AdvisorWindow::followLiveAdvice);
    connect(&session_, &GameSession::recorded, this, &AdvisorWindow::follow);
    connect(&session_, &GameSession::newGameStarted, this, &AdvisorWindow::follow);
    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &AdvisorWindow::tableIsReady);
    if (table_.solver())
        tableIsReady();
    else
        follow();
}

bool AdvisorWindow::liveAdvice() const
{
    return liveAdvice_->isChecked();
}

void AdvisorWindow::tableIsReady()
{
    progressText_->hide();
    progress_->hide();
    follow();
}

void AdvisorWindow::showEvent(QShowEvent *event)
{
    table_.request();
    QWidget::showEvent(event);
}

void AdvisorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void AdvisorWindow::follow()
{
    followLiveAdvice();
    followAnalysis();
}

void AdvisorWindow::followLiveAdvice()
{
    const optimal::Solver *solver = table_.solver();
    if (!solver)
        liveView_->showMessage(QStringLiteral("Neuvot ovat valmiina, kun taulukko on laskettu."));
    else if (liveAdvice())
        liveView_->follow(*solver, session_.game());
    else
        liveView_->showMessage(QStringLiteral("Valitse Näytä neuvot, niin näet parhaan siirron ja jokaisen valinnan odotetun loppusumman."));
}

// A game that has just ended turns to its analysis.
void AdvisorWindow::followAnalysis()
{
    const optimal::Solver *solver = table_.solver();
    const game::Game &game = session_.game();
    if (!solver)
        analysisView_->showMessage(QString());
    else if (game.isOver() || liveAdvice())
        analysisView_->showAnalysis(*solver, game, session_.analysis(*solver));
    else
        analysisView_->showMessage(QStringLiteral("Pelin analyysi näkyy, kun peli on päättynyt, ja pelin aikana, kun neuvot ovat päällä."));
    if (game.isOver() && !wasOver_)
        tabs_->setCurrentWidget(analysisView_);
    wasOver_ = game.isOver();
}

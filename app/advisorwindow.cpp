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

// Shows advice and analysis for the game being played, or messages in their place until the
// solver's table exists. Showing the window asks for the table, whose progress fills the bar until
// its ready signal hides it. The ready signal, the check box and the game's own changes all lead
// to follow(), which reads the solver, the switch and the game afresh and decides what both tabs
// show. The game and table are held by reference and must outlive the window.
AdvisorWindow::AdvisorWindow(const game::Game &game, SolverTable &table, QWidget *parent)
    : QWidget(parent, Qt::Window), game_(game), table_(table),
      assistedNote_(new QLabel(QStringLiteral("Neuvojen kanssa pelattu peli ei pääse parhaiden listalle."), this)),
      liveAdvice_(new QCheckBox(QStringLiteral("&Näytä neuvot pelin aikana"), this)),
      progressText_(new QLabel(QStringLiteral("Lasketaan parhaan pelin taulukkoa…"), this)), progress_(new QProgressBar(this)),
      tabs_(new QTabWidget(this)), liveView_(new LiveAdviceView(this)), analysisView_(new AnalysisView(this))
{
    setObjectName(QStringLiteral("Neuvonantaja"));
    setWindowTitle(QStringLiteral("Neuvonantaja"));
    // Keeps this window out of Qt's count of windows whose closing ends the application.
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

    // The signal goes out before the views are drawn, so TFormYatzy has marked the game as
    // assisted by the time advice appears.
    connect(liveAdvice_, &QCheckBox::toggled, this, [this](bool on) {
        emit liveAdviceChanged(on);
        follow();
    });
    connect(&table_, &SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &SolverTable::ready, this, &AdvisorWindow::tableIsReady);
    // The table may have been finished before this window was made, so an existing solver is taken
    // up here without waiting for ready.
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

// A game that has just ended turns to its analysis.
void AdvisorWindow::follow()
{
    // Returning early leaves wasOver_ as it was, so a game that ends during the calculation still
    // turns to its analysis once the solver is there.
    const game::Solver *solver = table_.solver();
    if (!solver) {
        liveView_->showMessage(QStringLiteral("Neuvot ovat valmiina, kun taulukko on laskettu."));
        analysisView_->showMessage(QString());
        return;
    }
    if (liveAdvice())
        liveView_->follow(*solver, game_);
    else
        liveView_->showMessage(QStringLiteral("Valitse Näytä neuvot, niin näet parhaan siirron ja jokaisen valinnan odotetun loppusumman."));

    if (game_.isOver() || liveAdvice())
        analysisView_->follow(*solver, game_);
    else
        analysisView_->showMessage(QStringLiteral("Pelin analyysi näkyy, kun peli on päättynyt, ja pelin aikana, kun neuvot ovat päällä."));
    // Switches only on the change from running to over; a later follow() does not pull the player
    // back from the other tab.
    if (game_.isOver() && !wasOver_)
        tabs_->setCurrentWidget(analysisView_);
    wasOver_ = game_.isOver();
}

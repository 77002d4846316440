// SPDX-License-Identifier: GPL-3.0-or-later

#include "advisorwindow.h"

#include "liveadviceview.h"
#include "game/scoresheet.h"
#include "solver/optimaltotals.h"
#include "solver/position.h"
#include "ui/analysis/analysisview.h"
#include "ui/shared/panelwidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The aims in the order the choice lists them.
constexpr play::Aim::Kind AimKinds[] = {play::Aim::Kind::BeatBest, play::Aim::Kind::Place, play::Aim::Kind::Total};

} // namespace

const QString AdvisorWindow::TargetShortOfMemory =
    QStringLiteral("Mahdollisuutta saavuttaa tavoite ei voitu laskea, koska tietokoneen muisti ei riittänyt. Peli jatkuu ennallaan. "
                   "Voit yrittää uudelleen valitsemalla ”Näytä mahdollisuus saavuttaa tavoite”.");

AdvisorWindow::AdvisorWindow(GameSession &session, optimal::SolverTable &table, play::TargetAdvice &target, const play::AdviceRule &rule,
                             QWidget *parent)
    : QWidget(parent), session_(session), table_(table), target_(target), rule_(rule), targetAlong_(target), assistedNote_(new QLabel(this)),
      liveAdvice_(new QCheckBox(QStringLiteral("&Näytä neuvot pelin aikana"), this)),
      targetOn_(new QCheckBox(QStringLiteral("Näytä mahdollisuus saavuttaa &tavoite"), this)), aimKind_(new QComboBox(this)), aimNumber_(new QSpinBox(this)),
      targetNote_(new QLabel(TargetShortOfMemory, this)),
      progressText_(new QLabel(QStringLiteral("Lasketaan parhaan pelin taulukkoa…"), this)), progress_(new QProgressBar(this)),
      tabs_(new QTabWidget(this)), liveView_(new LiveAdviceView(this)), analysisView_(new AnalysisView(this))
{
    setObjectName(QStringLiteral("Neuvonantaja"));
    setWindowTitle(QStringLiteral("Neuvonantaja"));

    assistedNote_->setObjectName(QStringLiteral("LabelAvustettu"));
    setMinimumWidth(panelwidth::Least);
    assistedNote_->setWordWrap(true);
    progressText_->setWordWrap(true);
    liveAdvice_->setObjectName(QStringLiteral("CheckBoxNeuvot"));
    progress_->setObjectName(QStringLiteral("ProgressTaulukko"));
    progress_->setAccessibleName(progressText_->text());
    progress_->setRange(0, 100);
    targetOn_->setObjectName(QStringLiteral("CheckBoxTavoite"));
    aimKind_->setObjectName(QStringLiteral("ComboTavoite"));
    aimKind_->addItems({QStringLiteral("lyödä paras tulos"), QStringLiteral("päästä listalle sijalle"), QStringLiteral("saada loppusummaksi vähintään")});
    aimKind_->setAccessibleName(QStringLiteral("Tavoite"));
    aimKind_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    aimKind_->setMinimumContentsLength(8);
    aimNumber_->setObjectName(QStringLiteral("SpinTavoite"));
    targetNote_->setObjectName(QStringLiteral("LabelTavoiteMuisti"));
    targetNote_->setWordWrap(true);
    tabs_->addTab(liveView_, QStringLiteral("Ne&uvot"));
    tabs_->addTab(analysisView_, QStringLiteral("Anal&yysi"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(assistedNote_);
    layout->addWidget(liveAdvice_);
    layout->addWidget(targetOn_);
    // The aim under its check box, as far in as the box's words.
    auto *aim = new QHBoxLayout;
    QStyleOptionButton box;
    box.initFrom(targetOn_);
    aim->addSpacing(style()->subElementRect(QStyle::SE_CheckBoxContents, &box, targetOn_).left());
    aim->addWidget(aimKind_, 1);
    aim->addWidget(aimNumber_);
    layout->addLayout(aim);
    layout->addWidget(targetNote_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);
    layout->addWidget(tabs_, 1);

    liveAdvice_->setChecked(session_.liveAdvice());
    connect(liveAdvice_, &QCheckBox::toggled, &session_, &GameSession::setLiveAdvice);
    connect(&session_, &GameSession::liveAdviceChanged, this, [this](bool on) {
        liveAdvice_->setChecked(on);
        follow();
    });
    connect(&session_, &GameSession::thrown, this, [this](bool newGame) {
        if (newGame)
            beginGame();
        follow();
    });
    // A toggle changes the dice held, not the moves made.
    connect(&session_, &GameSession::toggled, this, &AdvisorWindow::followLiveAdvice);
    connect(&session_, &GameSession::recorded, this, &AdvisorWindow::follow);
    connect(&session_, &GameSession::newGameStarted, this, [this] {
        beginGame();
        follow();
    });
    showAim();
    connect(targetOn_, &QCheckBox::toggled, &target_, &play::TargetAdvice::setOn);
    connect(aimKind_, &QComboBox::activated, this, &AdvisorWindow::aimChosen);
    connect(aimNumber_, &QSpinBox::valueChanged, this, &AdvisorWindow::aimChosen);
    connect(&target_, &play::TargetAdvice::changed, this, [this] {
        showAim();
        follow();
    });
    // The live advice follows the table's work until the table knows its
    // position, and the analysis when more of the game's chances are known:
    // neither at every step of the work.
    connect(&target_, &play::TargetAdvice::advanced, this, [this] {
        if (!targetKnewLive_)
            followLiveAdvice();
        if (targetAlong_.changed(session_.game().record()))
            followAnalysis();
    });
    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &AdvisorWindow::tableIsReady);
    const auto showOptimalTotals = [this] { analysisView_->setOptimalTotals(table_.optimalTotals().totals()); };
    connect(&table_.optimalTotals(), &optimal::OptimalTotals::ready, this, showOptimalTotals);
    showOptimalTotals();
    if (table_.solver())
        tableIsReady();
    else
        follow();
}

// The target as the player has it; the number is a place or a total, and
// the best result needs none.
void AdvisorWindow::showAim()
{
    const QSignalBlocker blockKind(aimKind_);
    const QSignalBlocker blockNumber(aimNumber_);
    const play::Aim &aim = target_.aim();
    targetOn_->setChecked(target_.on());
    targetNote_->setVisible(target_.shortOfMemory());
    aimKind_->setCurrentIndex(static_cast<int>(std::ranges::find(AimKinds, aim.kind) - std::begin(AimKinds)));
    aimNumber_->setVisible(aim.kind != play::Aim::Kind::BeatBest);
    if (aim.kind == play::Aim::Kind::Place) {
        aimNumber_->setRange(1, results::BestResults::Places);
        aimNumber_->setValue(aim.place);
        aimNumber_->setAccessibleName(QStringLiteral("Sija"));
    } else {
        aimNumber_->setRange(1, game::ScoreSheet::highestTotal());
        aimNumber_->setValue(aim.total);
        aimNumber_->setAccessibleName(QStringLiteral("Loppusumma"));
    }
}

void AdvisorWindow::aimChosen()
{
    play::Aim aim = target_.aim();
    const bool sameKind = aim.kind == AimKinds[aimKind_->currentIndex()];
    aim.kind = AimKinds[aimKind_->currentIndex()];
    if (sameKind && aim.kind == play::Aim::Kind::Place)
        aim.place = aimNumber_->value();
    else if (sameKind && aim.kind == play::Aim::Kind::Total)
        aim.total = aimNumber_->value();
    target_.setAim(aim);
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
    follow();
    QWidget::showEvent(event);
}

void AdvisorWindow::beginGame()
{
    notOffered_.clear();
}

void AdvisorWindow::tellNotOffered(int total, int place)
{
    // The text stays in place of the usual note until beginGame() clears it, also through later
    // calls of follow().
    notOffered_ = QStringLiteral("Loppusumma %1 olisi päässyt parhaiden listalle sijalle %2, mutta peliä ei tarjota listalle, koska siinä näytettiin neuvoja.")
                      .arg(total)
                      .arg(place);
    showAssistance();
}

void AdvisorWindow::follow()
{
    followLiveAdvice();
    followAnalysis();
    showAssistance();
}

// The ranked choices are advice for a position of this game, under the
// program's rule: the first in a game waits for the player's yes, and an
// advisor out of view ranks no choices and asks nothing. The target's
// chances are asked for once the target is on and the game has begun in
// while the advisor is in view: the table kept from an earlier run is read
// in a moment, and the rest of it worked out in the background.
void AdvisorWindow::followLiveAdvice()
{
    const optimal::Solver *solver = table_.solver();
    const game::Game &game = session_.game();
    const optimal::Position at = optimal::Position::after(game.record());
    if (rule_.advisorInView())
        target_.follow(at);
    targetKnewLive_ = target_.knows(at);
    using Now = play::AdviceRule::Now;
    switch (rule_.now()) {
    case Now::TableNotReady:
        liveView_->showMessage(QStringLiteral("Neuvot ovat valmiina, kun taulukko on laskettu."));
        break;
    case Now::NotWanted:
        liveView_->showMessage(QStringLiteral("Valitse ”Näytä neuvot pelin aikana”, niin näet parhaan valinnan ja jokaisen valinnan odotetun loppusumman."));
        break;
    case Now::Free:
        liveView_->follow(*solver, game, target_);
        break;
    case Now::Shown:
        if (rule_.advisorInView())
            liveView_->follow(*solver, game, target_);
        break;
    case Now::Declined:
        liveView_->showMessage(QStringLiteral("Tässä pelissä neuvot eivät näy, joten peli voi päästä parhaiden listalle. Neuvot näkyvät taas seuraavassa pelissä."));
        break;
    case Now::ToAsk:
        liveView_->showMessage(QString());
        QMetaObject::invokeMethod(this, &AdvisorWindow::askForAdvice, Qt::QueuedConnection);
        break;
    case Now::WaitsForView:
        liveView_->showMessage(QString());
        break;
    }
}

// Once a game, after the move that asked for it has been drawn.
void AdvisorWindow::askForAdvice()
{
    if (asking_ || rule_.now() != play::AdviceRule::Now::ToAsk)
        return;
    asking_ = true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(),
        QStringLiteral("Kun neuvoja näytetään, peli on avustettu eikä sitä tarjota parhaiden listalle.\n\nNäytetäänkö neuvot tässä pelissä?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    asking_ = false;
    if (answer == QMessageBox::Yes)
        session_.markAssisted();
    else
        session_.declineAdvice();
    follow();
}

// A game that has just ended turns to its analysis. While a game is played,
// its analysis shows once advice has been shown in it.
void AdvisorWindow::followAnalysis()
{
    const optimal::Solver *solver = table_.solver();
    const game::Game &game = session_.game();
    if (!solver)
        analysisView_->showMessage(QString());
    else if (game.isOver() || game.isAssisted())
        analysisView_->showAnalysis(*solver, game, session_.analysis(*solver), targetAlong_.of(game.record()));
    else
        analysisView_->showMessage(QStringLiteral("Pelin analyysi näkyy, kun peli on päättynyt."));
    if (game.isOver() && !wasOver_)
        tabs_->setCurrentWidget(analysisView_);
    wasOver_ = game.isOver();
}

void AdvisorWindow::showAssistance()
{
    QString text = session_.game().isAssisted() ? QStringLiteral("Tässä pelissä on näytetty neuvoja, joten peliä ei tarjota parhaiden listalle.")
                                                : QStringLiteral("Kun neuvoja näytetään, peli on avustettu eikä sitä tarjota parhaiden listalle.");
    // The note about a missed place on the list is more specific than either general text, so it
    // replaces them.
    if (!notOffered_.isEmpty())
        text = notOffered_;
    assistedNote_->setText(text);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window: its controls, its shortcuts, its handlers and the ways it
// closes.

#include "tformyatzy.h"

#include "columnhost.h"

#include "history/databasefault.h"
#include "history/practicelog.h"
#include "history/recorder.h"
#include "platform/application.h"
#include "play/program.h"
#include "platform/clicks.h"
#include "platform/hiddenmenu.h"
#include "platform/keyforwarding.h"
#include "platform/terminationsignals.h"
#include "resultslist.h"
#include "ui/panels/dicepanel.h"
#include "ui/panels/placement.h"
#include "ui/panels/sheetview.h"
#include "ui/column/panelcolumn.h"
#include "ui/panels/throwpanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

TFormYatzy::TFormYatzy(play::Program &program, QWidget *parent) : QWidget(parent), program_(program), gameArea_(new QWidget(this))
{
    // The game's explicit colours were chosen for a light ground, so the
    // system colours it paints them on stay the style's light ones whatever
    // the desktop's theme. Its dialogs and panels keep the theme.
    gameArea_->setObjectName(QStringLiteral("PeliAlue"));
    gameArea_->setPalette(style()->standardPalette());
    gameArea_->setAutoFillBackground(true);
    ui_ = Controls::createIn(gameArea_, program_.session().game().sheet());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(gameArea_, 1);
    resize(placement::Window);
    columnHost_ = new ColumnHost(*this, *gameArea_, *layout);
    // The score sheet's keys.
    columnKeys_ = new KeyForwarding(*ui_.StringGridPisteet,
                                    {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}, this);
    createMenu();
    connectControls();
    connectGame();
    FormCreate();
    ui_.ButtonHeita->setFocus();

    // Every way a desktop ends a program closes the window as its close box
    // does, so a changed list is saved.
    auto *endSignals = new TerminationSignals(this);
    connect(endSignals, &TerminationSignals::received, this, &TFormYatzy::endOnRequest);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TFormYatzy::endOnRequest);
}

TFormYatzy::~TFormYatzy() = default;

const game::Game &TFormYatzy::game() const
{
    return program_.game();
}

bool TFormYatzy::listChanged() const
{
    return program_.list().listChanged();
}

const QString &TFormYatzy::lastName() const
{
    return program_.list().lastName();
}

void TFormYatzy::useFaceSource(std::unique_ptr<game::FaceSource> faces)
{
    program_.session().useFaceSource(std::move(faces));
}

void TFormYatzy::usePrintDialog(PrintDialog dialog)
{
    printDialog_ = std::move(dialog);
}

// The hidden menu's shortcuts: the digits hold and free the dice.
void TFormYatzy::createMenu()
{
    MainMenu1 = new HiddenMenu(this);
    for (int die = 1; die <= game::DiceCount; ++die) {
        QAction *item = MainMenu1->addItem(QStringLiteral("Noppa%1").arg(die) + QLatin1Char('1'), QStringLiteral("Noppa%1").arg(die),
                                           QKeyCombination(Qt::Key(Qt::Key_0 + die)));
        connect(item, &QAction::triggered, this, guarded([this, die] { ImageNoppaClick(die); }));
    }
    MiTulostaLista = MainMenu1->addItem(QStringLiteral("MiTulostaLista"), QStringLiteral("TulostaLista"), Qt::CTRL | Qt::Key_L);
    MiTulostaHuippuTulos = MainMenu1->addItem(QStringLiteral("MiTulostaHuippuTulos"), QStringLiteral("TulostaHuippuTulos"), Qt::CTRL | Qt::Key_T);
    // The help, the advisor, the statistics and the practice answer their
    // keys in every window of the game.
    constexpr auto everyWindow = HiddenMenu::Reach::EveryWindow;
    QAction *miOhje = MainMenu1->addItem(QStringLiteral("MiOhje"), QStringLiteral("Ohje"), QKeyCombination(Qt::Key_F1), everyWindow);
    QAction *miNeuvonantaja = MainMenu1->addItem(QStringLiteral("MiNeuvonantaja"), QStringLiteral("Neuvonantaja"), QKeyCombination(Qt::Key_F2), everyWindow);
    QAction *miTilastot = MainMenu1->addItem(QStringLiteral("MiTilastot"), QStringLiteral("Tilastot"), QKeyCombination(Qt::Key_F3), everyWindow);
    QAction *miHarjoitus = MainMenu1->addItem(QStringLiteral("MiHarjoitus"), QStringLiteral("Harjoitus"), QKeyCombination(Qt::Key_F4), everyWindow);
    QAction *miSulje = MainMenu1->addItem(QStringLiteral("MiSulje"), QStringLiteral("Sulje"), QKeyCombination(Qt::Key_Escape));
    // The buttons' keys act from the panels' own window too.
    QAction *miHeita = MainMenu1->addItem(QStringLiteral("MiHeita"), QStringLiteral("Heitä"), Qt::ALT | Qt::Key_H);
    QAction *miUusi = MainMenu1->addItem(QStringLiteral("MiUusi"), QStringLiteral("Aloita alusta"), Qt::ALT | Qt::Key_A);

    connect(MiTulostaLista, &QAction::triggered, this, guarded([this] { ButtonPrintClick(print::Printout::List); }));
    connect(MiTulostaHuippuTulos, &QAction::triggered, this, guarded([this] { ButtonPrintClick(print::Printout::TopResult); }));
    connect(miOhje, &QAction::triggered, this, guarded([this] { ButtonOhjeClick(); }));
    connect(miNeuvonantaja, &QAction::triggered, this, guarded([this] { askPanel(play::Panel::Advisor); }));
    connect(miTilastot, &QAction::triggered, this, guarded([this] { askPanel(play::Panel::Statistics); }));
    connect(miHarjoitus, &QAction::triggered, this, guarded([this] { askPanel(play::Panel::Practice); }));
    connect(miSulje, &QAction::triggered, this, guarded([this] { escape(); }));
    connect(miHeita, &QAction::triggered, this, guarded([this] { ButtonHeitaClick(); }));
    connect(miUusi, &QAction::triggered, this, guarded([this] { ButtonUusiClick(); }));
    connect(columnHost_, &ColumnHost::ownWindowMade, this, [this](QWidget *window) {
        MainMenu1->reachAlso(window);
        columnKeys_->addArea(window);
    });
    connect(columnHost_, &ColumnHost::ownWindowClosed, &program_.panels(), &play::Panels::close);
}

void TFormYatzy::askPanel(play::Panel panel)
{
    program_.panels().ask(panel);
}

// Esc closes the column of panels first, and then the game.
void TFormYatzy::escape()
{
    if (program_.panels().isOpen())
        program_.panels().close();
    else
        ButtonSuljeClick();
}

void TFormYatzy::showColumn(PanelColumn &column)
{
    columnKeys_->addArea(&column);
    columnHost_->show(column, program_.panels().state());
}

void TFormYatzy::keepKeysIn(QWidget *part)
{
    columnKeys_->keepIn(part);
}

void TFormYatzy::connectControls()
{
    connect(ui_.ButtonHeita, &QPushButton::clicked, this, guarded([this] { ButtonHeitaClick(); }));
    connect(ui_.ButtonUusi, &QPushButton::clicked, this, guarded([this] { ButtonUusiClick(); }));
    connect(ui_.ButtonPrint, &QToolButton::clicked, this, guarded([this] { ButtonPrintClick(print::Printout::List); }));
    connect(ui_.ButtonPrint2, &QToolButton::clicked, this, guarded([this] { ButtonPrintClick(print::Printout::TopResult); }));
    connect(ui_.ButtonSulje, &QToolButton::clicked, this, guarded([this] { ButtonSuljeClick(); }));
    connect(ui_.ButtonOhje, &QToolButton::clicked, this, guarded([this] { ButtonOhjeClick(); }));
    connect(new Clicks(ui_.Label1), &Clicks::clicked, this, guarded([this] { Label1Click(); }));
    connect(ui_.PanelNopat, &DicePanel::dieClicked, this, [this](int die) { guarded([this, die] { ImageNoppaClick(die); })(); });

    connect(ui_.StringGridPisteet, &StringGrid::keyDown, this, [this](int key) { guarded([this, key] { StringGridPisteetKeyDown(key); })(); });
    connect(ui_.StringGridPisteet, &StringGrid::mouseDown, this, guarded([this] { StringGridPisteetMouseDown(); }));

    ui_.StringGridPisteet->installEventFilter(this);
    ui_.StringGridParhaat->installEventFilter(this);
}

// What the game and the history tell reaches the window here. The advisor
// and the statistics follow the same news from their own windows.
void TFormYatzy::connectGame()
{
    connect(&program_.session(), &GameSession::thrown, this, &TFormYatzy::showThrow);
    connect(&program_.session(), &GameSession::toggled, this, &TFormYatzy::showToggle);
    connect(&program_.session(), &GameSession::recorded, this, &TFormYatzy::showRecording);
    connect(&program_, &play::Program::gameEnded, this, &TFormYatzy::finishGame);
    connect(&program_.session(), &GameSession::newGameStarted, this, [this] {
        showNewGame();
        showTurn();
    });
    connect(&program_.recorder(), &history::Recorder::problem, this, &TFormYatzy::tellHistoryProblem);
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
    ui_.PanelNopat->setDiceVisible(false);
    ui_.PanelNopat->showDice(game());
    ui_.StringGridPisteet->showScores();
    ui_.PanelHeittoKerta->showTotal(game().total());
    ui_.PanelHeittoKerta->showThrowsMade(game().throwsMade());
    program_.list().load();
    ui_.StringGridParhaat->showResults(program_.list().list());
    showDifference();
}

bool TFormYatzy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == ui_.StringGridPisteet || watched == ui_.StringGridParhaat))
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void TFormYatzy::FormResize()
{
    ui_.fitColumns();
}

// Without the column beside it the window keeps its designed size, but it
// can be maximised. Window managers do not maximise a window whose size is
// fixed, so the size is left free and a window that is dragged to another
// size springs back to it. With the column the player may size it.
void TFormYatzy::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (windowState() == Qt::WindowNoState && !columnHost_->attached() && size() != placement::Window)
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && !columnHost_->attached())
                resize(placement::Window);
        });
}

void TFormYatzy::ButtonHeitaClick()
{
    program_.session().throwDice();
}

void TFormYatzy::ImageNoppaClick(int die)
{
    program_.session().toggle(die);
}

void TFormYatzy::ButtonUusiClick()
{
    program_.session().startNew();
}

void TFormYatzy::StringGridPisteetKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        StringGridPisteetClick();
}

// Any press on the sheet, with any button, is a recording attempt in the
// current row; a left press on a score cell has already made it current.
void TFormYatzy::StringGridPisteetMouseDown()
{
    StringGridPisteetClick();
}

void TFormYatzy::StringGridPisteetClick()
{
    program_.session().recordIn(ui_.StringGridPisteet->currentRow());
}

void TFormYatzy::ButtonSuljeClick()
{
    close();
}

void TFormYatzy::ButtonOhjeClick()
{
    Application::instance()->help();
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

void TFormYatzy::FormClose()
{
    program_.list().saveIfChanged();
}

// A failed save keeps the window open, so that the next close tries again.
// Closing the window ends the program: the side windows and the help go
// with it.
void TFormYatzy::closeEvent(QCloseEvent *event)
{
    if (!endingOnRequest_ && (!historyMayBeLeft() || !runHandler([this] { FormClose(); }))) {
        event->ignore();
        return;
    }
    emit closing();
    if (HelpWindow *help = Application::instance()->helpWindow())
        help->close();
    event->accept();
}

// What the history could not store yet, and no file keeps either, would be
// lost at the close: the player hears of it, and may try again, or wait with
// the window open until the history can be written, or end the game anyway.
bool TFormYatzy::historyMayBeLeft()
{
    for (;;) {
        const QString unkept = unkeptHistory();
        if (unkept.isEmpty())
            return true;
        const history::GameHistory &history = program_.recorder().history();
        QMessageBox box(QMessageBox::Warning, Application::instance()->title(),
                        QStringLiteral("Pelihistoriaan ei voi nyt tallentaa, eikä tallentamatonta voi pitää tallessa muuallakaan. %1\n\n"
                                       "Tallentamatta on %2. Jos lopetat nyt, ne menetetään. Voit odottaa ikkuna auki, kunnes "
                                       "tallentaminen onnistuu, ja yrittää sitten uudelleen.")
                            .arg(history::faultText(history.fault(), history.file()), unkept),
                        QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("TallentamattaKysymys"));
        QPushButton *retry = box.addButton(QStringLiteral("&Yritä uudelleen"), QMessageBox::AcceptRole);
        QPushButton *wait = box.addButton(QStringLiteral("&Odota"), QMessageBox::RejectRole);
        QPushButton *quit = box.addButton(QStringLiteral("&Lopeta silti"), QMessageBox::DestructiveRole);
        box.setDefaultButton(retry);
        box.setEscapeButton(wait);
        box.exec();
        if (box.clickedButton() == quit)
            return true;
        if (box.clickedButton() != retry)
            return false;
    }
}

// Each is tried once more first; what is left, in words, or nothing.
QString TFormYatzy::unkeptHistory()
{
    program_.recorder().tryAgainNow();
    QStringList unkept;
    if (const int games = program_.recorder().unkeptGames(); games > 0)
        unkept << (games == 1 ? QStringLiteral("yksi päättynyt peli") : QStringLiteral("%1 päättynyttä peliä").arg(games));
    history::PracticeLog &answers = program_.practice().log();
    answers.tryAgainNow();
    if (const int practised = answers.waitingAnswers(); practised > 0)
        unkept << (practised == 1 ? QStringLiteral("yksi harjoituksen vastaus") : QStringLiteral("%1 harjoituksen vastausta").arg(practised));
    if (answers.testWaits())
        unkept << QStringLiteral("tehty tasokoe");
    if (unkept.size() > 1)
        return QStringList(unkept.mid(0, unkept.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" ja ") + unkept.constLast();
    return unkept.value(0);
}

// A dialog that is open is closed as if cancelled; the handler that opened it
// then ends, and this runs again.
void TFormYatzy::endOnRequest()
{
    if (endingOnRequest_)
        return;
    endRequested_ = true;
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->close();
        if (runningHandlers_ == 0)
            QMetaObject::invokeMethod(this, &TFormYatzy::endOnRequest, Qt::QueuedConnection);
        return;
    }
    if (runningHandlers_ > 0)
        return;
    try {
        FormClose();
    } catch (const std::exception &error) {
        qCritical("%s.", error.what());
    }
    endingOnRequest_ = true;
    close();
}

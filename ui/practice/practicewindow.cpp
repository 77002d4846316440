// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicewindow.h"

#include "history/recorder.h"
#include "platform/busycursor.h"
#include "platform/hiddenmenu.h"
#include "practice/fixedtest.h"
#include "practice/ownpositions.h"
#include "solver/advice.h"
#include "solver/position.h"
#include "solver/solvertable.h"
#include "ui/texts/choicedisplay.h"
#include "ui/panels/dicepanel.h"
#include "ui/panels/placement.h"
#include "ui/tables/figuretable.h"
#include "ui/tables/rankedchoices.h"
#include "ui/panels/sheetview.h"
#include "ui/panels/throwpanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <numeric>

namespace {

// A label for text that changes later. PlainText shows the text letter by letter, so a message set
// later, such as the log's problem in showStatus(), is not read as markup; wrapping lets long
// sentences break inside the window.
QLabel *createText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Both the hidden menu's item in connectInput() and the check in event() use this one constant. If
// they differed, the window would claim one key and throw on another.
constexpr QKeyCombination ThrowKey = Qt::ALT | Qt::Key_H;

// The ampersand in the text gives the button an Alt key of its own: Alt+S for "&Seuraava". The
// throw button loses its own again in connectInput().
QPushButton *createButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

// The player's answer in words: "pidä 5 5 5", "kirjaa Kuutoset (18)".
QString answerText(const game::Game &at, const practice::Answer &answer)
{
    // An answer is either a hold or a recording: where held has a value, the row is not looked at.
    if (answer.held)
        return choicedisplay::keepText(optimal::heldFaces(at.faces(), *answer.held));
    // The points are found by recording in a copy and reading the row back, so the rules of
    // scoring stay in the game and the position being answered is left as it was.
    game::Game recorded = at;
    recorded.recordIn(answer.row);
    return choicedisplay::recordText(answer.row, recorded.sheet().value(answer.row));
}

// The first row the position can record in, where the sheet's cursor stands
// at a new position.
int firstOpenRow(const game::Game &at)
{
    for (int row = 0; row < game::RowCount; ++row) {
        if (at.sheet().canRecord(row))
            return row;
    }
    return 0;
}

// The order is that of the headings given to testAnswers_ in the constructor, from column 0
// "Tilanne" to column 3 "Hinta". A column added to one must be added to the other at the same
// place.
enum TestAnswerColumn { TestNumberColumn, TestOwnColumn, TestBestColumn, TestCostColumn };

} // namespace

// Builds the window in its waiting state, with the throw, next and test buttons disabled until
// tableIsReady(). The widgets are made first, because createLayout() and connectInput() use them.
PracticeWindow::PracticeWindow(play::PracticeSession &session, optimal::SolverTable &table, QWidget *parent)
    : QWidget(parent), session_(session), table_(table), source_(createText(this, "LabelLahde")),
      progress_(new QProgressBar(this)), sheet_(new SheetView(session.position().sheet(), this)), dice_(new DicePanel(this)), throws_(new ThrowPanel(this)),
      throwButton_(createButton(this, "ButtonHeita", QStringLiteral("&Heitä!"))), nextButton_(createButton(this, "ButtonSeuraava", QStringLiteral("&Seuraava"))),
      verdict_(createText(this, "LabelTulos")), choices_(new RankedChoices(this)),
      testAnswers_(new FigureTable({QStringLiteral("Tilanne"), QStringLiteral("Valintasi"), QStringLiteral("Paras valinta"), QStringLiteral("Hinta")}, 0, this)),
      status_(createText(this, "LabelTilanne")),
      testButton_(createButton(this, "ButtonTasokoe", QStringLiteral("Aloita &tasokoe")))
{
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(QStringLiteral("Harjoitus"));
    createLayout();
    connectInput();
    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &PracticeWindow::tableIsReady);
    // These three signals drive the display. The input handlers pass the player's choice to the
    // session, and the window changes when the session reports back; only a die's hold is redrawn
    // straight from its handler.
    connect(&session_, &play::PracticeSession::positionShown, this, &PracticeWindow::showPosition);
    connect(&session_, &play::PracticeSession::answered, this, &PracticeWindow::reveal);
    connect(&session_, &play::PracticeSession::testFinished, this, &PracticeWindow::showTestResult);

    source_->setText(QStringLiteral("Lasketaan parhaan pelin taulukkoa…"));
    dice_->setDiceVisible(false);
    throwButton_->setEnabled(false);
    nextButton_->setEnabled(false);
    testButton_->setEnabled(false);
    // A ready signal sent before the connection above would not reach this window, so a solver
    // that already exists is taken up here.
    if (table_.solver())
        tableIsReady();
}

// The position as the game's window shows it on the left, the choices
// beneath the dice once answered.
void PracticeWindow::createLayout()
{
    // The game's own controls keep the game's light colours, as in the
    // game's window; the rest of the window keeps the desktop's theme.
    for (QWidget *control : std::initializer_list<QWidget *>{sheet_, dice_, throws_})
        control->setPalette(style()->standardPalette());
    progress_->setObjectName(QStringLiteral("ProgressTaulukko"));
    progress_->setRange(0, 100);
    progress_->setAccessibleName(QStringLiteral("Parhaan pelin taulukkoa lasketaan"));
    choices_->setObjectName(QStringLiteral("TaulukkoValinnat"));
    testAnswers_->setObjectName(QStringLiteral("TaulukkoKokeenVastaukset"));
    testAnswers_->setAccessibleName(QStringLiteral("Tasokokeen vastaukset ja niiden hinta"));
    // The first click on the cost's heading sorts from the largest cost down, where a table would
    // otherwise begin from the smallest.
    testAnswers_->horizontalHeaderItem(TestCostColumn)->setData(Qt::InitialSortOrderRole, QVariant::fromValue(Qt::DescendingOrder));
    testAnswers_->fitToWidth({TestOwnColumn, TestBestColumn});
    testAnswers_->hide();
    throws_->leaveOutDifference();
    // A screen reader is given the bare word, without the button text's ampersand and exclamation
    // mark.
    throwButton_->setAccessibleName(QStringLiteral("Heitä"));
    sheet_->setFixedWidth(placement::Window.width() - placement::RightSideWidth);
    dice_->setFixedSize(placement::RightSideWidth, placement::DicePanelHeight);
    throws_->setFixedSize(placement::RightSideWidth, placement::ThrowPanelHeight);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(throwButton_);
    buttons->addWidget(nextButton_);
    buttons->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(dice_);
    right->addWidget(throws_);
    right->addLayout(buttons);
    right->addWidget(verdict_);
    // The ranked choices and the test's answers share this place with equal stretch.
    // showPosition() and showTestResult() each hide one and show the other, so that the visible
    // one gets all the spare height.
    right->addWidget(choices_, 1);
    right->addWidget(testAnswers_, 1);
    auto *position = new QHBoxLayout;
    position->addWidget(sheet_);
    position->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(testButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(source_);
    layout->addWidget(progress_);
    layout->addLayout(position, 1);
    layout->addLayout(bottom);
}

// The same mouse and keys as in the game: the digits hold and free the
// dice, Alt+H throws, Enter in the sheet records in its row.
void PracticeWindow::connectInput()
{
    auto *menu = new HiddenMenu(this);
    for (int die = 1; die <= game::DiceCount; ++die) {
        // Qt's digit keys are consecutive codes, so die 1 gets Key_1 and die 5 gets Key_5. This
        // holds for dice up to 9.
        QAction *item = menu->addItem(QStringLiteral("Noppa%1").arg(die), QStringLiteral("Noppa%1").arg(die), QKeyCombination(Qt::Key(Qt::Key_0 + die)));
        // The die is captured by value, since the loop's variable is gone by the time the key is
        // pressed.
        connect(item, &QAction::triggered, this, [this, die] { ImageNoppaClick(die); });
    }
    // The throw button's key is the menu's, not a shortcut of the window's,
    // where it would meet the game's own Heitä!.
    throwButton_->setShortcut(QKeySequence());
    // The key goes through the button's click(), which does nothing while the button is disabled,
    // so Alt+H obeys the same state as the mouse.
    connect(menu->addItem(QStringLiteral("MiHeita"), QStringLiteral("Heitä"), ThrowKey), &QAction::triggered, throwButton_, &QPushButton::click);
    connect(dice_, &DicePanel::dieClicked, this, &PracticeWindow::ImageNoppaClick);
    connect(throwButton_, &QPushButton::clicked, this, &PracticeWindow::ButtonHeitaClick);
    connect(nextButton_, &QPushButton::clicked, this, &PracticeWindow::ButtonSeuraavaClick);
    connect(testButton_, &QPushButton::clicked, this, &PracticeWindow::ButtonTasokoeClick);
    connect(sheet_, &StringGrid::mouseDown, this, [this] { StringGridPisteetClick(); });
    // Key_Return is the main keyboard's Enter and Key_Enter the number pad's; both record.
    connect(sheet_, &StringGrid::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            StringGridPisteetClick();
    });
}

// The widgets are children of the window and are deleted with it by Qt. The session and the table
// are references and are left as they are.
PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::showEvent(QShowEvent *event)
{
    // The table is asked for when the window is shown, not when it is built. Every later show asks
    // again, so the request must bear repeating.
    table_.request();
    QWidget::showEvent(event);
}

// Alt+H throws the practice's dice while a control of the practice has the
// focus, and the game's elsewhere: the key is taken before the game's
// button sees it.
bool PracticeWindow::event(QEvent *event)
{
    // Qt offers a key as a ShortcutOverride before it looks for a matching shortcut, and passes it
    // from the focused control up through its parents. Accepting it here makes Qt deliver an
    // ordinary key press instead. The type is checked first because the cast holds only for key
    // events.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->keyCombination() == ThrowKey) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Practice begins once the table is ready, or where it stood when the
// window was closed.
void PracticeWindow::tableIsReady()
{
    progress_->hide();
    testButton_->setEnabled(true);
    // A session that already has a position keeps it, and it is merely drawn. Otherwise begin()
    // starts one, and the drawing is left to the positionShown signal.
    if (session_.ready()) {
        showPosition();
    } else {
        const BusyCursor busy;
        session_.begin();
    }
}

// Puts the whole window into its unanswered state. It must undo everything that reveal() and
// showTestResult() leave behind: hidden dice, hidden choices, the test's answers and the enabled
// next button.
void PracticeWindow::showPosition()
{
    const game::Game &position = session_.position();
    sheet_->showScores();
    sheet_->repaintAll();
    dice_->setDiceVisible(true);
    dice_->showDice(position);
    throws_->showThrowsMade(position.throwsMade());
    throws_->showTotal(position.total());
    source_->setText(sourceText());
    // While throws remain, the player may hold or record; once they are used up, recording is the
    // only answer left, and the text says so.
    verdict_->setText(position.throwsMade() < game::Game::MaxThrows
                          ? QStringLiteral("Pidä nopat, jotka haluat pitää, ja heitä – tai kirjaa heitto taulukkoon.")
                          : QStringLiteral("Heitot on käytetty: kirjaa heitto johonkin luokkaan."));
    choices_->clearChoices();
    choices_->show();
    testAnswers_->hide();
    // Nothing of the last answer is left selected for Enter to record in.
    sheet_->setCurrentCell(1, firstOpenRow(position));
    // This must come before the focus is given below: the throw button gets it only when enabled,
    // as a disabled button cannot take it. With all throws used the sheet gets it, ready for
    // Enter.
    throwButton_->setEnabled(position.throwsMade() < game::Game::MaxThrows);
    nextButton_->setEnabled(false);
    showStatus();
    (throwButton_->isEnabled() ? static_cast<QWidget *>(throwButton_) : sheet_)->setFocus();
}

// The first case that fits decides the text: a running test, then an earlier answer to the same
// position, then the player's own game, and last the typical player's. A test position that also
// has a repetition card is thus told as the test's, without its earlier cost.
QString PracticeWindow::sourceText() const
{
    const practice::PracticePosition &current = session_.current();
    // The test's position counts from 0, so the first is shown as 1. The condition asks whether
    // there is a value, not whether it is nonzero, so position 0 counts as in the test.
    if (const std::optional<int> test = session_.testPosition())
        return QStringLiteral("Tasokoe: tilanne %1/%2. Valintoja ei näytetä kokeen aikana.").arg(*test + 1).arg(practice::fixedtest::PositionCount);
    // The card is looked up by the position's record, whatever its source: an own mistake that has
    // a card shows the cost of the latest answer, not the cost in the game.
    if (const practice::Repetition::Card *card = session_.queue().repetition().card(current.record))
        return optimal::asGoodAsTheBest(card->lastCost) ? QStringLiteral("Kertaus: viimeksi valitsit parhaan.")
                                                         : QStringLiteral("Kertaus: viimeksi valintasi maksoi %1 pistettä.").arg(choicedisplay::cost(card->lastCost));
    if (current.source == practice::Source::OwnGame)
        return QStringLiteral("Omasta pelistäsi: valintasi tässä maksoi %1 pistettä.").arg(choicedisplay::cost(current.costInGame));
    return QStringLiteral("Tyypillisen pelaajan pelistä: tässä valinnalla on väliä.");
}

void PracticeWindow::showStatus()
{
    // The button serves both to start and to break off the test, so each branch sets its text as
    // well as the status.
    if (session_.testPosition()) {
        status_->setText(QStringLiteral("Tasokoe: vastattu %1/%2.").arg(session_.testAnswers()).arg(practice::fixedtest::PositionCount));
        testButton_->setText(QStringLiteral("Keskeytä &tasokoe"));
        return;
    }
    testButton_->setText(QStringLiteral("Aloita &tasokoe"));
    QString text = QStringLiteral("Vastauksia %1 · harjoittelemattomia omia virheitä %2").arg(session_.queue().repetition().answers()).arg(session_.queue().ownLeft());
    // A problem with the log goes on a line of its own below the counts, and disappears at the
    // next call after the log reports none.
    if (!session_.log().problem().isEmpty())
        text += QLatin1Char('\n') + session_.log().problem();
    status_->setText(text);
}

void PracticeWindow::ImageNoppaClick(int die)
{
    // A die is drawn again only when toggle() returns true; a refused click leaves the picture
    // alone. Dice count from 1 here, as in connectInput().
    if (session_.toggle(die))
        dice_->showDie(session_.position(), die);
}

void PracticeWindow::ButtonHeitaClick()
{
    const game::Game &position = session_.position();
    // The checks stand here as well as in the button's state, because the handler is public and
    // can be called without the button. No dice are thrown: the dice held are the answer.
    if (!session_.isAnswered() && position.throwsMade() < game::Game::MaxThrows)
        session_.answer(practice::Answer::hold(position.heldDice()));
}

void PracticeWindow::StringGridPisteetClick()
{
    const int row = sheet_->currentRow();
    // A press on a row that cannot be recorded in, or after the answer, does nothing, so the sheet
    // may stay enabled all the time.
    if (!session_.isAnswered() && session_.position().sheet().canRecord(row))
        session_.answer(practice::Answer::record(row));
}

void PracticeWindow::reveal(const optimal::Decision &decision)
{
    const game::Game &position = session_.position();
    const optimal::Position at = optimal::Position::after(position.record());
    // The solver is used without a null check, so the table must be ready whenever an answer is
    // revealed. This window begins practice only from tableIsReady().
    const std::vector<optimal::Option> ranked = optimal::options(*table_.solver(), at);
    // The decision comes in the solver's terms; only the field that its kind names is used. Turned
    // back into an Answer, it can go through the same answerText() as the choice made in the game.
    const practice::Answer given = decision.kind == optimal::Decision::Kind::Hold ? practice::Answer::hold(decision.held) : practice::Answer::record(decision.row);
    choices_->showChoices(at, ranked, position.heldDice(), given.held ? placeOfHold(at, ranked, *given.held) : placeOfRecording(ranked, given.row));

    const QString own = answerText(position, given);
    // asGoodAsTheBest() decides the wording, as in sourceText(), so the same cost is called the
    // best in both places. Giving arg() several texts at once fills the places in one pass, so a
    // percent sign inside an inserted text is not taken for a place.
    QString text = optimal::asGoodAsTheBest(decision.cost())
                       ? QStringLiteral("Valitsit parhaan: %1, odotettu loppusumma %2.").arg(own, choicedisplay::points(decision.chosenTotal))
                       : QStringLiteral("Valintasi %1 maksoi %2 pistettä. Paras: %3, odotettu loppusumma %4.")
                             .arg(own, choicedisplay::cost(decision.cost()), choicedisplay::choiceText(decision.best), choicedisplay::points(decision.bestTotal));
    // Only a position that carries the choice made in its game gets this second line.
    if (const practice::PracticePosition &current = session_.current(); current.played)
        text += QStringLiteral("\nPelissä valitsit: %1, hinta %2.").arg(answerText(position, *current.played), choicedisplay::cost(current.costInGame));
    verdict_->setText(text);
    throwButton_->setEnabled(false);
    nextButton_->setEnabled(true);
    // With the focus here, Enter goes on to the next position.
    nextButton_->setFocus();
    showStatus();
}

// The own positions may be found again first.
void PracticeWindow::ButtonSeuraavaClick()
{
    // The busy cursor lasts until this object goes out of scope, at the end of the function and so
    // after next() has returned.
    const BusyCursor busy;
    session_.next();
}

// A test broken off leaves nothing: the player is asked first.
void PracticeWindow::ButtonTasokoeClick()
{
    // Starting needs no question, since nothing is lost by it.
    if (!session_.testPosition()) {
        session_.startTest();
        return;
    }
    const int answers = session_.testAnswers();
    // With no answers, nothing is added to the question; 1 answer gets the singular sentence, and
    // 5 answers the plural one with the number. Each sentence begins with a space because it
    // follows the question mark directly.
    const QString lost = answers == 0   ? QString()
                         : answers == 1 ? QStringLiteral(" Sen ainoa vastaus jää pois.")
                                        : QStringLiteral(" Sen %1 vastausta jää pois.").arg(answers);
    QMessageBox box(QMessageBox::Question, windowTitle(), QStringLiteral("Keskeytetäänkö tasokoe?%1 Keskeytettyä koetta ei tallenneta.").arg(lost),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("KeskeytaKysymys"));
    QPushButton *breakOff = box.addButton(QStringLiteral("&Keskeytä"), QMessageBox::DestructiveRole);
    QPushButton *goOn = box.addButton(QStringLiteral("&Jatka koetta"), QMessageBox::RejectRole);
    // Enter and Escape both go on with the test, so only a deliberate choice of the other button
    // loses the answers.
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    // The box owns its buttons and lives to the end of the function, so the pointers can still be
    // compared after exec() returns.
    if (box.clickedButton() == breakOff)
        session_.breakOffTest();
}

void PracticeWindow::showTestResult(const play::PracticeSession::TestResult &result)
{
    QString text = QStringLiteral("Tasokoe valmis: annoit pois keskimäärin %1 pistettä päätöstä kohden. Parhaita valintoja %2/%3.")
                       .arg(choicedisplay::cost(result.givenAwayPerDecision))
                       .arg(result.bestAnswers)
                       .arg(result.answers);
    if (result.before) {
        // The time is made local before the date is taken from it: 22:30 UTC in winter is already
        // 0:30 the next day in Finland. Without an earlier test, the line is left out.
        text += QStringLiteral("\nEdellinen koe %1: %2.").arg(QLocale().toString(result.before->takenAt.toLocalTime().date(), QLocale::ShortFormat),
                                                             choicedisplay::cost(result.before->givenAwayPerDecision));
    }
    sheet_->showScores();
    sheet_->repaintAll();
    // No position is on show after the test, so the dice are hidden and the throws and total set
    // to 0 until showPosition() brings them back.
    dice_->setDiceVisible(false);
    throws_->showThrowsMade(0);
    throws_->showTotal(0);
    // A test that could not be stored yet is not told as kept.
    source_->setText(result.stored ? QStringLiteral("Tasokoe on tehty. Tulokset näkyvät tilastoissa (F3).")
                                   : QStringLiteral("Tasokoe on tehty, mutta sitä ei ole vielä tallennettu. Se tallennetaan, kun "
                                                    "pelihistoriaan voi kirjoittaa, ja tulokset näkyvät sitten tilastoissa (F3)."));
    verdict_->setText(text);
    choices_->clearChoices();
    choices_->hide();
    showTestAnswers(result.given);
    throwButton_->setEnabled(false);
    // The next button leads from the result back to practice.
    nextButton_->setEnabled(true);
    nextButton_->setFocus();
    showStatus();
}

// Each of the test's answers beside the best, with what it cost; sorted by
// the cost, the costliest first.
void PracticeWindow::showTestAnswers(const std::vector<history::PracticeAnswer> &given)
{
    const std::vector<practice::PracticePosition> &positions = practice::fixedtest::positions();
    // With sorting on, the table could move a row as soon as a cell is set, and the remaining
    // cells would land in another row.
    testAnswers_->setSortingEnabled(false);
    testAnswers_->clearContents();
    // The shorter of the two lists sets the number of rows, so that the row can index both: 12
    // answers to 20 positions would make 12 rows.
    testAnswers_->setRowCount(static_cast<int>(std::min(given.size(), positions.size())));
    for (int row = 0; row < testAnswers_->rowCount(); ++row) {
        const practice::PracticePosition &position = positions[static_cast<std::size_t>(row)];
        // The result is used unchecked, so every position of the fixed test must have a record
        // that gives a game.
        const game::Game at = *practice::gameAt(position.record);
        // Answers and positions are paired by index alone, so the answers must come in the test's
        // own order.
        const history::PracticeAnswer &answer = given[static_cast<std::size_t>(row)];
        testAnswers_->setFigure(row, TestNumberColumn, QString::number(row + 1), row + 1);
        testAnswers_->setWords(row, TestOwnColumn, answerText(at, answer.answer));
        // A position without a stored best choice gets an empty cell.
        testAnswers_->setWords(row, TestBestColumn, position.best ? answerText(at, *position.best) : QString());
        testAnswers_->setFigure(row, TestCostColumn, choicedisplay::cost(answer.cost), answer.cost);
    }
    testAnswers_->setSortingEnabled(true);
    testAnswers_->sortItems(TestNumberColumn);
    testAnswers_->fitColumns();
    testAnswers_->show();
}

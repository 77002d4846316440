// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include "categoriespage.h"
#include "figurespage.h"
#include "gamespage.h"
#include "picturespage.h"
#include "platform/application.h"
#include "platform/savefiledialog.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"
#include "testspage.h"
#include "ui/shared/panelwidth.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How long a reading of the history goes untold.
constexpr int ReadingToldAfter = 150; // milliseconds
// The label also carries the words for opening and updating the history, so read() sets these
// again before each reading.
const QString ReadingText = QStringLiteral("Luetaan pelihistoriaa…");

} // namespace

StatisticsWindow::StatisticsWindow(history::Recorder &recorder, optimal::SolverTable &table, play::TargetAdvice &target, QWidget *parent)
    : QWidget(parent), recorder_(recorder), history_(recorder.history()), table_(table), target_(target),
      reader_(new history::HistoryReader(history_.file(), this)), readingShown_(new QTimer(this)), message_(new QLabel(this)),
      progressText_(new QLabel(QStringLiteral("Lasketaan parhaan pelin taulukkoa pelien analyysia varten…"), this)), progress_(new QProgressBar(this)),
      figures_(new FiguresPage(this)), categories_(new CategoriesPage(this)), pictures_(new PicturesPage(this)), games_(new GamesPage(this)),
      tests_(new TestsPage(this))
{
    setObjectName(QStringLiteral("Tilastot"));
    setWindowTitle(QStringLiteral("Tilastot"));
    setMinimumWidth(panelwidth::Least);
    progressText_->setWordWrap(true);
    message_->setObjectName(QStringLiteral("LabelViesti"));
    message_->setWordWrap(true);
    progress_->setObjectName(QStringLiteral("ProgressTaulukko"));
    progress_->setAccessibleName(progressText_->text());
    progress_->setRange(0, 100);

    auto *tabs = new QTabWidget(this);
    tabs->addTab(scrolling(figures_), QStringLiteral("&Luvut"));
    tabs->addTab(scrolling(categories_), QStringLiteral("Lu&okat"));
    tabs->addTab(scrolling(pictures_), QStringLiteral("&Kuvat"));
    tabs->addTab(scrolling(games_), QStringLiteral("&Pelit"));
    const int testsPage = tabs->addTab(scrolling(tests_), QStringLiteral("Ta&sokoe"));
    // The fixed test's scores are the same whatever games are counted.
    connect(tabs, &QTabWidget::currentChanged, this, [this, testsPage](int page) {
        // Connected only after the pages are added: the first page added becomes the current one
        // and sends this signal, and kindChoice_ is still null until createKindChoice() runs
        // below.
        kindChoice_->setEnabled(page != testsPage);
        kindLabel_->setEnabled(page != testsPage);
    });
    auto *layout = new QVBoxLayout(this);
    // This also makes reading_, so it must come before the label is laid out and before the
    // connections that take it.
    layout->addLayout(createKindChoice());
    layout->addWidget(reading_);
    layout->addWidget(message_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);
    layout->addWidget(tabs, 1);

    // A quick reading is not told: the words would only flicker.
    readingShown_->setSingleShot(true);
    readingShown_->setInterval(ReadingToldAfter);
    connect(readingShown_, &QTimer::timeout, reading_, &QLabel::show);
    connect(reader_, &history::HistoryReader::figuresRead, this, &StatisticsWindow::showFigures);
    connect(reader_, &history::HistoryReader::testScoresRead, this, &StatisticsWindow::showScores);
    connect(reader_, &history::HistoryReader::exported, this, &StatisticsWindow::exported);
    // Only the words change here; read() decides whether the label is seen.
    connect(&recorder_, &history::Recorder::preparing, reading_, [this](int percent) {
        reading_->setText(QStringLiteral("Pelihistoriaa päivitetään: %1 %").arg(percent));
    });
    connect(games_, &GamesPage::analysisAsked, this, &StatisticsWindow::showAnalysis);
    connect(games_, &GamesPage::exportAsked, this, &StatisticsWindow::exportGames);
    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &StatisticsWindow::tableIsReady);
    connect(&table_.optimalTotals(), &optimal::OptimalTotals::ready, this, &StatisticsWindow::showOptimalTotals);
    // The solver may be there before the window is. Without this call the progress bar would then
    // stand, and the analysis stay shut off, until a signal came.
    if (table_.solver())
        tableIsReady();
    showOptimalTotals();
}

// Beside the player's own figures, once at hand: where each past game
// stands among the optimal player's, and the optimal player's mean in each
// category.
void StatisticsWindow::showOptimalTotals()
{
    const optimal::TotalDistribution *totals = table_.optimalTotals().totals();
    games_->setOptimalTotals(totals);
    categories_->setOptimalTotals(totals);
}

// The games of the list by default: those played without advice.
QBoxLayout *StatisticsWindow::createKindChoice()
{
    kindChoice_ = new QComboBox(this);
    kindChoice_->setObjectName(QStringLiteral("ValintaPelit"));
    kindChoice_->addItem(QStringLiteral("ilman neuvoja pelatuista peleistä"), QVariant::fromValue(history::GameKind::Unassisted));
    kindChoice_->addItem(QStringLiteral("neuvojen kanssa pelatuista peleistä"), QVariant::fromValue(history::GameKind::Assisted));
    kindChoice_->addItem(QStringLiteral("kaikista peleistä"), QVariant::fromValue(history::GameKind::All));
    // The choice's words whole where there is room; a narrow window elides
    // them down to some 16 letters, not the window's width.
    kindChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kindChoice_->setMinimumContentsLength(16);
    // The least width comes from the 16 letters set just above, so it must be taken after them.
    // The policy that follows then lets the preferred width go by the items' words.
    kindChoice_->setMinimumWidth(kindChoice_->minimumSizeHint().width());
    kindChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kindLabel_ = new QLabel(QStringLiteral("&Tilastot"), this);
    kindLabel_->setBuddy(kindChoice_);
    // Connected after the items are added, since the first one added becomes current and would
    // already ask for a reading and announce a choice. Until then kind_ agrees with that item by
    // its initial value.
    connect(kindChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The kind is stored before the refresh, because read() hands kind_ to the reader.
        kind_ = kindChoice_->itemData(index).value<history::GameKind>();
        refreshGames();
        emit kindChosen(kind_);
    });
    reading_ = new QLabel(ReadingText, this);
    reading_->setObjectName(QStringLiteral("LabelLuetaan"));
    // Hidden explicitly, as a child that is not would appear together with the window.
    reading_->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(kindLabel_);
    row->addWidget(kindChoice_);
    row->addStretch();
    return row;
}

// A page keeps its least size and scrolls where the window is smaller.
QScrollArea *StatisticsWindow::scrolling(QWidget *page)
{
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the area; otherwise it would keep its own size in a larger window.
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}


void StatisticsWindow::showMessage(const QStringList &lines)
{
    message_->setText(lines.join(QLatin1Char('\n')));
    // With nothing to say the label is hidden, so that it takes no room above the pages.
    message_->setVisible(!lines.isEmpty());
}

QStringList StatisticsWindow::waitingLines()
{
    // Gives one line at most, and none when no game waits, so that callers can put their own lines
    // after it.
    const int waiting = recorder_.waitingGames();
    if (waiting == 0)
        return {};
    const QString games = waiting == 1 ? QStringLiteral("Yksi päättynyt peli odottaa pääsyä pelihistoriaan.")
                                       : QStringLiteral("%1 päättynyttä peliä odottaa pääsyä pelihistoriaan.").arg(waiting);
    // While the history is opened, why the last try could not finish.
    const history::Fault fault = recorder_.preparationFault() != history::Fault::None ? recorder_.preparationFault() : history_.fault();
    // Trimmed so that a fault without words leaves no space at the end.
    return {QStringList{games, history::faultText(fault, history_.file())}.join(QLatin1Char(' ')).trimmed()};
}

QString StatisticsWindow::causeOf(const QSqlError &error) const
{
    return history::faultText(history::faultOf(error, history_.file()), history_.file());
}

// Games that wait to be stored, files among theirs that held no game, games
// that could not be read and rows that are no game, before the figures.
QStringList StatisticsWindow::notices()
{
    QStringList lines = waitingLines();
    if (lastReading_.error.isValid())
        lines << QStringLiteral("Kaikkia pelejä ei voitu lukea. %1").arg(causeOf(lastReading_.error));
    if (lastReading_.listError.isValid())
        lines << QStringLiteral("Päättyneiden pelien luetteloa ei voitu lukea. %1").arg(causeOf(lastReading_.listError));
    if (const int aside = recorder_.setAsideKeptFiles(); aside > 0)
        lines << (aside == 1 ? QStringLiteral("Odottavien pelien kansiossa oli tiedosto, joka ei ole peli; se on siirretty sivuun.")
                             : QStringLiteral("Odottavien pelien kansiossa oli %1 tiedostoa, jotka eivät ole pelejä; ne on siirretty sivuun.").arg(aside));
    if (const int leftOut = lastReading_.leftOut; leftOut > 0)
        lines << (leftOut == 1 ? QStringLiteral("1 rivi ohitettiin virheellisenä.") : QStringLiteral("%1 riviä ohitettiin virheellisinä.").arg(leftOut));
    // Said only when there is no other notice: games that wait or could not be read would make
    // these words misleading.
    if (lastReading_.games == 0 && lines.isEmpty())
        lines << QStringLiteral("Yhtään peliä ei ole vielä päättynyt.");
    return lines;
}

// Hidden, the window reads again once it shows; while the history opens,
// it says so with the waiting games; a reading under way tells them as it
// ends.
void StatisticsWindow::showWaiting()
{
    // In both cases refreshGames() starts no reading. It marks the games as stale, and if the
    // window is visible it also says that the history is being opened.
    if (!isVisible() || recorder_.isPreparing())
        refreshGames();
    else if (!reader_->isReadingFigures())
        showMessage(notices());
}

void StatisticsWindow::setKind(history::GameKind kind)
{
    // Setting another index runs the same handler as the player's choice, so it also reads again
    // and emits kindChosen. Setting the current kind does neither.
    kindChoice_->setCurrentIndex(kindChoice_->findData(QVariant::fromValue(kind)));
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    // Qt marks a widget visible before it sends this event, so read() gets past its check. Both
    // flags start as true, so the first showing asks for everything, and later ones only for what
    // has become stale since.
    if (gamesStale_ || testsStale_)
        read(gamesStale_, testsStale_);
    QWidget::showEvent(event);
}

void StatisticsWindow::tableIsReady()
{
    progressText_->hide();
    progress_->hide();
    games_->allowAnalysis();
}

void StatisticsWindow::refresh()
{
    read(true, true);
}

void StatisticsWindow::refreshGames()
{
    read(true, false);
}

void StatisticsWindow::refreshTests()
{
    read(false, true);
}

// Every refresh and the show event meet here. Requests gather in the two flags, so one made while
// the window is hidden or the history is opening is not lost, and several become one:
// refreshGames() twice and refreshTests() once while hidden give one reading of each at the next
// showing.
void StatisticsWindow::read(bool games, bool tests)
{
    gamesStale_ = gamesStale_ || games;
    testsStale_ = testsStale_ || tests;
    if (!isVisible())
        return;
    // The flags stay set, so a later call still reads. The words are shown at once here, without
    // waiting for the timer.
    if (recorder_.isPreparing()) {
        showMessage(waitingLines());
        reading_->setText(QStringLiteral("Pelihistoriaa avataan…"));
        reading_->show();
        return;
    }
    if (!history_.isAvailable()) {
        // The requests count as dealt with, so showing the window again does not try once more;
        // the next refresh does.
        gamesStale_ = testsStale_ = false;
        showMessage(waitingLines() << history_.problem());
        return;
    }
    reading_->setText(ReadingText);
    // The flag is tested and cleared in one step, so a request is passed on once, while a later
    // one asks the reader again even if this reading is still under way.
    if (std::exchange(gamesStale_, false))
        reader_->readFigures(kind_, recorder_.noGames());
    if (std::exchange(testsStale_, false))
        reader_->readTestScores();
    // A running timer is left alone, since starting it again would begin its wait anew, and
    // requests in quick succession would keep putting the words off.
    if (!readingShown_->isActive() && !reading_->isVisible())
        readingShown_->start();
}

// The words of a reading under way go once nothing is read.
void StatisticsWindow::readingEnded()
{
    // Figures and scores arrive by separate signals; while the other is still being read, the
    // words stay.
    if (isReading())
        return;
    // A timer still waiting would otherwise show the words after the reading is over.
    readingShown_->stop();
    reading_->hide();
}

void StatisticsWindow::showFigures(const history::HistoryFigures &read)
{
    readingEnded();
    const history::Statistics &figures = read.statistics;
    // The list takes the kind that was read, not kind_, which the player may have changed since
    // the reading began, so that the list and the figures tell of the same games.
    const QSqlError listError = games_->showGames(history_.database(), read.kind, figures.leftOut);
    // Stored before notices() is called, which takes its lines from here. showWaiting() uses it
    // again later without a new reading.
    lastReading_ = {figures.error, listError, static_cast<int>(figures.leftOut.size()), figures.games};
    showMessage(notices());
    figures_->showFigures(figures);
    categories_->showFigures(figures);
    pictures_->showFigures(figures);
}

void StatisticsWindow::showScores(const std::vector<history::TestScore> &scores)
{
    readingEnded();
    tests_->showScores(scores);
}

void StatisticsWindow::showAnalysis(int row)
{
    // A negative row names no game. The window only passes the request on, with the game's number
    // and the words for its end.
    if (table_.solver() && row >= 0)
        emit pastGameAsked(games_->gameId(row), games_->endedText(row));
}

// The file is written only when every game could be read, and then whole,
// on the reader's thread.
void StatisticsWindow::exportGames()
{
    const QString title = Application::instance()->title();
    // Opened before the dialog, so that the player does not choose a file in vain.
    if (!history_.open()) {
        QMessageBox::warning(this, title, history_.problem());
        return;
    }
    const QString file = askFileToSave(this, QStringLiteral("Vie pelit CSV-tiedostoksi"), QStringLiteral("silmuri-pelit.csv"), QStringLiteral("CSV-tiedostot (*.csv)"));
    // No file was chosen, so nothing is exported and the shown state stays as it was.
    if (file.isEmpty())
        return;
    games_->showExportState(QStringLiteral("Viedään pelejä tiedostoon %1…").arg(QDir::toNativeSeparators(file)));
    reader_->exportCsv(file);
}

void StatisticsWindow::exported(const history::CsvExport &done)
{
    const QString title = Application::instance()->title();
    const QString file = QDir::toNativeSeparators(done.file);
    // An empty text takes away the words that exportGames() put there, so a failed export does not
    // seem to be still running.
    games_->showExportState(done.written ? QStringLiteral("Pelit vietiin tiedostoon %1.").arg(file) : QString());
    // The reading error comes first: the file is not written then either, and the second message
    // would blame the file for it.
    if (done.readError.isValid())
        QMessageBox::warning(this, title, QStringLiteral("Kaikkia pelejä ei voitu lukea, joten tiedostoa %1 ei kirjoitettu. %2").arg(file, causeOf(done.readError)));
    else if (!done.written)
        QMessageBox::warning(this, title, QStringLiteral("Tiedostoon %1 ei voi kirjoittaa.").arg(file));
}


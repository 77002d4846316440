// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include "game/replay.h"
#include "game/sheetrows.h"
#include "histogramchart.h"
#include "history/practicelog.h"
#include "history/statistics.h"
#include "pastgamesmodel.h"
#include "pastgamewindow.h"
#include "platform/application.h"
#include "practice/fixedtest.h"
#include "serieschart.h"
#include "solver/analysis.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"
#include "ui/shared/choicedisplay.h"
#include "ui/shared/figuretable.h"
#include "ui/shared/sidewindows.h"

#include <QDir>
#include <QFileDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// How long a reading of the history goes untold.
constexpr int ReadingToldAfter = 150; // milliseconds
const QString ReadingText = QStringLiteral("Luetaan pelihistoriaa…");

enum CategoryMeansColumn { CategoryColumn, MeanColumn, OptimalMeanColumn, DifferenceColumn };
enum GivenAwayColumn { GivenCategoryColumn, FirstHoldColumn, SecondHoldColumn, RecordingColumn, GivenSumColumn };

// The figures in their order, each with the name of the label that shows it
// and its title.
struct FigureRow {
    StatisticsWindow::Figure figure;
    const char *name;
    QString title;
};
const std::vector<FigureRow> &figureRows()
{
    using enum StatisticsWindow::Figure;
    static const std::vector<FigureRow> rows = {
        {Games, "LukuPelit", QStringLiteral("Pelattuja pelejä")},
        {Mean, "LukuKeskiarvo", QStringLiteral("Keskiarvo")},
        {Median, "LukuMediaani", QStringLiteral("Mediaani")},
        {Best, "LukuParas", QStringLiteral("Paras")},
        {StandardDeviation, "LukuKeskihajonta", QStringLiteral("Keskihajonta")},
        {BonusRate, "LukuBonus", QStringLiteral("Bonus saavutettu")},
        {YatzyRate, "LukuYatzy", QStringLiteral("Yatzy saavutettu")},
        {GivenAway, "LukuAnnettuPois", QStringLiteral("Annettu pois päätöstä kohden")},
        {GivenAwayLately, "LukuAnnettuPoisViime", QStringLiteral("Annettu pois päätöstä kohden, viimeiset %1 peliä").arg(history::Statistics::AverageOf)},
        {Luck, "LukuTuuri", QStringLiteral("Tuuri keskimäärin pelissä")},
    };
    return rows;
}

QString categoryLabel(int category)
{
    const std::string_view label = game::sheetRow(game::rowOf(category)).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QString share(double rate)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(rate * 100, 'f', 1) + QStringLiteral(" % peleistä");
}

QString optionalPoints(const std::optional<double> &value)
{
    return value ? choicedisplay::points(*value) : QStringLiteral("– (ei vielä analysoitu)");
}

// A series chart's words: its title and axes, and the names of its two lines
// in its key, which a screen reader hears before where the figures are.
void nameSeriesChart(SeriesChart &chart, const chartaxes::ChartTexts &texts, const QString &whereFigures)
{
    const QString valueName = QStringLiteral("yksittäinen peli");
    const QString averageName = QStringLiteral("%1 pelin liukuva keskiarvo").arg(history::Statistics::AverageOf);
    chart.setTexts(texts);
    chart.setLineNames(valueName, averageName);
    chart.setAccessibleName(texts.title);
    chart.setAccessibleDescription(QStringLiteral("Ohut viiva: %1; paksu viiva: %2. %3").arg(valueName, averageName, whereFigures));
}

} // namespace

StatisticsWindow::StatisticsWindow(history::Recorder &recorder, optimal::SolverTable &table, QWidget *parent)
    : QWidget(parent, Qt::Window), recorder_(recorder), history_(recorder.history()), table_(table),
      reader_(new history::HistoryReader(history_.file(), this)), readingShown_(new QTimer(this)), message_(new QLabel(this)),
      progressText_(new QLabel(QStringLiteral("Lasketaan parhaan pelin taulukkoa pelien analyysia varten…"), this)), progress_(new QProgressBar(this))
{
    setObjectName(QStringLiteral("Tilastot"));
    setWindowTitle(QStringLiteral("Tilastot"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 640);
    message_->setObjectName(QStringLiteral("LabelViesti"));
    message_->setWordWrap(true);
    progress_->setObjectName(QStringLiteral("ProgressTaulukko"));
    progress_->setAccessibleName(progressText_->text());
    progress_->setRange(0, 100);

    auto *tabs = new QTabWidget(this);
    tabs->addTab(scrolling(createFigures()), QStringLiteral("&Luvut"));
    tabs->addTab(scrolling(createCategories()), QStringLiteral("Lu&okat"));
    tabs->addTab(scrolling(createPictures()), QStringLiteral("&Kuvat"));
    tabs->addTab(scrolling(createGames()), QStringLiteral("&Pelit"));
    tabs->addTab(scrolling(createTests()), QStringLiteral("Ta&sokoe"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createKindChoice());
    layout->addWidget(message_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);
    layout->addWidget(tabs, 1);

    // A quick reading is not told: the words would only flicker.
    readingShown_->setSingleShot(true);
    readingShown_->setInterval(ReadingToldAfter);
    connect(readingShown_, &QTimer::timeout, reading_, &QLabel::show);
    connect(reader_, &history::HistoryReader::figuresRead, this, &StatisticsWindow::showFigures);
    connect(reader_, &history::HistoryReader::exported, this, &StatisticsWindow::exported);
    connect(&recorder_, &history::Recorder::preparing, reading_, [this](int percent) {
        reading_->setText(QStringLiteral("Pelihistoriaa päivitetään: %1 %").arg(percent));
    });
    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &StatisticsWindow::tableIsReady);
    connect(&table_.optimalTotals(), &optimal::OptimalTotals::ready, this, &StatisticsWindow::showOptimalTotals);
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
    pastGames_->setOptimalTotals(totals);
    for (int category = 0; category < categoryMeans_->rowCount(); ++category) {
        if (!totals) {
            categoryMeans_->setFigure(category, OptimalMeanColumn, QStringLiteral("–"));
            categoryMeans_->setFigure(category, DifferenceColumn, QStringLiteral("–"));
            continue;
        }
        const double optimalMean = totals->categoryMeans.at(static_cast<std::size_t>(category));
        categoryMeans_->setFigure(category, OptimalMeanColumn, choicedisplay::points(optimalMean), optimalMean);
        if (ownMeans_) {
            const double own = ownMeans_->at(static_cast<std::size_t>(category));
            categoryMeans_->setFigure(category, DifferenceColumn, choicedisplay::signedPoints(own - optimalMean), own - optimalMean);
        } else
            categoryMeans_->setFigure(category, DifferenceColumn, QStringLiteral("–"));
    }
    categoryMeans_->resizeColumnsToContents();
}

// The games of the list by default: those played without advice.
QBoxLayout *StatisticsWindow::createKindChoice()
{
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("ValintaPelit"));
    kind_->addItem(QStringLiteral("ilman neuvoja pelatuista peleistä"), QVariant::fromValue(history::GameKind::Unassisted));
    kind_->addItem(QStringLiteral("neuvojen kanssa pelatuista peleistä"), QVariant::fromValue(history::GameKind::Assisted));
    kind_->addItem(QStringLiteral("kaikista peleistä"), QVariant::fromValue(history::GameKind::All));
    auto *label = new QLabel(QStringLiteral("&Tilastot"), this);
    label->setBuddy(kind_);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        refresh();
        emit kindChosen(kind_->currentData().value<history::GameKind>());
    });
    reading_ = new QLabel(ReadingText, this);
    reading_->setObjectName(QStringLiteral("LabelLuetaan"));
    reading_->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(kind_);
    row->addWidget(reading_);
    row->addStretch();
    return row;
}

// A page keeps its least size and scrolls where the window is smaller.
QScrollArea *StatisticsWindow::scrolling(QWidget *page)
{
    auto *area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

QWidget *StatisticsWindow::createFigures()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout;
    for (const auto &[figure, name, title] : figureRows()) {
        auto *value = new QLabel(page);
        figures_[figure] = value;
        value->setObjectName(QLatin1String(name));
        value->setAccessibleName(title);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        form->addRow(title + QLatin1Char(':'), value);
    }
    histogramFigures_ = new FigureTable({QStringLiteral("Loppusumma"), QStringLiteral("Pelejä")}, 0, page);
    histogramFigures_->setObjectName(QStringLiteral("TaulukkoJakauma"));
    histogramFigures_->setAccessibleName(QStringLiteral("Loppusummien jakauma kymmenen pisteen väleittäin"));
    histogramFigures_->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(histogramFigures_, 1);
    return page;
}

// Each category: its mean beside the optimal player's, and where the points
// given away went.
QWidget *StatisticsWindow::createCategories()
{
    auto *page = new QWidget(this);
    categoryMeans_ = new FigureTable({QStringLiteral("Luokka"), QStringLiteral("Keskiarvo"), QStringLiteral("Optimaalinen pelaaja"), QStringLiteral("Ero")}, 0, page);
    categoryMeans_->setObjectName(QStringLiteral("TaulukkoLuokat"));
    categoryMeans_->setAccessibleName(QStringLiteral("Luokkien keskiarvot ja optimaalisen pelaajan keskiarvot"));
    categoryMeans_->horizontalHeaderItem(OptimalMeanColumn)->setToolTip(QStringLiteral("Luokan keskiarvo optimaalisen pelaajan peleissä"));
    categoryMeans_->horizontalHeaderItem(DifferenceColumn)->setToolTip(QStringLiteral("Oma keskiarvo miinus optimaalisen pelaajan keskiarvo"));
    categoryMeans_->horizontalHeader()->setStretchLastSection(true);
    givenAwayTitle_ = new QLabel(page);
    givenAwayTitle_->setObjectName(QStringLiteral("LabelAnnettuPois"));
    givenAwayTitle_->setWordWrap(true);
    givenAwayByCategory_ = new FigureTable({QStringLiteral("Luokka"), QStringLiteral("1. pito"), QStringLiteral("2. pito"), QStringLiteral("Kirjaus"),
                                            QStringLiteral("Yhteensä")},
                                           0, page);
    givenAwayByCategory_->setObjectName(QStringLiteral("TaulukkoAnnettuPois"));
    givenAwayByCategory_->setAccessibleName(QStringLiteral("Annettu pois pelissä keskimäärin luokittain ja päätöksittäin"));
    givenAwayByCategory_->horizontalHeaderItem(FirstHoldColumn)->setToolTip(QStringLiteral("Ensimmäisen heiton jälkeen pidetyt nopat"));
    givenAwayByCategory_->horizontalHeaderItem(SecondHoldColumn)->setToolTip(QStringLiteral("Toisen heiton jälkeen pidetyt nopat"));
    givenAwayByCategory_->horizontalHeaderItem(RecordingColumn)->setToolTip(QStringLiteral("Heiton kirjaaminen luokkaan"));
    givenAwayByCategory_->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Luokkien keskiarvot ja optimaalisen pelaajan keskiarvot"), page));
    layout->addWidget(categoryMeans_, 1);
    layout->addWidget(givenAwayTitle_);
    layout->addWidget(givenAwayByCategory_, 1);
    return page;
}

QWidget *StatisticsWindow::createPictures()
{
    auto *page = new QWidget(this);
    const chartaxes::ChartTexts spread{QStringLiteral("Loppusummien jakauma"), QStringLiteral("Pelejä"), QStringLiteral("Loppusumma")};
    histogram_ = new HistogramChart(page);
    histogram_->setObjectName(QStringLiteral("KuvaJakauma"));
    histogram_->setTexts(spread);
    histogram_->setAccessibleName(spread.title);
    histogram_->setAccessibleDescription(QStringLiteral("Luvut ovat Luvut-välilehden taulukossa Loppusumma ja Pelejä."));
    totals_ = new SeriesChart(page);
    totals_->setObjectName(QStringLiteral("KuvaLoppusummat"));
    nameSeriesChart(*totals_, {QStringLiteral("Loppusumma peleittäin"), QStringLiteral("Loppusumma"), QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin loppusumma on Pelit-välilehden luettelossa."));
    learning_ = new SeriesChart(page);
    learning_->setObjectName(QStringLiteral("KuvaOppiminen"));
    nameSeriesChart(*learning_,
                    {QStringLiteral("Annettu pois päätöstä kohden peleittäin: oppimiskäyrä"), QStringLiteral("Annettu pois päätöstä kohden"),
                     QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin luku on Pelit-välilehden luettelossa, sarakkeessa Päätöstä kohden."));

    luck_ = new SeriesChart(page);
    luck_->setObjectName(QStringLiteral("KuvaTuuri"));
    nameSeriesChart(*luck_, {QStringLiteral("Tuuri peleittäin"), QStringLiteral("Tuuri"), QStringLiteral("Peli")},
                    QStringLiteral("Jokaisen pelin tuuri on Pelit-välilehden luettelossa, sarakkeessa Tuuri."));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(histogram_, 1);
    layout->addWidget(totals_, 1);
    layout->addWidget(learning_, 1);
    layout->addWidget(luck_, 1);
    return page;
}

// The fixed test's scores, test by test, in a chart and a table.
QWidget *StatisticsWindow::createTests()
{
    auto *page = new QWidget(this);
    auto *about = new QLabel(QStringLiteral("Tasokokeessa on samat %1 asemaa jokaiselle pelaajalle ja jokaisessa versiossa, joten sen tulokset kertovat "
                                            "pelitaidon kehityksestä. Tulos on annettu pois päätöstä kohden: mitä pienempi, sitä parempi. "
                                            "Kokeen voi tehdä Harjoitus-ikkunassa (F4).")
                                 .arg(practice::fixedtest::PositionCount),
                             page);
    about->setWordWrap(true);
    testChart_ = new SeriesChart(page);
    testChart_->setObjectName(QStringLiteral("KuvaTasokoe"));
    const QString valueName = QStringLiteral("yksittäinen koe");
    const QString averageName = QStringLiteral("%1 kokeen liukuva keskiarvo").arg(TestsAveraged);
    testChart_->setTexts({QStringLiteral("Tasokokeen tulos kerroittain"), QStringLiteral("Annettu pois päätöstä kohden"), QStringLiteral("Koe")});
    testChart_->setLineNames(valueName, averageName);
    testChart_->setAccessibleName(QStringLiteral("Tasokokeen tulos kerroittain"));
    testChart_->setAccessibleDescription(QStringLiteral("Ohut viiva: %1; paksu viiva: %2. Jokaisen kokeen tulos on taulukossa kuvan alla.").arg(valueName, averageName));
    testScores_ = new FigureTable({QStringLiteral("Koe"), QStringLiteral("Tehty"), QStringLiteral("Annettu pois päätöstä kohden")}, 0, page);
    testScores_->setObjectName(QStringLiteral("TaulukkoTasokoe"));
    testScores_->setAccessibleName(QStringLiteral("Tasokokeiden tulokset, ensimmäinen ensin"));
    testScores_->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(about);
    layout->addWidget(testChart_, 1);
    layout->addWidget(testScores_, 1);
    return page;
}

void StatisticsWindow::showTestScores(const std::vector<history::TestScore> &scores)
{
    std::vector<double> values;
    testScores_->setRowCount(static_cast<int>(scores.size()));
    for (int row = 0; row < testScores_->rowCount(); ++row) {
        const history::TestScore &score = scores[static_cast<std::size_t>(row)];
        testScores_->setFigure(row, 0, QString::number(row + 1), row + 1);
        testScores_->setWords(row, 1, QLocale().toString(score.takenAt.toLocalTime(), QLocale::ShortFormat));
        testScores_->setFigure(row, 2, choicedisplay::points(score.givenAwayPerDecision), score.givenAwayPerDecision);
        values.push_back(score.givenAwayPerDecision);
    }
    testScores_->resizeColumnsToContents();
    testChart_->showSeries(values, history::movingAverage(values, TestsAveraged));
}

QWidget *StatisticsWindow::createGames()
{
    auto *page = new QWidget(this);
    pastGames_ = new PastGamesModel(this);
    gameList_ = new QTableView(page);
    gameList_->setObjectName(QStringLiteral("TaulukkoPelit"));
    gameList_->setAccessibleName(QStringLiteral("Päättyneet pelit, uusin ensin"));
    gameList_->setModel(pastGames_);
    gameList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gameList_->setSelectionMode(QAbstractItemView::SingleSelection);
    gameList_->setTabKeyNavigation(false);
    gameList_->verticalHeader()->hide();
    // Each column as wide as its header and figures; a narrow window
    // scrolls the list rather than cut them.
    gameList_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gameList_->horizontalHeader()->setStretchLastSection(true);
    analysisButton_ = new QPushButton(QStringLiteral("&Näytä analyysi"), page);
    analysisButton_->setObjectName(QStringLiteral("ButtonAnalyysi"));
    analysisButton_->setEnabled(false);
    auto *exportButton = new QPushButton(QStringLiteral("&Vie CSV-tiedostoksi…"), page);
    exportButton->setObjectName(QStringLiteral("ButtonVie"));

    connect(gameList_, &QTableView::activated, this, [this](const QModelIndex &index) { showAnalysis(index.row()); });
    connect(analysisButton_, &QPushButton::clicked, this, [this] { showAnalysis(gameList_->currentIndex().row()); });
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::exportGames);
    exportState_ = new QLabel(page);
    exportState_->setObjectName(QStringLiteral("LabelVienti"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(analysisButton_);
    buttons->addWidget(exportButton);
    buttons->addWidget(exportState_, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(gameList_, 1);
    layout->addLayout(buttons);
    return page;
}

void StatisticsWindow::showMessage(const QStringList &lines)
{
    message_->setText(lines.join(QLatin1Char('\n')));
    message_->setVisible(!lines.isEmpty());
}

QStringList StatisticsWindow::waitingLines()
{
    const int waiting = recorder_.waitingGames();
    if (waiting == 0)
        return {};
    const QString games = waiting == 1 ? QStringLiteral("Yksi päättynyt peli odottaa pääsyä pelihistoriaan.")
                                       : QStringLiteral("%1 päättynyttä peliä odottaa pääsyä pelihistoriaan.").arg(waiting);
    // While the history is opened, why the last try could not finish.
    const history::Fault fault = recorder_.preparationFault() != history::Fault::None ? recorder_.preparationFault() : history_.fault();
    return {QStringList{games, history::faultText(fault, history_.file())}.join(QLatin1Char(' ')).trimmed()};
}

QString StatisticsWindow::causeOf(const QSqlError &error) const
{
    return history::faultText(history::faultOf(error, history_.file()), history_.file());
}

// Games that wait to be stored, files among theirs that held no game, games
// that could not be read and rows that are no game, before the figures.
QStringList StatisticsWindow::noticesOf(const history::Statistics &figures, const QSqlError &listError)
{
    QStringList lines = waitingLines();
    if (figures.error.isValid())
        lines << QStringLiteral("Kaikkia pelejä ei voitu lukea. %1").arg(causeOf(figures.error));
    if (listError.isValid())
        lines << QStringLiteral("Päättyneiden pelien luetteloa ei voitu lukea. %1").arg(causeOf(listError));
    if (const int aside = recorder_.setAsideKeptFiles(); aside > 0)
        lines << (aside == 1 ? QStringLiteral("Odottavien pelien kansiossa oli tiedosto, joka ei ole peli; se on siirretty sivuun.")
                             : QStringLiteral("Odottavien pelien kansiossa oli %1 tiedostoa, jotka eivät ole pelejä; ne on siirretty sivuun.").arg(aside));
    if (const auto leftOut = static_cast<int>(figures.leftOut.size()); leftOut > 0)
        lines << (leftOut == 1 ? QStringLiteral("1 rivi ohitettiin virheellisenä.") : QStringLiteral("%1 riviä ohitettiin virheellisinä.").arg(leftOut));
    if (figures.games == 0 && lines.isEmpty())
        lines << QStringLiteral("Yhtään peliä ei ole vielä päättynyt.");
    return lines;
}

void StatisticsWindow::setKind(history::GameKind kind)
{
    kind_->setCurrentIndex(kind_->findData(QVariant::fromValue(kind)));
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    if (stale_)
        refresh();
    QWidget::showEvent(event);
}

// A screen reader hears the figure with its title.
void StatisticsWindow::showFigure(Figure figure, const QString &text)
{
    QLabel *value = figures_.at(figure);
    value->setText(text);
    const auto row = std::ranges::find(figureRows(), figure, &FigureRow::figure);
    value->setAccessibleName(QStringLiteral("%1: %2").arg(row->title, text));
}

void StatisticsWindow::tableIsReady()
{
    progressText_->hide();
    progress_->hide();
    analysisButton_->setEnabled(true);
}

void StatisticsWindow::refresh()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    if (recorder_.isPreparing()) {
        showMessage(waitingLines());
        reading_->setText(QStringLiteral("Pelihistoriaa avataan…"));
        reading_->show();
        return;
    }
    if (!history_.isAvailable()) {
        showMessage(waitingLines() << history_.problem());
        return;
    }
    reading_->setText(ReadingText);
    reader_->readFigures(kind_->currentData().value<history::GameKind>(), recorder_.noGames());
    if (!readingShown_->isActive() && !reading_->isVisible())
        readingShown_->start();
}

void StatisticsWindow::showFigures(const history::HistoryFigures &read)
{
    readingShown_->stop();
    reading_->hide();
    const history::Statistics &figures = read.statistics;
    const QSqlError listError = pastGames_->refresh(history_.database(), read.kind, figures.leftOut);
    showMessage(noticesOf(figures, listError));
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    showFigure(Figure::Games, figures.assistedGames == 0 || figures.assistedGames == figures.games
                                  ? QString::number(figures.games)
                                  : QStringLiteral("%1, joista neuvojen kanssa %2").arg(figures.games).arg(figures.assistedGames));
    showFigure(Figure::Mean, choicedisplay::points(figures.mean));
    showFigure(Figure::Median, finnish.toString(figures.median, 'f', figures.median == std::floor(figures.median) ? 0 : 1));
    showFigure(Figure::Best, QString::number(figures.best));
    showFigure(Figure::StandardDeviation, choicedisplay::points(figures.standardDeviation));
    showFigure(Figure::BonusRate, share(figures.bonusRate));
    showFigure(Figure::YatzyRate, share(figures.yatzyRate));
    showFigure(Figure::GivenAway, optionalPoints(figures.givenAwayPerDecision));
    showFigure(Figure::GivenAwayLately, optionalPoints(figures.givenAwayPerDecisionLately));
    showFigure(Figure::Luck, figures.luckPerGame ? choicedisplay::signedPoints(*figures.luckPerGame) : optionalPoints(std::nullopt));

    ownMeans_.reset();
    if (figures.games > 0)
        ownMeans_ = figures.categoryMeans;
    categoryMeans_->setRowCount(game::CategoryCount);
    for (int category = 0; category < game::CategoryCount; ++category) {
        categoryMeans_->setWords(category, CategoryColumn, categoryLabel(category));
        if (figures.games > 0) {
            const double mean = figures.categoryMeans.at(static_cast<std::size_t>(category));
            categoryMeans_->setFigure(category, MeanColumn, choicedisplay::points(mean), mean);
        } else {
            categoryMeans_->setFigure(category, MeanColumn, QStringLiteral("–"));
        }
    }
    showOptimalTotals();
    showGivenAwayByCategory(figures);
    histogramFigures_->setRowCount(static_cast<int>(figures.histogram.size()));
    for (int bin = 0; bin < histogramFigures_->rowCount(); ++bin) {
        const int from = bin * history::Statistics::BinWidth;
        histogramFigures_->setWords(bin, 0, QStringLiteral("%1–%2").arg(from).arg(from + history::Statistics::BinWidth - 1));
        histogramFigures_->setFigure(bin, 1, QString::number(figures.histogram[static_cast<std::size_t>(bin)]));
    }
    histogram_->showCounts(history::Statistics::BinWidth, figures.histogram);
    totals_->showSeries(figures.totals, figures.totalsAverage);
    learning_->showSeries(figures.givenAway, figures.givenAwayAverage);
    luck_->showSeries(figures.luck, figures.luckAverage);
    showTestScores(read.testScores);
}

// Where the points went, each turn by the category it was recorded in: per
// game on average, in the holds after the first and second throws and in
// the recording; the sum of all is the points given away per game.
void StatisticsWindow::showGivenAwayByCategory(const history::Statistics &figures)
{
    givenAwayTitle_->setText(figures.gamesBrokenDown == 0
                                 ? QStringLiteral("Mihin pisteet menivät: näkyy, kun pelejä on analysoitu.")
                                 : QStringLiteral("Mihin pisteet menivät: annettu pois pelissä keskimäärin, %1 analysoidusta pelistä").arg(figures.gamesBrokenDown));
    givenAwayByCategory_->setRowCount(game::CategoryCount + 1);
    optimal::TurnCosts all;
    const auto showRow = [this, &figures](int row, const QString &name, const optimal::TurnCosts &costs) {
        givenAwayByCategory_->setWords(row, GivenCategoryColumn, name);
        const std::array<std::pair<int, double>, 4> cells{
            {{FirstHoldColumn, costs.firstHold}, {SecondHoldColumn, costs.secondHold}, {RecordingColumn, costs.recording}, {GivenSumColumn, costs.sum()}}};
        for (const auto &[column, value] : cells) {
            if (figures.gamesBrokenDown == 0)
                givenAwayByCategory_->setFigure(row, column, QStringLiteral("–"));
            else
                givenAwayByCategory_->setFigure(row, column, choicedisplay::points(value), value);
        }
    };
    for (int category = 0; category < game::CategoryCount; ++category) {
        const optimal::TurnCosts &costs = figures.givenAwayByCategory.at(static_cast<std::size_t>(category));
        showRow(category, categoryLabel(category), costs);
        all.firstHold += costs.firstHold;
        all.secondHold += costs.secondHold;
        all.recording += costs.recording;
    }
    showRow(game::CategoryCount, QStringLiteral("Yhteensä"), all);
    givenAwayByCategory_->resizeColumnsToContents();
}

// The analysis opens in one window of its own, beside the game.
void StatisticsWindow::showAnalysis(int row)
{
    const optimal::Solver *solver = table_.solver();
    if (!solver || row < 0)
        return;
    const std::optional<history::StoredGame> stored = history_.game(pastGames_->gameId(row));
    if (!stored) {
        QMessageBox::warning(this, Application::instance()->title(), QStringLiteral("Pelin kulkua ei voi lukea."));
        return;
    }
    if (!pastGame_)
        pastGame_ = new PastGameWindow(table_.optimalTotals(), this);
    pastGame_->showGame(*solver, game::replay(stored->record), optimal::analyse(*solver, stored->record),
                        pastGames_->data(pastGames_->index(row, PastGamesModel::EndedColumn)).toString());
    if (!pastGame_->isVisible())
        sidewindows::place(*pastGame_, parentWidget() ? *parentWidget()->window() : *this);
    pastGame_->show();
    pastGame_->raise();
    pastGame_->activateWindow();
}

// The file is written only when every game could be read, and then whole,
// on the reader's thread.
void StatisticsWindow::exportGames()
{
    const QString title = Application::instance()->title();
    if (!history_.open()) {
        QMessageBox::warning(this, title, history_.problem());
        return;
    }
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Vie pelit CSV-tiedostoksi"), QStringLiteral("silmuri-pelit.csv"),
                                                      QStringLiteral("CSV-tiedostot (*.csv)"));
    if (file.isEmpty())
        return;
    exportState_->setText(QStringLiteral("Viedään pelejä tiedostoon %1…").arg(QDir::toNativeSeparators(file)));
    reader_->exportCsv(file);
}

void StatisticsWindow::exported(const history::CsvExport &done)
{
    const QString title = Application::instance()->title();
    const QString file = QDir::toNativeSeparators(done.file);
    exportState_->setText(done.written ? QStringLiteral("Pelit vietiin tiedostoon %1.").arg(file) : QString());
    if (done.readError.isValid())
        QMessageBox::warning(this, title, QStringLiteral("Kaikkia pelejä ei voitu lukea, joten tiedostoa %1 ei kirjoitettu. %2").arg(file, causeOf(done.readError)));
    else if (!done.written)
        QMessageBox::warning(this, title, QStringLiteral("Tiedostoon %1 ei voi kirjoittaa.").arg(file));
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

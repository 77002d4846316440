// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticswindow.h"

#include "files/regularfile.h"
#include "game/replay.h"
#include "game/sheetrows.h"
#include "histogramchart.h"
#include "history/gamescsv.h"
#include "history/statistics.h"
#include "pastgamesmodel.h"
#include "platform/application.h"
#include "serieschart.h"
#include "solver/analysis.h"
#include "solver/solvertable.h"
#include "ui/advisor/analysisview.h"
#include "ui/shared/choicedisplay.h"
#include "ui/shared/figuretable.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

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
        {GivenAwayLately, "LukuAnnettuPoisViime", QStringLiteral("Viimeisissä %1 pelissä").arg(history::Statistics::AverageOf)},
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

QLabel *pictureTitle(const QString &text, QWidget *parent)
{
    auto *title = new QLabel(text, parent);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

// The key to a series chart's two lines, in their colours, beside its title.
QLabel *seriesLegend(QWidget *parent)
{
    const QString valueName = QStringLiteral("yksittäinen peli");
    const QString averageName = QStringLiteral("%1 pelin liukuva keskiarvo").arg(history::Statistics::AverageOf);
    auto *legend = new QLabel(QStringLiteral("<span style=\"color:%1\">━━</span> %2 &nbsp; <span style=\"color:%3\"><b>━━</b></span> %4")
                                  .arg(SeriesChart::ValueColour.name(), valueName, chartaxes::FigureColour.name(), averageName),
                              parent);
    legend->setAccessibleName(QStringLiteral("Ohut vaalea viiva: %1; paksu tumma viiva: %2").arg(valueName, averageName));
    return legend;
}

QBoxLayout *titleRow(QLabel *title, QLabel *legend)
{
    auto *row = new QHBoxLayout;
    row->addWidget(title);
    row->addStretch();
    row->addWidget(legend);
    return row;
}

} // namespace

StatisticsWindow::StatisticsWindow(history::Recorder &recorder, optimal::SolverTable &table, QWidget *parent)
    : QWidget(parent, Qt::Window), recorder_(recorder), history_(recorder.history()), table_(table), message_(new QLabel(this)),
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
    tabs->addTab(createFigures(), QStringLiteral("&Luvut"));
    tabs->addTab(createPictures(), QStringLiteral("&Kuvat"));
    tabs->addTab(createGames(), QStringLiteral("&Pelit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(progressText_);
    layout->addWidget(progress_);
    layout->addWidget(tabs, 1);

    connect(&table_, &optimal::SolverTable::progress, progress_, &QProgressBar::setValue);
    connect(&table_, &optimal::SolverTable::ready, this, &StatisticsWindow::tableIsReady);
    if (table_.solver())
        tableIsReady();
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
    categoryMeans_ = new FigureTable({QStringLiteral("Luokka"), QStringLiteral("Keskiarvo")}, 0, page);
    categoryMeans_->setObjectName(QStringLiteral("TaulukkoLuokat"));
    categoryMeans_->setAccessibleName(QStringLiteral("Luokkien keskiarvot"));
    categoryMeans_->horizontalHeader()->setStretchLastSection(true);
    histogramFigures_ = new FigureTable({QStringLiteral("Loppusumma"), QStringLiteral("Pelejä")}, 0, page);
    histogramFigures_->setObjectName(QStringLiteral("TaulukkoJakauma"));
    histogramFigures_->setAccessibleName(QStringLiteral("Loppusummien jakauma kymmenen pisteen väleittäin"));
    histogramFigures_->horizontalHeader()->setStretchLastSection(true);

    auto *tables = new QHBoxLayout;
    tables->addWidget(categoryMeans_);
    tables->addWidget(histogramFigures_);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(tables, 1);
    return page;
}

QWidget *StatisticsWindow::createPictures()
{
    auto *page = new QWidget(this);
    histogram_ = new HistogramChart(page);
    histogram_->setObjectName(QStringLiteral("KuvaJakauma"));
    histogram_->setAccessibleName(QStringLiteral("Loppusummien jakauma"));
    histogram_->setAccessibleDescription(QStringLiteral("Luvut ovat Luvut-välilehden taulukossa Loppusumma ja Pelejä."));
    totals_ = new SeriesChart(page);
    totals_->setObjectName(QStringLiteral("KuvaLoppusummat"));
    totals_->setAccessibleName(QStringLiteral("Loppusumma peleittäin"));
    totals_->setAccessibleDescription(QStringLiteral("Jokaisen pelin loppusumma on Pelit-välilehden luettelossa."));
    learning_ = new SeriesChart(page);
    learning_->setObjectName(QStringLiteral("KuvaOppiminen"));
    learning_->setAccessibleName(QStringLiteral("Annettu pois päätöstä kohden peleittäin"));
    learning_->setAccessibleDescription(QStringLiteral("Jokaisen pelin luku on Pelit-välilehden luettelossa, sarakkeessa Päätöstä kohden."));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pictureTitle(QStringLiteral("Loppusummien jakauma"), page));
    layout->addWidget(histogram_, 1);
    layout->addLayout(titleRow(pictureTitle(QStringLiteral("Loppusumma peleittäin"), page), seriesLegend(page)));
    layout->addWidget(totals_, 1);
    layout->addLayout(titleRow(pictureTitle(QStringLiteral("Annettu pois päätöstä kohden peleittäin: oppimiskäyrä"), page), seriesLegend(page)));
    layout->addWidget(learning_, 1);
    return page;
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
    gameList_->verticalHeader()->hide();
    gameList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    analysisButton_ = new QPushButton(QStringLiteral("&Näytä analyysi"), page);
    analysisButton_->setObjectName(QStringLiteral("ButtonAnalyysi"));
    analysisButton_->setEnabled(false);
    auto *exportButton = new QPushButton(QStringLiteral("&Vie CSV-tiedostoksi…"), page);
    exportButton->setObjectName(QStringLiteral("ButtonVie"));

    connect(gameList_, &QTableView::activated, this, [this](const QModelIndex &index) { showAnalysis(index.row()); });
    connect(analysisButton_, &QPushButton::clicked, this, [this] { showAnalysis(gameList_->currentIndex().row()); });
    connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::exportGames);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(analysisButton_);
    buttons->addWidget(exportButton);
    buttons->addStretch();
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
    return {QStringList{games, history::faultText(history_.fault(), history_.file())}.join(QLatin1Char(' ')).trimmed()};
}

QString StatisticsWindow::causeOf(const QSqlError &error) const
{
    return history::faultText(history::faultOf(error, history_.file()), history_.file());
}

// Games that wait to be stored, games that could not be read and rows that
// are no game, before the figures.
QStringList StatisticsWindow::noticesOf(const history::Statistics &figures, const QSqlError &listError)
{
    QStringList lines = waitingLines();
    if (figures.error.isValid())
        lines << QStringLiteral("Kaikkia pelejä ei voitu lukea. %1").arg(causeOf(figures.error));
    if (listError.isValid())
        lines << QStringLiteral("Päättyneiden pelien luetteloa ei voitu lukea. %1").arg(causeOf(listError));
    if (const auto leftOut = static_cast<int>(figures.leftOut.size()); leftOut > 0)
        lines << (leftOut == 1 ? QStringLiteral("1 rivi ohitettiin virheellisenä.") : QStringLiteral("%1 riviä ohitettiin virheellisinä.").arg(leftOut));
    if (figures.games == 0 && lines.isEmpty())
        lines << QStringLiteral("Yhtään peliä ei ole vielä päättynyt.");
    return lines;
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    if (stale_)
        refresh();
    QWidget::showEvent(event);
}

void StatisticsWindow::showFigure(Figure figure, const QString &text)
{
    figures_.at(figure)->setText(text);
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
    if (!history_.isAvailable()) {
        showMessage(waitingLines() << history_.problem());
        return;
    }
    const history::Statistics figures = history::Statistics::of(history_.database());
    const QSqlError listError = pastGames_->refresh(history_.database(), figures.leftOut);
    showMessage(noticesOf(figures, listError));
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    showFigure(Figure::Games, figures.assistedGames == 0 ? QString::number(figures.games)
                                                       : QStringLiteral("%1, joista neuvojen kanssa %2").arg(figures.games).arg(figures.assistedGames));
    showFigure(Figure::Mean, choicedisplay::points(figures.mean));
    showFigure(Figure::Median, finnish.toString(figures.median, 'f', figures.median == std::floor(figures.median) ? 0 : 1));
    showFigure(Figure::Best, QString::number(figures.best));
    showFigure(Figure::StandardDeviation, choicedisplay::points(figures.standardDeviation));
    showFigure(Figure::BonusRate, share(figures.bonusRate));
    showFigure(Figure::YatzyRate, share(figures.yatzyRate));
    showFigure(Figure::GivenAway, optionalPoints(figures.givenAwayPerDecision));
    showFigure(Figure::GivenAwayLately, optionalPoints(figures.givenAwayPerDecisionLately));

    categoryMeans_->setRowCount(game::CategoryCount);
    for (int category = 0; category < game::CategoryCount; ++category) {
        categoryMeans_->setWords(category, 0, categoryLabel(category));
        categoryMeans_->setFigure(category, 1, choicedisplay::points(figures.categoryMeans.at(static_cast<std::size_t>(category))));
    }
    histogramFigures_->setRowCount(static_cast<int>(figures.histogram.size()));
    for (int bin = 0; bin < histogramFigures_->rowCount(); ++bin) {
        const int from = bin * history::Statistics::BinWidth;
        histogramFigures_->setWords(bin, 0, QStringLiteral("%1–%2").arg(from).arg(from + history::Statistics::BinWidth - 1));
        histogramFigures_->setFigure(bin, 1, QString::number(figures.histogram[static_cast<std::size_t>(bin)]));
    }
    histogram_->showCounts(history::Statistics::BinWidth, figures.histogram);
    totals_->showSeries(figures.totals, figures.totalsAverage);
    learning_->showSeries(figures.givenAway, figures.givenAwayAverage);
}

// The analysis opens in a window of its own, beside the list.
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
    auto *analysis = new AnalysisView(this);
    analysis->setWindowFlag(Qt::Window);
    analysis->setAttribute(Qt::WA_DeleteOnClose);
    analysis->setObjectName(QStringLiteral("PelinAnalyysi"));
    analysis->setWindowTitle(QStringLiteral("Pelin analyysi – %1").arg(pastGames_->data(pastGames_->index(row, PastGamesModel::EndedColumn)).toString()));
    analysis->resize(800, 600);
    analysis->showAnalysis(*solver, game::replay(stored->record), optimal::analyse(*solver, stored->record));
    analysis->show();
}

// The file is written only when every game could be read, and then whole.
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
    const auto csv = history::gamesCsv(history_.database());
    if (const auto *error = std::get_if<QSqlError>(&csv)) {
        QMessageBox::warning(this, title,
                             QStringLiteral("Kaikkia pelejä ei voitu lukea, joten tiedostoa %1 ei kirjoitettu. %2").arg(QDir::toNativeSeparators(file), causeOf(*error)));
        return;
    }
    const auto target = files::replaceablePath(file);
    if (!target || !files::replaceRegularFile(*target, std::get<QByteArray>(csv)))
        QMessageBox::warning(this, title, QStringLiteral("Tiedostoon %1 ei voi kirjoittaa.").arg(QDir::toNativeSeparators(file)));
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/recorder.h"
#include "history/statistics.h"
#include "history/historyreader.h"

#include <QSqlError>
#include <QWidget>

#include <array>
#include <map>
#include <optional>

class FigureTable;
class QBoxLayout;
class QComboBox;
class QScrollArea;
class HistogramChart;
class PastGameWindow;
class PastGamesModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class SeriesChart;
namespace optimal {
class SolverTable;
}

// Tilastot: what every finished game says about the player. The figures
// (games, mean, median, best, spread, how often the bonus and a Yatzy came,
// each category's mean, the points given away per decision), three pictures
// (the totals' histogram, the total game by game with its moving average,
// and the points given away per decision game by game, the learning curve),
// and the list of past games, each of which opens its analysis; and the
// fixed test's scores over time. Every figure of a picture is also in a
// table or in the list. The games export to CSV.
// Above them stands what the player should know of the history: games that
// wait to be stored, rows left out as not games, games that could not be
// read. The figures count the games played without advice, as the
// best-results list does, or those played with it, or all.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // How many tests the fixed test's moving average takes.
    static constexpr int TestsAveraged = 5;

    // The figures of the first page.
    enum class Figure { Games, Mean, Median, Best, StandardDeviation, BonusRate, YatzyRate, GivenAway, GivenAwayLately, Luck };

    StatisticsWindow(history::Recorder &recorder, optimal::SolverTable &table, QWidget *parent = nullptr);

    // Reads the history again, away from the window's thread, and shows
    // its figures once read; while the window is hidden, once it shows.
    void refresh();
    // Whether the figures are being read, or the history opened first.
    bool isReading() const { return recorder_.isPreparing() || reader_->isReadingFigures(); }
    // The games that the figures count.
    void setKind(history::GameKind kind);
    // Opens the analysis of the list's game in the row.
    void showAnalysis(int row);
    // Asks for a file and writes every game into it as CSV, away from the
    // window's thread; the window says when it is written.
    void exportGames();

signals:
    // The player chose the games that the figures count.
    void kindChosen(history::GameKind kind);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QBoxLayout *createKindChoice();
    QScrollArea *scrolling(QWidget *page);
    QWidget *createFigures();
    QWidget *createCategories();
    QWidget *createPictures();
    QWidget *createGames();
    QWidget *createTests();
    void showFigures(const history::HistoryFigures &read);
    void exported(const history::CsvExport &done);
    void showTestScores(const std::vector<history::TestScore> &scores);
    void showFigure(Figure figure, const QString &text);
    void showMessage(const QStringList &lines);
    QStringList waitingLines();
    QStringList noticesOf(const history::Statistics &figures, const QSqlError &listError);
    QString causeOf(const QSqlError &error) const;
    void tableIsReady();
    void showOptimalTotals();
    void showGivenAwayByCategory(const history::Statistics &figures);

    history::Recorder &recorder_;
    history::GameHistory &history_;
    optimal::SolverTable &table_;

    history::HistoryReader *reader_;
    QComboBox *kind_ = nullptr;
    QLabel *reading_ = nullptr;
    QTimer *readingShown_;
    QLabel *message_;
    std::map<Figure, QLabel *> figures_;
    QLabel *progressText_;
    QProgressBar *progress_;
    FigureTable *categoryMeans_ = nullptr;
    // The player's mean in each category as last read; none without a game.
    std::optional<std::array<double, game::CategoryCount>> ownMeans_;
    FigureTable *histogramFigures_ = nullptr;
    QLabel *givenAwayTitle_ = nullptr;
    FigureTable *givenAwayByCategory_ = nullptr;
    HistogramChart *histogram_ = nullptr;
    SeriesChart *totals_ = nullptr;
    SeriesChart *learning_ = nullptr;
    SeriesChart *luck_ = nullptr;
    SeriesChart *testChart_ = nullptr;
    FigureTable *testScores_ = nullptr;
    PastGamesModel *pastGames_ = nullptr;
    QTableView *gameList_ = nullptr;
    QPushButton *analysisButton_ = nullptr;
    QLabel *exportState_ = nullptr;
    PastGameWindow *pastGame_ = nullptr;
    bool stale_ = true;
};

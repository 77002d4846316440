// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/historyreader.h"
#include "history/recorder.h"
#include "history/statistics.h"

#include <QSqlError>
#include <QWidget>

class CategoriesPage;
class FiguresPage;
class GamesPage;
class PicturesPage;
class QBoxLayout;
class QComboBox;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;
class TestsPage;
namespace optimal {
class SolverTable;
}
namespace play {
class TargetAdvice;
}

// Tilastot: what every finished game says about the player, on five pages:
// the figures (Luvut), each category (Luokat), the pictures (Kuvat), the
// past games with their analyses and the export (Pelit), and the fixed
// test's scores (Tasokoe).
// Above them stands what the player should know of the history: games that
// wait to be stored, rows left out as not games, games that could not be
// read. The figures count the games played without advice, as the
// best-results list does, or those played with it, or all.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    StatisticsWindow(history::Recorder &recorder, optimal::SolverTable &table, play::TargetAdvice &target, QWidget *parent = nullptr);

    // Reads the history again, away from the window's thread, and shows
    // what was read; while the window is hidden, once it shows. Everything;
    // the games' pages only, once games were stored or analysed; the fixed
    // test's page only, once a test was stored.
    void refresh();
    void refreshGames();
    void refreshTests();
    // Only the games waiting to be stored changed: the notices follow.
    void showWaiting();
    // Whether the history is being read, or opened first.
    bool isReading() const { return recorder_.isPreparing() || reader_->isReadingFigures() || reader_->isReadingScores(); }
    // The games that the figures count.
    void setKind(history::GameKind kind);
    // Asks for the analysis of the list's game in the row, once the
    // solver's table is ready.
    void showAnalysis(int row);
    // Asks for a file and writes every game into it as CSV, away from the
    // window's thread; the window says when it is written.
    void exportGames();

    // The size that shows every page whole where the screen has room.
    QSize sizeHint() const override { return {760, 700}; }

signals:
    // The player chose the games that the figures count.
    void kindChosen(history::GameKind kind);
    // The player asked for the analysis of the stored game with the number,
    // which ended when the words say.
    void pastGameAsked(qint64 number, const QString &ended);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QBoxLayout *createKindChoice();
    QScrollArea *scrolling(QWidget *page);
    void read(bool games, bool tests);
    void showFigures(const history::HistoryFigures &read);
    void showScores(const std::vector<history::TestScore> &scores);
    void readingEnded();
    void exported(const history::CsvExport &done);
    void showMessage(const QStringList &lines);
    QStringList waitingLines();
    // What the notices say beside the waiting games, from the last reading.
    struct ReadingNotes {
        QSqlError error;
        QSqlError listError;
        int leftOut = 0;
        int games = 0;
    };
    QStringList notices();
    QString causeOf(const QSqlError &error) const;
    void tableIsReady();
    void showOptimalTotals();

    history::Recorder &recorder_;
    history::GameHistory &history_;
    optimal::SolverTable &table_;
    play::TargetAdvice &target_;
    history::HistoryReader *reader_;
    QTimer *readingShown_;
    QComboBox *kindChoice_ = nullptr;
    QLabel *kindLabel_ = nullptr;
    history::GameKind kind_ = history::GameKind::Unassisted; // the games the figures count
    QLabel *reading_ = nullptr;
    QLabel *message_;
    QLabel *progressText_;
    QProgressBar *progress_;
    FiguresPage *figures_;
    CategoriesPage *categories_;
    PicturesPage *pictures_;
    GamesPage *games_;
    TestsPage *tests_;
    ReadingNotes lastReading_;
    // What was not read again while the window was hidden.
    bool gamesStale_ = true;
    bool testsStale_ = true;
};

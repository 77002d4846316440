// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamekind.h"
#include "practicelog.h"
#include "statistics.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace history {

// What the statistics window shows of the games of a kind, read at once.
struct HistoryFigures {
    GameKind kind = GameKind::All;
    Statistics statistics;
};

// How an export went: the file, and why it was not written, when it was not:
// the games could not all be read, or the file could not be written.
struct CsvExport {
    QString file;
    QSqlError readError;
    bool written = false;
};

// Reads the history away from the window's thread, on a thread and a
// connection of its own, so that a long history never holds the window up:
// the figures of the games and the fixed tests' scores that the statistics
// show, and every game for the export. One reading runs at a time, the
// exports first. Of the figures, and of the scores, a reading asked for
// while one runs follows it, and only the latest one asked for is told.
class HistoryReader : public QObject {
    Q_OBJECT

public:
    explicit HistoryReader(QString file, QObject *parent = nullptr);
    // Waits for a reading under way.
    ~HistoryReader() override;

    // The figures of the games of the kind, but the rows given, which the
    // analysis found no game in.
    void readFigures(GameKind kind, std::vector<qint64> noGames);
    // Every fixed test's score.
    void readTestScores();
    bool isReadingFigures() const { return figures_.isReading(); }
    bool isReadingScores() const { return scores_.isReading(); }
    // Writes every game into the file as CSV, whole or not at all.
    void exportCsv(const QString &file);

signals:
    void figuresRead(const history::HistoryFigures &figures);
    void testScoresRead(const std::vector<history::TestScore> &scores);
    void exported(const history::CsvExport &done);

private:
    // A reading, which gives back what tells its result on this thread.
    using Job = std::function<std::function<void()>(const QSqlDatabase &db)>;

    // Readings of which only the latest asked for is told.
    struct Latest {
        std::optional<Job> waiting;
        int askedFor = 0;
        int told = 0;
        bool isReading() const { return askedFor > told; }
    };
    // Asks for the reading, which gives back its result; the latest is told.
    template <typename Result>
    void readLatest(Latest &latest, std::function<Result(const QSqlDatabase &db)> read, std::function<void(const Result &)> tell);
    void startNext();
    void run(Job job);

    QString file_;
    std::thread worker_;
    Latest figures_;
    Latest scores_;
    std::deque<Job> exports_;
};

} // namespace history

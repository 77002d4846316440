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

// What the statistics window shows of the history, read at once.
struct HistoryFigures {
    GameKind kind = GameKind::All;
    Statistics statistics;
    std::vector<TestScore> testScores;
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
// the figures that the statistics show, and every game for the export. One
// reading runs at a time, the exports first. Of the figures, a reading asked
// for while one runs follows it, and only the latest one asked for is told.
class HistoryReader : public QObject {
    Q_OBJECT

public:
    explicit HistoryReader(QString file, QObject *parent = nullptr);
    // Waits for a reading under way.
    ~HistoryReader() override;

    // The figures of the games of the kind, but the rows given, which the
    // analysis found no game in.
    void readFigures(GameKind kind, std::vector<qint64> noGames);
    bool isReadingFigures() const { return figuresAskedFor_ > figuresTold_; }
    // Writes every game into the file as CSV, whole or not at all.
    void exportCsv(const QString &file);

signals:
    void figuresRead(const history::HistoryFigures &figures);
    void exported(const history::CsvExport &done);

private:
    // A reading, which gives back what tells its result on this thread.
    using Job = std::function<std::function<void()>(const QSqlDatabase &db)>;

    void startNext();
    void run(Job job);

    QString file_;
    std::thread worker_;
    std::optional<Job> figures_;
    std::deque<Job> exports_;
    int figuresAskedFor_ = 0;
    int figuresTold_ = 0;
};

} // namespace history

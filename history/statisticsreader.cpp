// SPDX-License-Identifier: GPL-3.0-or-later

#include "statisticsreader.h"

#include "gamehistory.h"

#include <QSqlDatabase>

#include <atomic>

namespace history {

namespace {

// Reads the figures of one kind of game on a worker thread and passes them back by a queued call.
// read() starts a worker, or leaves the request in next_ while one is under way, where a later
// request replaces it. done() joins the worker, then starts the waiting request or emits
// figuresRead(). Each reading opens a connection under a fresh number, so no two share a name.
QString readingConnection()
{
    static std::atomic<int> readings = 0;
    return QStringLiteral("silmuri-statistics-%1").arg(++readings);
}

HistoryFigures figuresIn(const QString &file, GameKind kind, const std::vector<qint64> &noGames)
{
    HistoryFigures figures{kind, {}, {}};
    const QString name = readingConnection();
    {
        // The inner block destroys db before removeDatabase() runs, which needs that no
        // QSqlDatabase object still holds the connection.
        QSqlDatabase db = GameHistory::readingConnection(file, name);
        if (db.open()) {
            figures.statistics = Statistics::of(db, kind, noGames);
            figures.testScores = PracticeLog::testScoresIn(db);
        } else {
            figures.statistics.error = db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return figures;
}

} // namespace

StatisticsReader::StatisticsReader(QString file, QObject *parent) : QObject(parent), file_(std::move(file)) {}

StatisticsReader::~StatisticsReader()
{
    if (worker_.joinable())
        worker_.join();
}

void StatisticsReader::read(GameKind kind, std::vector<qint64> noGames)
{
    Reading reading{kind, std::move(noGames)};
    if (isReading())
        next_ = std::move(reading);
    else
        start(std::move(reading));
}

// The figures come back to this object's thread; should it be gone by
// then, Qt drops them with it.
void StatisticsReader::start(Reading reading)
{
    worker_ = std::thread([this, reading = std::move(reading), file = file_] {
        HistoryFigures figures = figuresIn(file, reading.kind, reading.noGames);
        QMetaObject::invokeMethod(this, [this, figures = std::move(figures)] { done(figures); }, Qt::QueuedConnection);
    });
}

void StatisticsReader::done(const HistoryFigures &figures)
{
    // Joined first, because assigning a new thread over a joinable one ends the program, and
    // because isReading() goes by joinable().
    worker_.join();
    // A waiting request makes these figures out of date, so they are dropped untold.
    if (next_) {
        start(std::move(*next_));
        next_.reset();
        return;
    }
    emit figuresRead(figures);
}

} // namespace history

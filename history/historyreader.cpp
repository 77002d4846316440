// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyreader.h"

#include "files/regularfile.h"
#include "gamehistory.h"
#include "gamescsv.h"

#include <atomic>

namespace history {

namespace {

QString readingConnection()
{
    // Qt's connection names are shared by the whole process, and adding one already in use
    // replaces that connection. The counter is atomic, so readings started on different threads
    // still get different names.
    static std::atomic<int> readings = 0;
    return QStringLiteral("silmuri-reading-%1").arg(++readings);
}

CsvExport exportInto(const QSqlDatabase &db, const QString &file)
{
    CsvExport done{file, {}, false};
    const auto csv = gamesCsv(db);
    // The whole CSV is read before the target is touched, so a failed reading leaves an earlier
    // file as it was.
    if (const auto *error = std::get_if<QSqlError>(&csv)) {
        done.readError = *error;
        return done;
    }
    const std::optional<QString> target = files::replaceablePath(file);
    done.written = target && files::replaceRegularFile(*target, std::get<QByteArray>(csv));
    return done;
}

} // namespace

HistoryReader::HistoryReader(QString file, QObject *parent) : QObject(parent), file_(std::move(file)) {}

HistoryReader::~HistoryReader()
{
    // The worker uses this object to hand over its result, so a running job is waited for, however
    // long it takes.
    if (worker_.joinable())
        worker_.join();
}

// Only the newest request of a kind is told. If 2 and 3 are asked while 1 runs, 3 takes the place
// of 2 in waiting, the result of 1 is dropped because 1 is not 3, and then 3 runs.
template <typename Result>
void HistoryReader::readLatest(Latest &latest, std::function<Result(const QSqlDatabase &db)> read, std::function<void(const Result &)> tell)
{
    const int asked = ++latest.askedFor;
    latest.waiting = [&latest, asked, read = std::move(read), tell = std::move(tell)](const QSqlDatabase &db) -> std::function<void()> {
        // read(db) runs here, on the worker, as the capture is made; the body runs later on this
        // object's thread.
        return [&latest, asked, tell, result = read(db)] {
            if (asked != latest.askedFor)
                return;
            latest.told = asked;
            tell(result);
        };
    };
    startNext();
}

void HistoryReader::readFigures(GameKind kind, std::vector<qint64> noGames)
{
    readLatest<HistoryFigures>(
        figures_,
        [kind, noGames = std::move(noGames)](const QSqlDatabase &db) {
            HistoryFigures figures{kind, Statistics::of(db, kind, noGames)};
            // The job is run even when the opening failed; the connection's own error then tells
            // why.
            if (!db.isOpen())
                figures.statistics.error = db.lastError();
            return figures;
        },
        [this](const HistoryFigures &figures) { emit figuresRead(figures); });
}

void HistoryReader::readTestScores()
{
    readLatest<std::vector<TestScore>>(
        scores_, [](const QSqlDatabase &db) { return PracticeLog::testScoresIn(db); },
        [this](const std::vector<TestScore> &scores) { emit testScoresRead(scores); });
}

void HistoryReader::exportCsv(const QString &file)
{
    // Exports queue up and none replaces another, as each has its own file.
    exports_.push_back([this, file](const QSqlDatabase &db) -> std::function<void()> {
        CsvExport done = exportInto(db, file);
        if (!db.isOpen())
            done.readError = db.lastError();
        return [this, done = std::move(done)] { emit exported(done); };
    });
    startNext();
}

void HistoryReader::startNext()
{
    // The thread stays joinable until its result has been taken, so jobs run one at a time.
    if (worker_.joinable())
        return;
    if (!exports_.empty()) {
        Job job = std::move(exports_.front());
        exports_.pop_front();
        run(std::move(job));
    } else {
        for (Latest *latest : {&figures_, &scores_}) {
            if (latest->waiting) {
                Job job = std::move(*latest->waiting);
                // A moved-from optional still holds a value; without the reset the emptied job
                // would be run again.
                latest->waiting.reset();
                run(std::move(job));
                return;
            }
        }
    }
}

// The result comes back to this object's thread; should it be gone by then,
// Qt drops it with it.
void HistoryReader::run(Job job)
{
    worker_ = std::thread([this, job = std::move(job), file = file_] {
        std::function<void()> tell;
        const QString name = readingConnection();
        {
            // The connection object must be gone before removeDatabase(), hence the inner block.
            QSqlDatabase db = GameHistory::readingConnection(file, name);
            db.open();
            tell = job(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QMetaObject::invokeMethod(
            this,
            [this, tell = std::move(tell)] {
                // Joined first, so that a listener asking for a new reading within tell() can
                // start it at once; startNext() then finds the worker busy and returns.
                worker_.join();
                tell();
                startNext();
            },
            Qt::QueuedConnection);
    });
}

} // namespace history

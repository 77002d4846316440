// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicelog.h"

#include "game/recordtext.h"
#include "gamecolumns.h"
#include "practice/fixedtest.h"
#include "solver/analysis.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

namespace history {

namespace {

// Passes answers through a queue in memory on their way to the practice table. store and storeTest
// append a batch and call storeWaiting, which writes from the front until a write fails; answers
// and testScores also try the queue again before they read. Rows come back through answerOf, which
// refuses those whose figures do not hold. The test column tells the two kinds apart: this 0 marks
// practice, and fixed tests are numbered from 1.
constexpr int NotATest = 0;

// The columns that hold an answer, in the order the queries ask for them and
// answerOf() reads them.
const QStringList &answerColumnList()
{
    using namespace PracticeColumn;
    static const QStringList columns{AnsweredAt, Position, Source, Answer, Cost};
    return columns;
}

QString answerColumns()
{
    return answerColumnList().join(QStringLiteral(", "));
}

QVariant answerValue(const QSqlQuery &row, const QString &column)
{
    return row.value(static_cast<int>(answerColumnList().indexOf(column)));
}

// What each position read so far allows, replayed once: the same positions
// come again and again (a test's fifty in every test).
class KnownPositions {
public:
    // The most a decision there can give away; none when the rules allow
    // no such position.
    std::optional<int> mostToGiveAway(const std::string &position)
    {
        const auto [known, added] = positions_.try_emplace(position);
        if (added) {
            if (const std::optional<game::Game> at = practice::gameAt(position))
                known->second = practice::mostToGiveAway(*at);
        }
        return known->second;
    }

private:
    std::unordered_map<std::string, std::optional<int>> positions_;
};

// A row's figures as SQLite stored them: a position the rules allow, a
// source the program writes, an answer, and a cost that a decision there
// can give away.
std::optional<PracticeAnswer> answerOf(const QSqlQuery &row, KnownPositions &positions)
{
    PracticeAnswer answer;
    answer.answeredAt = QDateTime::fromString(answerValue(row, PracticeColumn::AnsweredAt).toString(), Qt::ISODate);
    answer.position = answerValue(row, PracticeColumn::Position).toString().toStdString();
    const QVariant sourceValue = answerValue(row, PracticeColumn::Source);
    const bool whole = sourceValue.typeId() == QMetaType::LongLong || sourceValue.typeId() == QMetaType::Int;
    const int source = sourceValue.toInt();
    const std::optional<practice::Answer> given = practice::Answer::fromText(answerValue(row, PracticeColumn::Answer).toString().toStdString());
    const QVariant cost = answerValue(row, PracticeColumn::Cost);
    const bool number = cost.typeId() == QMetaType::Double || cost.typeId() == QMetaType::LongLong || cost.typeId() == QMetaType::Int;
    answer.cost = cost.toDouble();
    const std::optional<int> most = positions.mostToGiveAway(answer.position);
    if (!answer.answeredAt.isValid() || !most || !whole || source < static_cast<int>(practice::Source::OwnGame) ||
        source > static_cast<int>(practice::Source::FixedTest) || !given || !number || !std::isfinite(answer.cost) || answer.cost < 0.0 ||
        answer.cost > *most)
        return std::nullopt;
    answer.source = static_cast<practice::Source>(source);
    answer.answer = *given;
    return answer;
}

// A fixed test's rows as they are read.
class TakenTest {
public:
    void add(const QSqlQuery &row, KnownPositions &positions)
    {
        const std::optional<PracticeAnswer> answer = answerOf(row, positions);
        ++answers_;
        sound_ = sound_ && answer;
        if (answer) {
            cost_ += answer->cost;
            best_ += optimal::asGoodAsTheBest(answer->cost) ? 1 : 0;
            last_ = std::max(last_, answer->answeredAt);
        }
    }
    // Its score, when it was taken whole and every row holds an answer.
    std::optional<TestScore> score() const
    {
        if (!sound_ || answers_ != practice::fixedtest::PositionCount)
            return std::nullopt;
        return TestScore{last_, cost_ / answers_, best_};
    }

private:
    int answers_ = 0;
    int best_ = 0;
    bool sound_ = true;
    double cost_ = 0.0;
    QDateTime last_;
};


// A new test's number: one more than the highest number of a whole test,
// passing over the numbers that other rows hold, so that a stray or hostile
// row neither decides it nor joins the new test. Only whole numbers are
// read, and none is counted past the top of their range.
std::optional<qint64> nextTestNumber(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, COUNT(*) FROM practice WHERE typeof(%1) = 'integer' AND %1 > 0 GROUP BY %1").arg(PracticeColumn::Test)))
        return std::nullopt;
    std::set<qint64> used;
    qint64 highestWhole = 0;
    while (query.next()) {
        const qint64 number = query.value(0).toLongLong();
        used.insert(number);
        if (query.value(1).toInt() == practice::fixedtest::PositionCount)
            highestWhole = std::max(highestWhole, number);
    }
    for (qint64 number = highestWhole; number < std::numeric_limits<qint64>::max();) {
        if (!used.contains(++number))
            return number;
    }
    // A whole test at the top of the range: the lowest number free.
    qint64 lowest = 1;
    while (used.contains(lowest))
        ++lowest;
    return lowest;
}

} // namespace

const std::vector<PracticeLog::Column> &PracticeLog::columns()
{
    using namespace PracticeColumn;
    static const std::vector<Column> columns{
        {Id, QStringLiteral("INTEGER PRIMARY KEY")},  {AnsweredAt, QStringLiteral("TEXT NOT NULL")}, {Position, QStringLiteral("TEXT NOT NULL")},
        {Source, QStringLiteral("INTEGER NOT NULL")}, {Answer, QStringLiteral("TEXT NOT NULL")},     {Cost, QStringLiteral("REAL NOT NULL")},
        {Test, QStringLiteral("INTEGER NOT NULL")},
    };
    return columns;
}

// Only a reference is kept, so the history must outlive the log.
PracticeLog::PracticeLog(GameHistory &history) : history_(history) {}

// The answer joins the queue before any write is tried, so a failure leaves it waiting behind the
// earlier ones.
void PracticeLog::store(const PracticeAnswer &answer)
{
    waiting_.push_back({{answer}, false});
    storeWaiting();
}

void PracticeLog::storeTest(const std::vector<PracticeAnswer> &answers)
{
    waiting_.push_back({answers, true});
    storeWaiting();
}

int PracticeLog::waitingAnswers() const
{
    return static_cast<int>(std::ranges::count_if(waiting_, [](const Batch &batch) { return !batch.test; }));
}

bool PracticeLog::testWaits() const
{
    return std::ranges::any_of(waiting_, &Batch::test);
}

// A batch leaves the queue only once its write has succeeded, and the first failure stops the
// loop, so batches are stored in the order given. The problem's text stays until nothing waits.
void PracticeLog::storeWaiting()
{
    while (!waiting_.empty() && write(waiting_.front()))
        waiting_.erase(waiting_.begin());
    if (waiting_.empty())
        problem_.clear();
}

// A batch is written in one transaction; a test's answers take the next
// test number in it.
bool PracticeLog::write(const Batch &batch)
{
    if (!history_.open()) {
        problem_ = QStringLiteral("Harjoituksen vastauksia ei voitu tallentaa. %1").arg(history_.problem());
        return false;
    }
    QSqlDatabase db = history_.database();
    QSqlQuery query(db);
    bool done = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    qint64 test = NotATest;
    if (done && batch.test) {
        const std::optional<qint64> number = nextTestNumber(db);
        done = number.has_value();
        test = number.value_or(NotATest);
    }
    for (const PracticeAnswer &answer : batch.answers) {
        done = done && query.prepare(QStringLiteral("INSERT INTO practice (%1, %2) VALUES (%3)")
                                         .arg(answerColumns(), PracticeColumn::Test, QStringList(answerColumnList().size() + 1, QStringLiteral("?")).join(QLatin1Char(','))));
        query.addBindValue(answer.answeredAt.toUTC().toString(Qt::ISODate));
        query.addBindValue(QString::fromStdString(answer.position));
        query.addBindValue(static_cast<int>(answer.source));
        query.addBindValue(QString::fromStdString(answer.answer.text()));
        query.addBindValue(answer.cost);
        query.addBindValue(test);
        done = done && query.exec();
    }
    if (done && query.exec(QStringLiteral("COMMIT")))
        return true;
    const QSqlError error = query.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    problem_ = QStringLiteral("Harjoituksen vastauksia ei voitu tallentaa. %1").arg(faultText(faultOf(error, history_.file()), history_.file()));
    return false;
}

std::vector<PracticeAnswer> PracticeLog::answers()
{
    storeWaiting();
    std::vector<PracticeAnswer> answers;
    if (history_.open()) {
        QSqlQuery query(history_.database());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT %1 FROM practice WHERE %2 = %3 ORDER BY %4").arg(answerColumns(), PracticeColumn::Test).arg(NotATest).arg(PracticeColumn::Id))) {
            KnownPositions positions;
            while (query.next()) {
                if (std::optional<PracticeAnswer> answer = answerOf(query, positions))
                    answers.push_back(std::move(*answer));
            }
        }
    }
    for (const Batch &batch : waiting_) {
        if (!batch.test)
            answers.insert(answers.end(), batch.answers.begin(), batch.answers.end());
    }
    return answers;
}

std::vector<TestScore> PracticeLog::testScores()
{
    storeWaiting();
    if (!history_.open())
        return {};
    return testScoresIn(history_.database());
}

std::vector<TestScore> PracticeLog::testScoresIn(const QSqlDatabase &db)
{
    std::vector<TestScore> scores;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1, %2 FROM practice WHERE %2 <> %3 ORDER BY %2, %4").arg(answerColumns(), PracticeColumn::Test).arg(NotATest).arg(PracticeColumn::Id)))
        return scores;
    std::map<qint64, TakenTest> tests;
    KnownPositions positions;
    while (query.next())
        tests[query.value(static_cast<int>(answerColumnList().size())).toLongLong()].add(query, positions); // the test's number, after the answer
    for (const auto &[number, taken] : tests) {
        if (const std::optional<TestScore> score = taken.score())
            scores.push_back(*score);
    }
    return scores;
}

// The whole tests by their numbers, the latest first, until one is sound;
// only that one's answers, and those of any unsound after it, are read.
std::optional<TestScore> PracticeLog::latestTestScore()
{
    storeWaiting();
    if (!history_.open())
        return std::nullopt;
    const QSqlDatabase db = history_.database();
    QSqlQuery numbers(db);
    numbers.setForwardOnly(true);
    if (!numbers.exec(QStringLiteral("SELECT %1 FROM practice WHERE typeof(%1) = 'integer' AND %1 > 0 GROUP BY %1 HAVING COUNT(*) = %2 ORDER BY %1 DESC")
                          .arg(PracticeColumn::Test)
                          .arg(practice::fixedtest::PositionCount)))
        return std::nullopt;
    KnownPositions positions;
    while (numbers.next()) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("SELECT %1 FROM practice WHERE %2 = ? ORDER BY %3").arg(answerColumns(), PracticeColumn::Test, PracticeColumn::Id));
        rows.addBindValue(numbers.value(0));
        if (!rows.exec())
            return std::nullopt;
        TakenTest taken;
        while (rows.next())
            taken.add(rows, positions);
        if (const std::optional<TestScore> score = taken.score())
            return score;
    }
    return std::nullopt;
}

std::vector<PracticeLog::StoredRecord> PracticeLog::latestRecords(int most)
{
    std::vector<StoredRecord> records;
    if (!history_.open())
        return records;
    QSqlQuery query(history_.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, %2 FROM games ORDER BY %1 DESC LIMIT ?").arg(history::Column::Id, history::Column::Record));
    query.addBindValue(most);
    if (!query.exec())
        return records;
    while (query.next()) {
        if (std::optional<game::GameRecord> record = game::recordFromText(query.value(1).toString().toStdString()))
            records.push_back({query.value(0).toLongLong(), std::move(*record)});
    }
    return records;
}

} // namespace history

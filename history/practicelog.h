// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerecord.h"
#include "gamehistory.h"
#include "practice/practiceposition.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace history {

// The practice table's columns, by name.
namespace PracticeColumn {
inline const QString Id = QStringLiteral("id");
inline const QString AnsweredAt = QStringLiteral("answered_at"); // ISO 8601, UTC
inline const QString Position = QStringLiteral("position");      // a game's record up to a throw
inline const QString Source = QStringLiteral("source");          // own game 1, typical player 2, fixed test 3
inline const QString Answer = QStringLiteral("answer");          // "h01100" held dice, or "r7" a row
inline const QString Cost = QStringLiteral("cost");              // the points given away
inline const QString Test = QStringLiteral("test");              // the fixed test's number; 0 in practice
} // namespace PracticeColumn

// One answer at a practice position, as the history keeps it.
struct PracticeAnswer {
    QDateTime answeredAt; // UTC
    std::string position; // the position's record
    practice::Source source = practice::Source::TypicalPlayer;
    practice::Answer answer;
    double cost = 0.0;    // the points it gave away
};

// A fixed test taken whole: when, and the points given away per decision.
struct TestScore {
    QDateTime takenAt; // its last answer, UTC
    double givenAwayPerDecision = 0.0;
    int bestAnswers = 0; // as good as the best, of the test's positions
};

// The practice's answers, in the history's database beside the games (the
// practice table), so that the repetition goes on after a restart: each
// practice answer as it is given, and a fixed test's answers all at once
// when the test is done, numbered by the test. The games and the
// best-results list are never touched. What cannot be stored at once, for
// another program's lock or a full disk, waits and is tried again with the
// next answer; meanwhile problem() says why.
class PracticeLog {
public:
    // The table's columns in its order, each with its declaration; schema
    // step 8 makes it, and a check of the file asks for them.
    struct Column {
        QString name;
        QString declaration;
    };
    static const std::vector<Column> &columns();

    explicit PracticeLog(GameHistory &history);

    void store(const PracticeAnswer &answer);
    void storeTest(const std::vector<PracticeAnswer> &answers);
    // The answers that wait to be stored: the batches, the practice's
    // answers among them, and whether a fixed test is.
    int waiting() const { return static_cast<int>(waiting_.size()); }
    int waitingAnswers() const;
    bool testWaits() const;
    // Tries them again now.
    void tryAgainNow() { storeWaiting(); }
    // Why answers wait; empty when none do.
    const QString &problem() const { return problem_; }

    // Every practice answer, in the order given, stored or waiting; a row
    // that holds no answer is left out.
    std::vector<PracticeAnswer> answers();
    // Every fixed test taken whole, in the order taken; a test with a row
    // that holds no answer is left out.
    std::vector<TestScore> testScores();
    // The same from a connection of the caller's, which may be on another
    // thread; the tests that wait to be stored are not among them.
    static std::vector<TestScore> testScoresIn(const QSqlDatabase &db);
    // The latest of them, read alone.
    std::optional<TestScore> latestTestScore();
    // The latest games by their ids and records, the latest first.
    struct StoredRecord {
        qint64 id = 0;
        game::GameRecord record;
    };
    std::vector<StoredRecord> latestRecords(int most);

private:
    // Answers stored together: one practice answer, or a test's answers.
    struct Batch {
        std::vector<PracticeAnswer> answers;
        bool test = false;
    };
    void storeWaiting();
    bool write(const Batch &batch);

    GameHistory &history_;
    std::vector<Batch> waiting_;
    QString problem_;
};

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicesession.h"

#include "history/recorder.h"
#include "practice/fixedtest.h"
#include "practice/ownpositions.h"
#include "practice/practiceposition.h"
#include "solver/solvertable.h"

#include <QDateTime>

#include <algorithm>
#include <numeric>

namespace play {

PracticeSession::PracticeSession(history::Recorder &recorder, optimal::SolverTable &table, QObject *parent)
    : QObject(parent), recorder_(recorder), table_(table), log_(recorder.history())
{
    // A game stored, or analysed, may have costlier decisions than those
    // found; the history opened after the practice began has its games.
    for (const auto change : {&history::Recorder::opened, &history::Recorder::gamesStored, &history::Recorder::gamesAnalysed})
        connect(&recorder_, change, this, [this] { ownStale_ = true; });
}

PracticeSession::~PracticeSession() = default;

// The own positions come from the latest games, analysed now; the answers
// given before set the repetition where it stood.
void PracticeSession::begin()
{
    if (queue_ || !table_.solver())
        return;
    queue_ = std::make_unique<practice::PracticeQueue>(ownPositions(), static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    for (const history::PracticeAnswer &given : log_.answers())
        queue_->repetition().answered(given.position, given.source, given.cost);
    show(queue_->next(*table_.solver()));
}

// Only the games stored since the positions were last found are analysed;
// a game that has left the latest ones is forgotten.
std::vector<practice::PracticePosition> PracticeSession::ownPositions()
{
    ownStale_ = false;
    std::map<qint64, Analysed> analysed;
    std::vector<practice::PracticePosition> positions;
    for (const history::PracticeLog::StoredRecord &game : log_.latestRecords(GamesLookedAt)) {
        const auto known = costlyByGame_.find(game.id);
        Analysed &now = analysed[game.id];
        if (known != costlyByGame_.end() && known->second.record == game.record)
            now = std::move(known->second);
        else
            now = {game.record, practice::costlyPositions(*table_.solver(), game.record)};
        positions.insert(positions.end(), now.costly.begin(), now.costly.end());
    }
    costlyByGame_ = std::move(analysed);
    return practice::costliestOf(std::move(positions), OwnPositionsTaken);
}

void PracticeSession::show(const practice::PracticePosition &position)
{
    current_ = position;
    position_ = *practice::gameAt(position.record);
    answered_ = false;
    emit positionShown();
}

bool PracticeSession::toggle(int die)
{
    return !answered_ && position_.toggle(die);
}

void PracticeSession::answer(const practice::Answer &given)
{
    if (answered_ || !queue_)
        return;
    const optimal::Decision decision = practice::decide(*table_.solver(), position_, given);
    answered_ = true;
    const history::PracticeAnswer kept{QDateTime::currentDateTimeUtc(), current_.record, current_.source, given, decision.cost()};
    if (testPosition_) {
        testAnswers_.push_back(kept);
        if (++*testPosition_ < practice::fixedtest::PositionCount)
            show(practice::fixedtest::positions().at(static_cast<std::size_t>(*testPosition_)));
        else
            finishTest();
        return;
    }
    const bool testWaited = log_.testWaits();
    log_.store(kept);
    queue_->repetition().answered(kept.position, kept.source, kept.cost);
    emit answered(decision);
    if (testWaited && !log_.testWaits())
        emit testStored();
}

// A game stored since the own positions were found may have left costlier
// ones.
void PracticeSession::next()
{
    if (!answered_ || testPosition_ || !queue_)
        return;
    if (ownStale_)
        queue_->setOwn(ownPositions());
    show(queue_->next(*table_.solver()));
}

void PracticeSession::startTest()
{
    if (!queue_ || testPosition_)
        return;
    testAnswers_.clear();
    testPosition_ = 0;
    show(practice::fixedtest::positions().front());
}

// Broken off, the test leaves nothing, and practice goes on.
void PracticeSession::breakOffTest()
{
    if (!testPosition_)
        return;
    testAnswers_.clear();
    testPosition_.reset();
    answered_ = true;
    next();
}

// The test before this one is the latest stored before this one is. The
// last position goes: the result stands alone.
void PracticeSession::finishTest()
{
    TestResult result;
    result.before = log_.latestTestScore();
    log_.storeTest(testAnswers_);
    result.stored = !log_.testWaits();
    result.answers = static_cast<int>(testAnswers_.size());
    const double givenAway = std::accumulate(testAnswers_.begin(), testAnswers_.end(), 0.0,
                                             [](double sum, const history::PracticeAnswer &answer) { return sum + answer.cost; });
    result.givenAwayPerDecision = givenAway / static_cast<double>(result.answers);
    result.bestAnswers = static_cast<int>(std::ranges::count_if(testAnswers_, [](const history::PracticeAnswer &answer) {
        return optimal::asGoodAsTheBest(answer.cost);
    }));
    result.given = std::exchange(testAnswers_, {});
    testPosition_.reset();
    position_ = game::Game();
    emit testFinished(result);
    if (result.stored)
        emit testStored();
}

} // namespace play

// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedgame.h"

#include "game/recordtext.h"
#include "game/replay.h"
#include "game/scoresheet.h"
#include "gamecolumns.h"
#include "storedcosts.h"

#include <QSqlRecord>

#include <stdexcept>

namespace history {

namespace {

// Carries a finished game between the rules' Game, the StoredGame struct and a row of the games
// table. of() fills the struct from a game, setAnalysis() adds the analysis's figures, value()
// gives what one column holds, and fromRecord() builds the struct again from a row. value() and
// fromRecord() mirror each other column by column, so a change to how one writes a figure needs
// the same change in the other.
template <typename Number>
QVariant optionalValue(const std::optional<Number> &value)
{
    // An empty figure becomes a null that still carries the number's type, which optionalFrom()
    // reads back as none.
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<Number>());
}

template <typename Number>
std::optional<Number> optionalFrom(const QVariant &value)
{
    // Tested before converting, as a null would otherwise turn into 0, a figure in its own right.
    if (value.isNull())
        return std::nullopt;
    return value.value<Number>();
}

// A record that replays as one whole game, from the first throw to the
// last category and no further.
bool isWholeGame(const game::GameRecord &record)
{
    // replay() reports a move the rules refuse by throwing, which here only means that the record
    // is no whole game.
    try {
        return game::replay(record).isOver();
    } catch (const std::invalid_argument &) {
        return false;
    }
}

} // namespace

StoredGame StoredGame::of(const game::Game &game, const QDateTime &endedAt)
{
    StoredGame stored;
    stored.endedAt = endedAt.toUTC();
    stored.total = game.total();
    stored.assisted = game.isAssisted();
    stored.bonus = game.sheet().bonusReached() ? game::ScoreSheet::BonusScore : 0;
    stored.record = game.record();
    // The scores are gathered from the recorded moves; a category without a recorded score keeps
    // its 0.
    for (const game::Move &move : stored.record) {
        if (const auto *score = std::get_if<game::RecordedScore>(&move))
            stored.scores.at(static_cast<std::size_t>(*game::categoryOf(score->row))) = score->points;
    }
    return stored;
}

void StoredGame::setAnalysis(const GameAnalysis &analysis)
{
    givenAway = analysis.givenAway;
    decisions = analysis.decisions;
    luck = analysis.luck;
    givenByCategory = analysis.givenByCategory;
}

QVariant StoredGame::value(const QString &column) const
{
    if (column == Column::Id)
        return id;
    // ISODate writes whole seconds, so milliseconds are lost; the UTC mark at the end of the text
    // lets fromRecord() read the time back as UTC.
    if (column == Column::EndedAt)
        return endedAt.toUTC().toString(Qt::ISODate);
    if (column == Column::Total)
        return total;
    if (column == Column::Assisted)
        return assisted ? 1 : 0;
    if (column == Column::GivenAway)
        return optionalValue(givenAway);
    if (column == Column::Decisions)
        return optionalValue(decisions);
    if (column == Column::Luck)
        return optionalValue(luck);
    if (column == Column::GivenByCategory)
        return givenByCategory ? QVariant(storedCosts(*givenByCategory)) : QVariant(QMetaType::fromType<QByteArray>());
    if (column == Column::Bonus)
        return bonus;
    if (column == Column::Record)
        return QString::fromStdString(game::recordText(record));
    // What is left may be a category's column, whose place in the list of names is also its index
    // in scores.
    const qsizetype category = categoryColumnNames().indexOf(column);
    if (category >= 0)
        return scores.at(static_cast<std::size_t>(category));
    // A column that is not known gives an invalid QVariant.
    return {};
}

std::optional<StoredGame> StoredGame::fromRecord(const QSqlRecord &row)
{
    // The record is checked before any other column, since a row whose record fails gives no game
    // at all.
    const std::optional<game::GameRecord> record = game::recordFromText(row.value(Column::Record).toString().toStdString());
    if (!record || !isWholeGame(*record))
        return std::nullopt;
    StoredGame game;
    game.id = row.value(Column::Id).toLongLong();
    game.endedAt = QDateTime::fromString(row.value(Column::EndedAt).toString(), Qt::ISODate);
    game.total = row.value(Column::Total).toInt();
    game.assisted = row.value(Column::Assisted).toInt() != 0;
    game.givenAway = optionalFrom<double>(row.value(Column::GivenAway));
    game.decisions = optionalFrom<int>(row.value(Column::Decisions));
    game.luck = optionalFrom<double>(row.value(Column::Luck));
    // A blob that does not pass leaves only the breakdown empty; the game is still returned.
    game.givenByCategory = costsFromStored(row.value(Column::GivenByCategory));
    const QStringList categories = categoryColumnNames();
    // The index runs as in value(), so each score returns to the place it was written from.
    for (qsizetype category = 0; category < categories.size(); ++category)
        game.scores.at(static_cast<std::size_t>(category)) = row.value(categories.at(category)).toInt();
    game.bonus = row.value(Column::Bonus).toInt();
    game.record = *record;
    return game;
}

} // namespace history

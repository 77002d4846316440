// SPDX-License-Identifier: GPL-3.0-or-later

#include "pendinggames.h"

#include "files/regularfile.h"
#include "files/userfolders.h"
#include "game/game.h"
#include "game/recordtext.h"
#include "game/replay.h"
#include "gamecolumns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace history {

namespace {

const QString Suffix = QStringLiteral(".peli");
// A file that holds no game is renamed so, and never read again.
const QString AsideSuffix = QStringLiteral(".peli.rikki");

// The longest line a game gives, with room to spare: its end and the advice
// mark, then every turn's three throws with each die marked held, and the
// turn's recording.
constexpr qint64 LongestLine = 64 + game::CategoryCount * (game::Game::MaxThrows * (2 * game::DiceCount + 1) + 4);

void setAside(const QString &file)
{
    QFile::rename(file, file.chopped(Suffix.size()) + AsideSuffix);
}

} // namespace

PendingGames::PendingGames(const QString &historyFile) : folders_{folderOf(historyFile), secondFolderOf(historyFile)} {}

QString PendingGames::folderOf(const QString &historyFile)
{
    return historyFile + QStringLiteral(".pending");
}

// Named by the history's path, so that each history has its own.
QString PendingGames::secondFolderOf(const QString &historyFile)
{
    const QByteArray path = QFileInfo(historyFile).absoluteFilePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16);
    return files::userStateFolder() + QStringLiteral("/silmuri/pending-") + QString::fromLatin1(hash);
}

QByteArray PendingGames::line(const StoredGame &game)
{
    return game.value(Column::EndedAt).toString().toUtf8() + (game.assisted ? " 1 " : " 0 ") + game.value(Column::Record).toString().toUtf8()
           + '\n';
}

// The game is played again from its record, so that only a whole game the
// rules allow is stored.
std::optional<StoredGame> PendingGames::fromLine(const QByteArray &line)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    // Requiring three parts also keeps the slice below within the line.
    if (parts.size() < 3 || (parts.at(1) != "0" && parts.at(1) != "1"))
        return std::nullopt;
    const QDateTime endedAt = QDateTime::fromString(QString::fromLatin1(parts.at(0)), Qt::ISODate);
    // The 3 is the flag with the space on each side of it: after a 20-character time the record
    // starts at 23. Taking all the rest lets the record itself contain spaces.
    const std::optional<game::GameRecord> record = game::recordFromText(line.trimmed().sliced(parts.at(0).size() + 3).toStdString());
    if (!endedAt.isValid() || !record)
        return std::nullopt;
    try {
        const game::Game played = game::replay(*record);
        if (!played.isOver())
            return std::nullopt;
        StoredGame game = StoredGame::of(played, endedAt);
        // The replay is not told whether advice was used, so the flag is taken from the line.
        game.assisted = parts.at(1) == "1";
        return game;
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// The file is named by its contents, so that the same game kept twice is
// one file.
std::optional<QString> PendingGames::keep(const StoredGame &game) const
{
    const QByteArray text = line(game);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex()) + Suffix;
    for (const QString &folder : folders_) {
        const QString file = folder + QLatin1Char('/') + name;
        if (QDir().mkpath(folder) && files::replaceRegularFile(file, text))
            return file;
    }
    return std::nullopt;
}

std::vector<PendingGames::Pending> PendingGames::waiting() const
{
    std::vector<Pending> games;
    QFileInfoList found;
    for (const QString &folder : folders_)
        found << QDir(folder).entryInfoList({QLatin1Char('*') + Suffix}, QDir::Files);
    for (const QFileInfo &info : found) {
        if (info.size() > LongestLine) {
            setAside(info.filePath());
            continue;
        }
        const files::FileContents contents = files::readRegularFile(info.filePath());
        if (contents.status != files::FileContents::Status::Read)
            continue;
        if (std::optional<StoredGame> game = fromLine(contents.bytes))
            games.push_back({info.filePath(), std::move(*game)});
        else
            setAside(info.filePath());
    }
    std::ranges::sort(games, {}, [](const Pending &pending) { return pending.game.endedAt; });
    return games;
}

bool PendingGames::anyWaiting() const
{
    return std::ranges::any_of(folders_, [](const QString &folder) {
        return !QDir(folder).entryList({QLatin1Char('*') + Suffix}, QDir::Files).isEmpty();
    });
}

int PendingGames::setAsideCount() const
{
    qsizetype count = 0;
    for (const QString &folder : folders_)
        count += QDir(folder).entryList({QLatin1Char('*') + AsideSuffix}, QDir::Files).size();
    return static_cast<int>(count);
}

void PendingGames::remove(const QString &file) const
{
    QFile::remove(file);
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "bestresultsfile.h"

#include "characters.h"
#include "files/profilefile.h"
#include "files/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <stdexcept>

namespace results {

namespace {

const QString Section = QStringLiteral("Silmuri Parhaat");
const QString DefaultValue = QStringLiteral("-;0");
// Two copies of the game save at the same moment only by chance, and a save
// takes well under a second; the wait leaves room for a machine that is busy
// with much else. A copy that died holding the lock is noticed at once.
constexpr int LockWait = 10000; // milliseconds

// A value longer than the profile functions read keeps its result, after
// its last ";": the name is cut to make room.
ListRow rowOf(const QString &value)
{
    if (characterCount(value) <= BestResultsFile::LongestValue)
        return splitListValue(value.toStdString());
    const qsizetype separator = value.lastIndexOf(QLatin1Char(';'));
    const QString result = value.mid(separator + 1);
    const qsizetype room = BestResultsFile::LongestValue - 1 - characterCount(result);
    if (separator < 0 || room < 0)
        return splitListValue(firstCharacters(value, BestResultsFile::LongestValue).toStdString());
    return {firstCharacters(value.left(separator), room).toStdString(), result.toStdString()};
}

BestResults listOf(const files::ProfileFile &file)
{
    BestResults list;
    for (int place = 1; place <= BestResults::Places; ++place)
        list.setRow(place, rowOf(file.readString(Section, QString::number(place), DefaultValue)));
    return list;
}

QString whyNotRead(files::FileContents::Status status)
{
    switch (status) {
    case files::FileContents::Status::NotRegular: return QStringLiteral("se ei ole tavallinen tiedosto");
    case files::FileContents::Status::TooLarge: return QStringLiteral("se on suurempi kuin 16 Mt");
    case files::FileContents::Status::Unreadable: return QStringLiteral("sitä ei voi lukea");
    case files::FileContents::Status::Read:
    case files::FileContents::Status::Missing: break;
    }
    return {};
}

[[noreturn]] void failToWrite()
{
    throw std::runtime_error("Unable to write to " + BestResultsFile::FileName.toStdString());
}

} // namespace

QString BestResultsFile::defaultPath()
{
    return files::userConfigFolder() + QLatin1Char('/') + BestResultsFile::FileName;
}

BestResultsFile::BestResultsFile(QString path) : path_(std::move(path)) {}

BestResults BestResultsFile::load() const
{
    const files::ProfileFile file(path_);
    if (const QString why = whyNotRead(file.status()); !why.isEmpty())
        qWarning().noquote() << QStringLiteral("%1: parhaita tuloksia ei lueta, koska %2. Lista alkaa tyhjänä, eikä tiedostoa kirjoiteta.").arg(path_, why);
    return listOf(file);
}

void BestResultsFile::save(const std::vector<Entry> &entries) const
{
    const auto target = files::replaceablePath(path_);
    if (!target || !QDir().mkpath(QFileInfo(*target).absolutePath()))
        failToWrite();
    QLockFile lock(*target + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWait))
        failToWrite();

    files::ProfileFile file(*target);
    BestResults list = listOf(file);
    for (const Entry &entry : entries)
        list.enter(entry);
    QList<QPair<QString, QString>> values;
    for (int place = 1; place <= BestResults::Places; ++place)
        values.append({QString::number(place), QString::fromStdString(joinListValue(list.row(place)))});
    file.writeStrings(Section, values);
    if (!file.save())
        failToWrite();
}

} // namespace results

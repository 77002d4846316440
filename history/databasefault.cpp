// SPDX-License-Identifier: GPL-3.0-or-later

#include "databasefault.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QStorageInfo>

namespace history {

namespace {

// SQLite's primary result codes, the low byte of its extended ones.
enum SqliteCode {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};

// SQLite cannot open a file that this user may not read, or in a folder
// where it may not make the journal.
bool mayNotOpen(const QString &file)
{
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    return (info.exists() && (!info.isReadable() || !info.isWritable())) || !folder.isWritable();
}

// SQLite says only that a write failed when the disk fills as it grows the
// journal's index; a file system with hardly any room left tells why.
bool diskIsFull(const QString &file)
{
    constexpr qint64 HardlyAny = 64 * 1024;
    const QStorageInfo storage(QFileInfo(file).absolutePath());
    return storage.isValid() && storage.bytesAvailable() < HardlyAny;
}

} // namespace

Fault faultOf(const QSqlError &error, const QString &file)
{
    if (error.type() == QSqlError::NoError)
        return Fault::None;
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        return Fault::Locked;
    case Full:
        return Fault::DiskFull;
    case Perm:
    case ReadOnly:
    case Auth:
        return Fault::NoPermission;
    case CantOpen:
        return mayNotOpen(file) ? Fault::NoPermission : Fault::Other;
    case Corrupt:
    case NotADatabase:
        return Fault::Damaged;
    default:
        return diskIsFull(file) ? Fault::DiskFull : Fault::Other;
    }
}

QString faultText(Fault fault, const QString &file)
{
    const QString name = QDir::toNativeSeparators(file);
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Locked:
        return QStringLiteral("Toinen ohjelma pitää tiedostoa %1 lukittuna.").arg(name);
    case Fault::Opening:
        return QStringLiteral("Pelihistoriaa avataan vielä.");
    case Fault::DiskFull:
        return QStringLiteral("Levy on täynnä.");
    case Fault::NoPermission:
        return QStringLiteral("Tiedostoon %1 tai sen kansioon ei ole luku- tai kirjoitusoikeutta.").arg(name);
    case Fault::Damaged:
        return QStringLiteral("Tiedosto %1 on vioittunut.").arg(name);
    case Fault::Newer:
        return QStringLiteral("Tiedoston %1 on tehnyt pelin uudempi versio.").arg(name);
    case Fault::NotAFile:
        return QStringLiteral("%1 ei ole tavallinen tiedosto.").arg(name);
    case Fault::NoFolder:
        return QStringLiteral("Kansiota %1 ei voi luoda.").arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    case Fault::Other:
        return QStringLiteral("Tiedoston %1 lukeminen tai kirjoittaminen epäonnistui.").arg(name);
    }
    return {};
}

bool passes(Fault fault)
{
    return fault == Fault::Locked || fault == Fault::Opening || fault == Fault::DiskFull;
}

} // namespace history

// SPDX-License-Identifier: GPL-3.0-or-later

#include "userfolders.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace files {

namespace {

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    // An unset and an empty HOME both end up here; the user database holds the path as raw bytes,
    // hence the decoding.
    if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return QDir::homePath();
}

QString baseFolder(const char *variable, const QString &underHome)
{
    const QString folder = qEnvironmentVariable(variable);
    // An unset, empty or relative value is not absolute, so it falls through to the default:
    // XDG_CACHE_HOME=tmp with HOME=/home/u gives /home/u/.cache.
    if (QDir::isAbsolutePath(folder))
        return folder;
    return homeFolder() + QLatin1Char('/') + underHome;
}

} // namespace

// This and the three functions below only work out a path; none of them creates the folder.
QString userConfigFolder()
{
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString userCacheFolder()
{
    return baseFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

QString userDataFolder()
{
    return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString userStateFolder()
{
    return baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

} // namespace files

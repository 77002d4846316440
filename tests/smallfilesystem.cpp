// SPDX-License-Identifier: GPL-3.0-or-later

#include "smallfilesystem.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// Tries to mount a tmpfs of the given size on the folder, and mounted_ then decides how every
// later call works: on a filler file in that mount, or on this process's file size limit. The old
// limit is kept for makeRoom, which the destructor also calls.
SmallFileSystem::SmallFileSystem(const QString &folder, const QString &size) : folder_(folder)
{
    const QByteArray options = "size=" + size.toLatin1();
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    ::getrlimit(RLIMIT_FSIZE, &previous_);
}

SmallFileSystem::~SmallFileSystem()
{
    makeRoom();
    if (!mounted_)
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallFileSystem::leaveRoom(qint64 room)
{
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error. The hard
    // limit stays as it was, so makeRoom can raise the soft one again.
    if (!mounted_) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{static_cast<rlim_t>(room), previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return;
    }
    const int descriptor = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray page(4096, 'f');
    off_t size = 0;
    while (::write(descriptor, page.constData(), static_cast<std::size_t>(page.size())) == page.size())
        size += page.size();
    // With 65536 bytes written and a room of 8192, the filler is cut to 57344. A room larger than
    // the filler empties it.
    if (::ftruncate(descriptor, std::max<off_t>(0, size - room)) != 0)
        qWarning("Cannot make room on the small file system.");
    ::close(descriptor);
}

void SmallFileSystem::makeRoom()
{
    if (mounted_)
        QFile::remove(filler());
    else
        ::setrlimit(RLIMIT_FSIZE, &previous_);
}

bool SmallFileSystem::makeReadOnly()
{
    if (mounted_)
        return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    // Root is turned away before the permissions are touched.
    return ::geteuid() != 0 && QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
}

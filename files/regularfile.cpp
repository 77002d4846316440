// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

using Status = FileContents::Status;

// What a path names, following links; the file must be looked at before it
// is opened, since opening a FIFO or a device can block or act on it.
Status statusOf(const QByteArray &name, struct stat &info)
{
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable;
    if (!S_ISREG(info.st_mode))
        return Status::NotRegular;
    return Status::Read;
}

// Sync errors on a folder cannot undo a rename that has already been made,
// so this sync only makes the new name durable sooner.
void syncFolderOf(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

OpenedFile openRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (const Status status = statusOf(name, info); status != Status::Read)
        return {status, nullptr};

    // Opened without blocking, and checked again: the path may have been
    // replaced by something else between the look and the open.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return {Status::Unreadable, nullptr};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return {Status::NotRegular, nullptr};
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {Status::Unreadable, nullptr};
    }
    return {Status::Read, std::move(file)};
}

bool OpenedFile::readExactly(void *into, std::size_t bytes) const
{
    return file && file->read(static_cast<char *>(into), static_cast<qint64>(bytes)) == static_cast<qint64>(bytes);
}

FileContents readRegularFile(const QString &path)
{
    const OpenedFile opened = openRegularFile(path);
    if (!opened.file)
        return {opened.status, {}};
    if (opened.file->size() > FileContents::LargestSize)
        return {Status::TooLarge, {}};
    QByteArray bytes = opened.file->read(FileContents::LargestSize + 1);
    if (opened.file->error() != QFileDevice::NoError)
        return {Status::Unreadable, {}};
    if (bytes.size() > FileContents::LargestSize)
        return {Status::TooLarge, {}};
    return {Status::Read, std::move(bytes)};
}

std::optional<QString> replaceablePath(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return std::nullopt;
        return QFileInfo(path).canonicalFilePath();
    }
    if (errno != ENOENT || ::lstat(name.constData(), &info) == 0)
        return std::nullopt;
    return path;
}

bool replaceRegularFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    syncFolderOf(path);
    return true;
}

} // namespace files

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>

namespace files {

// The user's files that the game reads whole and replaces whole. Only a
// regular file, or a link to one, is used: a device, a FIFO, a folder, or a
// file larger than any the game writes is left alone, so that reading never
// blocks or runs without end and a save never replaces what is not a file.
struct FileContents {
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    static constexpr qint64 LargestSize = 16 * 1024 * 1024;

    Status status = Status::Missing;
    QByteArray bytes; // when read
};

FileContents readRegularFile(const QString &path);

// The same file opened to be read a part at a time, as much as the caller
// wants of it, so of any size: a file when the status is Read.
struct OpenedFile {
    FileContents::Status status = FileContents::Status::Missing;
    std::unique_ptr<QFile> file;

    // Reads the file's next bytes: true when all of them were there.
    bool readExactly(void *into, std::size_t bytes) const;
};
OpenedFile openRegularFile(const QString &path);

// The file that a save replaces: the path itself, or the regular file that a
// link on it leads to. Nothing when the path names anything else, or a link
// that leads nowhere.
std::optional<QString> replaceablePath(const QString &path);

// Replaces the file with the bytes at once: every write and the sync to disk
// are checked before the new file takes the old one's name, so the file is
// either wholly new or, when this returns false, as it was.
bool replaceRegularFile(const QString &path, const QByteArray &bytes);

} // namespace files

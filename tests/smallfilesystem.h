// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/resource.h>

// A folder on a file system with little room: a small tmpfs mounted on it
// where the test may mount one, and otherwise a limit on the size of the
// files that this process writes, which fails writes the same way.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &folder, const QString &size = QStringLiteral("64k"));
    ~SmallFileSystem();

    // Whether the folder has a file system of its own.
    bool isMounted() const { return mounted_; }
    // Fills the file system up to the given room.
    void leaveRoom(qint64 room);
    void makeRoom();
    // Nothing can be written into the folder any more: its file system is
    // mounted read-only, or, where none could be mounted, the folder's
    // permissions say so (which root passes by).
    bool makeReadOnly();

private:
    QString filler() const { return folder_ + QStringLiteral("/filler"); }

    QString folder_;
    bool mounted_ = false;
    rlimit previous_{};
};

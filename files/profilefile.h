// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "initext.h"
#include "regularfile.h"

#include <QList>
#include <QPair>
#include <QString>

namespace files {

// An INI file read and written as the profile functions do it: a missing
// file, section or key reads as the default. Values are written in UTF-8 and
// read in UTF-8 or, when they are not valid UTF-8, in Windows-1252; a file in
// UTF-16 with its byte-order mark is read too, and written back in UTF-8.
//
// The file is read once when the object is made. Writes are kept until
// save(), which replaces the whole file at once, so the file on disk is
// always either the old one or the new one.
class ProfileFile {
public:
    explicit ProfileFile(const QString &path);

    // Read when the file was read; Missing when there is none. Any other
    // file was not read, and a save will not replace it.
    FileContents::Status status() const { return status_; }

    QString readString(const QString &section, const QString &key, const QString &fallback) const;
    void writeStrings(const QString &section, const QList<QPair<QString, QString>> &keysAndValues);
    // False when the file could not be written; the old file is then left
    // as it was.
    [[nodiscard]] bool save();

private:
    QString path_;
    FileContents::Status status_;
    IniText text_;
};

} // namespace files

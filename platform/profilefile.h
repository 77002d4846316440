#pragma once

#include "initext.h"

#include <QString>

// An INI file read and written as the profile functions do it: a missing
// file, section or key reads as the default; values longer than 1023
// characters are cut. Values are written in UTF-8 and read in UTF-8 or, when
// they are not valid UTF-8, in Windows-1252.
//
// The file is read once when the object is made. Writes are kept until
// save(), which replaces the whole file at once, so the file on disk is
// always either the old one or the new one.
class ProfileFile {
public:
    static constexpr std::size_t LongestValue = 1023;

    explicit ProfileFile(const QString &path);

    QString readString(const QString &section, const QString &key, const QString &fallback) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    // Throws std::runtime_error "Unable to write to <file name>" on failure.
    void save();

private:
    QString path_;
    IniText text_;
    bool unreadable_ = false; // there is a file, but it could not be read
};

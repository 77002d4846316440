/*
 * Holds an INI file's text in memory from the single read in the constructor until save writes it
 * out. Reads and writes of values work on that copy, so a written value is seen by the next
 * readString at once but reaches the disk only through save.
 */
#include "profilefile.h"

#include "filetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

ProfileFile::ProfileFile(const QString &path) : path_(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        text_ = IniText::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } else {
        // A missing file leaves the text empty and can be created by save; one that exists but
        // does not open makes every save fail.
        unreadable_ = file.exists();
    }
}

QString ProfileFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const auto value = text_.value(section.toStdString(), key.toStdString());
    if (!value)
        return fallback;
    // The conversion to UTF-8 comes before the cut, so the limit applies to the converted text and
    // not to the file's own bytes.
    return QString::fromStdString(firstCharacters(utf8FromFileText(*value), LongestValue));
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value)
{
    text_.setValue(section.toStdString(), key.toStdString(), value.toStdString());
}

void ProfileFile::save()
{
    const QFileInfo info(path_);
    // Writes go to a temporary file that takes the old one's place at commit, so a failure before
    // that leaves the old file whole.
    QSaveFile file(path_);
    const std::string bytes = text_.bytes();
    // A file that could not be read is not overwritten: its other lines
    // would be lost.
    const bool saved = !unreadable_ && QDir().mkpath(info.absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && file.commit();
    if (!saved)
        throw std::runtime_error("Unable to write to " + info.fileName().toStdString());
}

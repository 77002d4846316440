// SPDX-License-Identifier: GPL-3.0-or-later

#include "profilefile.h"

#include "filetext.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace files {

namespace {

// Text that starts with a UTF-16 byte-order mark, as UTF-8; other text as it
// is.
QByteArray withoutUtf16(const QByteArray &bytes)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    // The mark has already decided the byte order, so it is cut off and only the text after it is
    // decoded.
    QStringDecoder decode(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes.mid(2));
    return text.toUtf8();
}

} // namespace

// When the read fails the bytes are empty, so the text has no sections and readString gives the
// fallback for everything; status_ keeps the reason for save(). The parser copies the lines, so
// the local bytes may go.
ProfileFile::ProfileFile(const QString &path) : path_(path)
{
    const FileContents contents = readRegularFile(path);
    status_ = contents.status;
    const QByteArray bytes = withoutUtf16(contents.bytes);
    text_ = IniText::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString ProfileFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const auto value = text_.value(section.toStdString(), key.toStdString());
    if (!value)
        return fallback;
    // The encoding is judged for this value alone, so one Windows-1252 value does not change how
    // the others read. A key with nothing after its '=' gives an empty string, not the fallback.
    return QString::fromStdString(utf8FromFileText(*value));
}

void ProfileFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &keysAndValues)
{
    std::vector<IniText::KeyValue> values;
    values.reserve(static_cast<std::size_t>(keysAndValues.size()));
    for (const auto &[key, value] : keysAndValues)
        values.emplace_back(key.toStdString(), value.toStdString());
    text_.setValues(section.toStdString(), values);
}

bool ProfileFile::save()
{
    using Status = FileContents::Status;
    // A file that was not read is not replaced: what it holds would be lost.
    if (status_ != Status::Read && status_ != Status::Missing)
        return false;
    // Writing goes to the file a link leads to, so the link itself stays. The folder is created
    // first, since a missing file may lie in a folder that does not exist yet.
    const auto target = replaceablePath(path_);
    if (!target || !QDir().mkpath(QFileInfo(*target).absolutePath()))
        return false;
    const std::string bytes = text_.bytes();
    return replaceRegularFile(*target, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace files

// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file as the best-results list reads and writes it, on real files
// in a temporary folder.

#include "filebytes.h"
#include "files/filetext.h"
#include "files/initext.h"
#include "files/profilefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <unistd.h>

using files::IniText;
using files::ProfileFile;

namespace {

// Used for every read and write through ProfileFile; the literal file bytes in the tests must
// spell this name too, though letter case may differ, as one row of readingValues shows.
const QString Section = QStringLiteral("Silmuri Parhaat");

// The text in UTF-16, after its byte-order mark.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
    // The mark goes first, FF FE for little-endian and FE FF for big-endian. The encoder returns a
    // lazy result that becomes bytes on conversion to the return type, while the encoder is still
    // alive.
    return encode(text);
}

} // namespace

// Each test puts exact bytes on disk, goes through a ProfileFile, and compares either the value it
// reads or the raw bytes it leaves. Raw comparison matters because reading back through the same
// class would hide a change of encoding or line ends.
class ProfileTest : public QObject {
    Q_OBJECT

private:
    // One folder serves all the tests and is deleted with this object, so whatever a test leaves
    // in it is still there for the next, except the file that init() removes.
    QTemporaryDir folder_;
    QString path() const { return folder_.filePath(QStringLiteral("Silmuri.ini")); }

    // Stops the run with qFatal because QVERIFY returns without a value and cannot be used in a
    // function that returns one. The default "-;0" is what a missing key or section gives.
    QString read(const QByteArray &fileBytes, const QString &key)
    {
        if (!writeAll(path(), fileBytes))
            qFatal("Cannot write the test's file.");
        return ProfileFile(path()).readString(Section, key, QStringLiteral("-;0"));
    }

private slots:
    // Runs before each test function and each data row, so a test that writes no file first starts
    // without one.
    void init()
    {
        QFile::remove(path());
    }

    void readingValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addRow("plain") << QByteArray("[Silmuri Parhaat]\n1=Maija;312\n") << "1" << "Maija;312";
        QTest::addRow("missing key") << QByteArray("[Silmuri Parhaat]\n1=Maija;312\n") << "2" << "-;0";
        QTest::addRow("missing section") << QByteArray("[Muu]\n1=x;1\n") << "1" << "-;0";
        // A key that is present with nothing after the equals sign gives an empty string; the
        // default is for absent keys only.
        QTest::addRow("empty value is not the default") << QByteArray("[Silmuri Parhaat]\n1=\n") << "1" << "";
        QTest::addRow("CR LF") << QByteArray("[Silmuri Parhaat]\r\n1=A;5\r\n2=B;4\r\n") << "2" << "B;4";
        QTest::addRow("no newline at the end") << QByteArray("[Silmuri Parhaat]\n1=A;5") << "1" << "A;5";
        QTest::addRow("CR alone") << QByteArray("[Silmuri Parhaat]\r1=A;5\r2=B;4\r") << "2" << "B;4";
        QTest::addRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Silmuri Parhaat]\n1=A;5\n") << "1" << "A;5";
        QTest::addRow("UTF-16 little-endian") << utf16(QStringLiteral("[Silmuri Parhaat]\r\n1=Mäkelä;5\r\n"), QStringConverter::Utf16LE) << "1" << QStringLiteral("Mäkelä;5");
        QTest::addRow("UTF-16 big-endian") << utf16(QStringLiteral("[Silmuri Parhaat]\n2=Ö;7\n"), QStringConverter::Utf16BE) << "2" << QStringLiteral("Ö;7");
        // Covers two things at once: the section differs from the requested name in case, and the
        // key has a space on both sides.
        QTest::addRow("letter case of names") << QByteArray("[silmuri parhaat]\n 1 =A;5\n") << "1" << "A;5";
        QTest::addRow("first of two keys") << QByteArray("[Silmuri Parhaat]\n1=A;5\n1=B;6\n") << "1" << "A;5";
        QTest::addRow("key in another section") << QByteArray("[Muu]\n1=x;1\n[Silmuri Parhaat]\n2=y;2\n") << "1" << "-;0";
        QTest::addRow("trailing spaces of a name") << QByteArray("[Silmuri Parhaat]\n1=Pekka    ;99\n") << "1" << "Pekka    ;99";
        QTest::addRow("UTF-8") << QByteArray("[Silmuri Parhaat]\n1=M\xC3\xA4kel\xC3\xA4;200\n") << "1" << QStringLiteral("Mäkelä;200");
        // E4 followed by "k" is not valid UTF-8, so the bytes are read as Windows-1252, where E4
        // is ä and 80 is the euro sign.
        QTest::addRow("Windows-1252") << QByteArray("[Silmuri Parhaat]\n1=M\xE4kel\xE4 \x80;200\n") << "1" << QStringLiteral("Mäkelä €;200");
        static const char junk[] = "\x00\xFF[\x01]\n=\n[Silmuri Parhaat\n1=ok;1\n";
        // The size is passed because the array starts with a zero byte, where a plain C string
        // would end; the 1 taken off is the literal's own terminator. The section header has no
        // closing bracket, so the key below it is not found.
        QTest::addRow("binary junk") << QByteArray(junk, sizeof junk - 1) << "1" << "-;0";
    }

    void readingValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(read(file, key), value);
    }

    void manyKeysAndLongLines()
    {
        QByteArray file = "[Silmuri Parhaat]\n";
        for (int key = 1; key <= 10000; ++key)
            file += QByteArray::number(key) + "=n" + QByteArray::number(key) + ";" + QByteArray::number(key) + "\n";
        file += "[Iso]\nrivi=" + QByteArray(1 << 20, 'x') + "\n";
        QVERIFY(writeAll(path(), file));
        ProfileFile profile(path());
        QCOMPARE(profile.readString(Section, "100", "-;0"), QStringLiteral("n100;100"));
        profile.writeStrings(Section, {{"1", "uusi;374"}});
        QVERIFY(profile.save());
        const QByteArray saved = readAll(path());
        // The leading newline ties the match to a whole line; without it, a line such as
        // "11=uusi;374" would match as well.
        QVERIFY(saved.contains("\n1=uusi;374\n"));
        QVERIFY(saved.contains("\n10000=n10000;10000\n"));
        QVERIFY(saved.endsWith("[Iso]\nrivi=" + QByteArray(1 << 20, 'x') + "\n"));
    }

    // Key 1 is replaced where it stands, and the new key 2 goes after the section's last key but
    // before the blank line that sets off the next section. The comment, the foreign keys, the
    // line without an equals sign and the CR LF ends stay as they were.
    void savingKeepsWhatTheListDoesNotOwn()
    {
        QVERIFY(writeAll(path(), "; kommentti\r\n[Muu]\r\navain=arvo\r\n\r\n[Silmuri Parhaat]\r\n1=A;5\r\nx=jotain\r\n\r\n[Loppu]\r\ny=1\r\nsekalaista\r\n"));
        ProfileFile profile(path());
        profile.writeStrings(Section, {{"1", "B;6"}, {"2", "C;7"}});
        QVERIFY(profile.save());
        QCOMPARE(readAll(path()), QByteArray("; kommentti\r\n[Muu]\r\navain=arvo\r\n\r\n[Silmuri Parhaat]\r\n1=B;6\r\nx=jotain\r\n2=C;7\r\n\r\n[Loppu]\r\ny=1\r\nsekalaista\r\n"));
    }

    // A file read in another form is written back whole: nothing of the old
    // bytes is left after the new text.
    void otherFormsAreWrittenBackWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        // The result is UTF-8 without a mark, so ä changes from E4 00 to C3 A4, while the CR LF
        // line ends are kept.
        QTest::addRow("UTF-16") << utf16(QStringLiteral("[Muu]\r\na=ä\r\n[Silmuri Parhaat]\r\n1=A;5\r\n"), QStringConverter::Utf16LE)
                                << QByteArray("[Muu]\r\na=\xC3\xA4\r\n[Silmuri Parhaat]\r\n1=B;6\r\n2=C;7\r\n");
        QTest::addRow("CR alone") << QByteArray("[Muu]\ra=1\r[Silmuri Parhaat]\r1=A;5\r")
                                  << QByteArray("[Muu]\ra=1\r[Silmuri Parhaat]\r1=B;6\r2=C;7\r");
    }

    void otherFormsAreWrittenBackWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        QVERIFY(writeAll(path(), file));
        ProfileFile profile(path());
        profile.writeStrings(Section, {{"1", "B;6"}, {"2", "C;7"}});
        QVERIFY(profile.save());
        QCOMPARE(readAll(path()), saved);
    }

    // With no old file to follow, save() makes both missing folders, writes the section header
    // itself and ends lines with LF.
    void aNewFileAndItsFolderAreCreated()
    {
        const QString nested = folder_.filePath(QStringLiteral("uusi/kansio/Silmuri.ini"));
        ProfileFile profile(nested);
        profile.writeStrings(Section, {{"1", QStringLiteral("Äijä;10")}});
        QVERIFY(profile.save());
        QCOMPARE(readAll(nested), QByteArray("[Silmuri Parhaat]\n1=\xC3\x84ij\xC3\xA4;10\n"));
    }

    void aValueNeverBreaksALine()
    {
        ProfileFile profile(path());
        profile.writeStrings(Section, {{"1", QStringLiteral("Pahis\n[Muu]\r\n2=huijaus;999")}});
        QVERIFY(profile.save());
        ProfileFile again(path());
        QCOMPARE(again.readString(Section, "2", "-;0"), QStringLiteral("-;0"));
        // Every CR or LF in the value becomes one space: the lone LF gives one before "[Muu]", the
        // CR LF pair gives two after it.
        QCOMPARE(again.readString(Section, "1", "-;0"), QStringLiteral("Pahis [Muu]  2=huijaus;999"));
    }

    void aFailedSaveLeavesTheOldFile()
    {
        if (::geteuid() == 0)
            QSKIP("Permissions do not stop root; the list file's tests fail a save on a full disk instead.");
        QVERIFY(writeAll(path(), "[Silmuri Parhaat]\n1=Vanha;100\n"));
        // Only the folder loses its write permission, not the file, so a save that needs to create
        // or rename a file there fails.
        QVERIFY(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner));
        ProfileFile profile(path());
        profile.writeStrings(Section, {{"1", "Uusi;200"}});
        QVERIFY(!profile.save());
        // Write permission must be back before later tests create files here and before the folder
        // can be deleted.
        QVERIFY(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(readAll(path()), QByteArray("[Silmuri Parhaat]\n1=Vanha;100\n"));
    }

    // A writer killed at any moment leaves a whole file: the old one or a
    // new one, never a mix of the two.
    void aKilledSaveLeavesAWholeFile()
    {
        // All 100 keys share one value, so a file mixed from two saves would show up as keys that
        // differ.
        QByteArray old = "[Silmuri Parhaat]\n";
        for (int key = 1; key <= 100; ++key)
            old += QByteArray::number(key) + "=vanha;0\n";
        QVERIFY(writeAll(path(), old));
        std::mt19937 random(7);
        // The file is not reset between rounds, so from the second round on the old file may be
        // one that an earlier writer saved.
        for (int round = 0; round < 20; ++round) {
            QProcess writer;
            // The helper program must be in the same folder as this test's executable.
            writer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/profile_writer"), {path()});
            QVERIFY(writer.waitForStarted());
            QTest::qWait(std::uniform_int_distribution<int>(0, 30)(random));
            writer.kill();
            // Waits until the process is gone, so that nothing is still writing when the file is
            // read.
            writer.waitForFinished();

            const QByteArray bytes = readAll(path());
            const IniText text = IniText::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            const auto first = text.value("Silmuri Parhaat", "1");
            // Without this check an empty file would pass, since all the missing keys would
            // compare equal to each other.
            QVERIFY(first.has_value());
            for (int key = 1; key <= 100; ++key)
                QCOMPARE(text.value("Silmuri Parhaat", std::to_string(key)), first);
        }
    }

    void fileText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ASCII") << QByteArray("abc") << "abc";
        QTest::addRow("UTF-8") << QByteArray("\xC3\xA4\xE2\x82\xAC") << QStringLiteral("ä€");
        QTest::addRow("Latin letters of 1252") << QByteArray("\xE4\xF6\xC5") << QStringLiteral("äöÅ");
        // C0 AF is a two-byte form of "/", which UTF-8 forbids, so each byte is read as a letter
        // or sign of its own.
        QTest::addRow("overlong UTF-8 is 1252") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
        QTest::addRow("cut sequence is 1252") << QByteArray("a\xC3") << QStringLiteral("aÃ");
        // ED A0 80 would be the surrogate D800, which UTF-8 does not allow; in 1252 the A0 is a
        // no-break space.
        QTest::addRow("surrogate is 1252") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    }

    void fileText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(files::utf8FromFileText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))), text);
    }
};

// No window system is needed, but the application object is: applicationDirPath() relies on it to
// find the helper program.
QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"

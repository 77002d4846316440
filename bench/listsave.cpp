// SPDX-License-Identifier: GPL-3.0-or-later
// Times loading and saving the best-results file when the file holds many
// keys that are not the list's: the save must grow with the file's size, not
// with its square. Prints its figures; it is a report, not a test.
//
//   listsave [KEYS...]      default: 10000 100000 300000

#include "results/bestresultsfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Unrelated keys in a section of their own and inside the list's section,
// where the list's own keys are still missing: every one of them is added.
QByteArray fileWithKeys(int keys)
{
    QByteArray file = "[Muu]\n";
    for (int key = 0; key < keys / 2; ++key)
        file += "avain" + QByteArray::number(key) + "=arvo" + QByteArray::number(key) + "\n";
    file += "[Silmuri Parhaat]\n";
    for (int key = keys / 2; key < keys; ++key)
        file += "x" + QByteArray::number(key) + "=arvo\n";
    return file;
}

double milliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList sizes = QCoreApplication::arguments().mid(1);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("300000")};

    std::printf("%10s %10s %10s %10s %14s\n", "keys", "MB", "load ms", "save ms", "save us/key");
    for (const QString &size : sizes) {
        const int keys = size.toInt();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Silmuri.ini"));
        const QByteArray bytes = fileWithKeys(keys);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();

        const results::BestResultsFile list(path);
        QElapsedTimer timer;
        timer.start();
        list.load();
        const double load = milliseconds(timer);
        timer.restart();
        list.save({{"Mittari", 300}});
        const double save = milliseconds(timer);
        std::printf("%10d %10.1f %10.1f %10.1f %14.2f\n", keys, static_cast<double>(bytes.size()) / 1e6, load, save, save * 1000 / keys);
    }
    std::printf("goal: 300000 keys save in well under 1000 ms, and the time per key stays flat\n");
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results/bestresultsfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A results file whose rows hold these results, named after their places.
inline QByteArray resultsFile(const QStringList &results)
{
    QByteArray file = "[Silmuri Parhaat]\n";
    for (int place = 1; place <= results.size(); ++place)
        file += QByteArray::number(place) + "=P" + QByteArray::number(place) + ";" + results.at(place - 1).toUtf8() + "\n";
    return file;
}

// The folder, with the results file in it, for a game's configuration.
inline QString folderWith(const QTemporaryDir &folder, const QByteArray &file)
{
    QFile out(folder.filePath(results::BestResultsFile::FileName));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("Cannot write the results file.");
    out.write(file);
    return folder.path();
}

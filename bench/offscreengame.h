// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/apptitle.h"
#include "platform/application.h"
#include "solver/solver.h"
#include "solver/solvertable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>

// The game's application for a benchmark of its window: offscreen, with
// the user's configuration, data and state in a folder of its own, and the
// cache there too unless another folder is given.
class OffscreenGame {
public:
    OffscreenGame(int &argc, char **argv, const QByteArray &cache = {})
        : foldersSet_(setFolders(folder_, cache)), application_(argc, argv)
    {
        application_.setTitle(AppTitle);
    }

private:
    static bool setFolders(const QTemporaryDir &folder, const QByteArray &cache)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            qputenv(variable, QFile::encodeName(folder.path()));
        qputenv("XDG_CACHE_HOME", cache.isEmpty() ? QFile::encodeName(folder.path()) : cache);
        return true;
    }

    QTemporaryDir folder_;
    bool foldersSet_;
    Application application_;
};

// The solver's table worked out on the threads given and kept where the
// game reads it, so that the window finds it ready.
inline optimal::Solver keepSolverTable(unsigned threads)
{
    const QString tableFile = optimal::SolverTable::defaultFile();
    QDir().mkpath(QFileInfo(tableFile).absolutePath());
    optimal::Solver solver(threads);
    std::ofstream file(QFile::encodeName(tableFile).toStdString(), std::ios::binary);
    solver.write(file);
    return solver;
}

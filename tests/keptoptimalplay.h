// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solver/optimalplayer.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <optional>

// Works out the solver's tables and a small sample of the optimal player's
// games, and keeps both in the files where the game looks for them, so that
// every window of the test finds them at once. Returns the totals kept.
inline std::optional<optimal::TotalDistribution> keepOptimalPlay(long games)
{
    const QString tableFile = optimal::SolverTable::defaultFile();
    if (!QDir().mkpath(QFileInfo(tableFile).absolutePath()))
        return std::nullopt;
    const optimal::Solver solver(2);
    {
        std::ofstream file(QFile::encodeName(tableFile).toStdString(), std::ios::binary);
        solver.write(file);
        if (!file)
            return std::nullopt;
    }
    const optimal::TotalDistribution totals = optimal::simulateBest(solver, games, 1, 2);
    if (!optimal::OptimalTotals::writeFile(optimal::OptimalTotals::fileBeside(tableFile), solver, totals))
        return std::nullopt;
    return totals;
}

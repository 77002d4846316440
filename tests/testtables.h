// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/userfolders.h"
#include "solver/optimalplayer.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <thread>

// The solver's table and a sample of the optimal player's games, made once
// per build folder by the test_tables fixture (testtables.cpp) in the folder
// that CTest names in SILMURI_TEST_TABLES. Only the tests of making the table
// work it out themselves.
namespace testtables {

constexpr long SampleGames = 2000;
constexpr std::uint32_t SampleSeed = 1;

// The threads the tests work on: every core, as the game does.
inline unsigned everyCore()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// The table's file in a folder laid out as the user's cache folder.
inline QString tableFileIn(const QString &folder)
{
    return folder + optimal::SolverTable::defaultFile().mid(files::userCacheFolder().size());
}

// The fixture's table file.
inline QString tableFile()
{
    return tableFileIn(qEnvironmentVariable("SILMURI_TEST_TABLES"));
}

// The table, read from the fixture's file.
inline std::optional<optimal::Solver> solver()
{
    return optimal::SolverTable::readFile(tableFile());
}

// Copies the table into the file where the game looks for it, with the
// optimal player's games beside it, so that every window of the test finds
// both at once. Returns the games' totals.
inline std::optional<optimal::TotalDistribution> keepOptimalPlay()
{
    const QString gameTableFile = optimal::SolverTable::defaultFile();
    const std::optional<optimal::Solver> table = solver();
    if (!table || !QDir().mkpath(QFileInfo(gameTableFile).absolutePath()))
        return std::nullopt;
    const QString totalsFile = optimal::OptimalTotals::fileBeside(gameTableFile);
    QFile::remove(gameTableFile);
    QFile::remove(totalsFile);
    if (!QFile::copy(tableFile(), gameTableFile) || !QFile::copy(optimal::OptimalTotals::fileBeside(tableFile()), totalsFile))
        return std::nullopt;
    return optimal::OptimalTotals::readFile(totalsFile, *table);
}

} // namespace testtables

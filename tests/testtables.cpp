// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' tables, made once per build folder before the tests that read
// them: test_tables FOLDER works out the solver's table on every core, plays
// a small sample of the optimal player's games with it, and keeps both in
// FOLDER under the names the game gives them in its cache folder. Tables
// that FOLDER already holds are kept when they read back and were made since
// this program was built, so after a change to the solver they are made
// again.

#include "solver/optimalplayer.h"
#include "solver/optimaltotals.h"
#include "solver/solvertable.h"
#include "testtables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <fstream>

namespace {

bool madeSinceBuilt(const QString &file)
{
    return QFileInfo(file).lastModified() >= QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
}

bool areKept(const QString &tableFile)
{
    if (!madeSinceBuilt(tableFile))
        return false;
    const std::optional<optimal::Solver> solver = optimal::SolverTable::readFile(tableFile);
    return solver && optimal::OptimalTotals::readFile(optimal::OptimalTotals::fileBeside(tableFile), *solver);
}

bool make(const QString &tableFile)
{
    const optimal::Solver solver(testtables::everyCore());
    {
        std::ofstream file(QFile::encodeName(tableFile).toStdString(), std::ios::binary | std::ios::trunc);
        solver.write(file);
        if (!file)
            return false;
    }
    const optimal::TotalDistribution totals = optimal::simulateBest(solver, testtables::SampleGames, testtables::SampleSeed, testtables::everyCore());
    return optimal::OptimalTotals::writeFile(optimal::OptimalTotals::fileBeside(tableFile), solver, totals);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: test_tables FOLDER\n", stderr);
        return 2;
    }
    const QString tableFile = testtables::tableFileIn(arguments.at(1));
    if (!QDir().mkpath(QFileInfo(tableFile).absolutePath()))
        return 1;
    if (areKept(tableFile)) {
        std::printf("The tables in %s are kept.\n", qPrintable(arguments.at(1)));
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    if (!make(tableFile)) {
        std::fprintf(stderr, "The tables could not be written in %s.\n", qPrintable(arguments.at(1)));
        return 1;
    }
    std::printf("The tables made in %lld ms on %u threads, with %ld of the optimal player's games.\n", clock.elapsed(), testtables::everyCore(),
                testtables::SampleGames);
    return 0;
}

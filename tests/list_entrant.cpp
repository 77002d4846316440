// SPDX-License-Identifier: GPL-3.0-or-later
// Enters one result into the best-results file given, as a copy of the game
// does when it closes: list_entrant FILE NAME TOTAL.

#include "results/bestresultsfile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        results::BestResultsFile(arguments.value(1)).save({{arguments.value(2).toStdString(), arguments.value(3).toInt()}});
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a table of a target's chances in the file given, again and again
// until it is killed, as a game being closed does: target_writer FILE OPEN,
// the table with every state of at most OPEN categories open. It says
// "writing" once the first file is written.

#include "targetlayers.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    optimal::TargetChances chances(1, optimal::TargetChances::Form::Compact);
    knowLayersWhole(chances, arguments.value(2).toInt());
    if (!chances.writeFile(arguments.value(1)))
        return 1;
    std::puts("writing");
    std::fflush(stdout);
    for (;;)
        chances.writeFile(arguments.value(1));
}

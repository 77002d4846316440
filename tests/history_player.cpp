// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game through the game's window, with the history in the
// folder given: history_player FOLDER. When the name dialog comes up, right
// after the last recording, it says "recorded" on its output and waits there
// to be killed.

#include "app/apptitle.h"
#include "gamewindow.h"
#include "platform/application.h"

#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.setTitle(AppTitle);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    GameWindow game(folder, folder);
    game.whenNameDialogOpens = [] {
        std::puts("recorded");
        std::fflush(stdout);
        QThread::sleep(60);
    };
    game.playGame({6, 6, 6, 5, 5});
    return 0;
}

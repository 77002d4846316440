// SPDX-License-Identifier: GPL-3.0-or-later
// Stores games into the history's database given, as a copy of the game
// does at each game's end: history_writer FILE GAMES. Every game is five
// sixes in each category, one after the other, and stored again while
// another copy holds the file, as the game's recorder does.

#include "game/game.h"
#include "history/gamehistory.h"
#include "history/recorder.h"
#include "scriptedfaces.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    history::GameHistory history(arguments.value(1));
    const int games = arguments.value(2).toInt();
    for (int n = 0; n < games; ++n) {
        ScriptedFaces faces;
        game::Game game;
        for (int category = 0; category < game::CategoryCount; ++category) {
            faces.add({6, 6, 6, 6, 6});
            game.throwDice(faces);
            game.recordIn(game::rowOf(category));
        }
        const history::StoredGame stored = history::StoredGame::of(game, QDateTime::currentDateTimeUtc());
        bool kept = history.store(stored).has_value();
        while (!kept && history.fault() == history::Fault::Locked) {
            QThread::msleep(history::Recorder::LockedRetry / 10);
            kept = history.store(stored).has_value();
        }
        if (!kept) {
            std::fprintf(stderr, "%s\n", qPrintable(history.problem()));
            return 1;
        }
    }
    return 0;
}

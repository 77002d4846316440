// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: the game's window with the same
// controls, built by the same code, and no game behind them. No engine, no
// best-results file, no hidden menu, no handlers: what it takes longer than
// this to show the game's window is what the game does at start.

#include "app/apptitle.h"
#include "game/scoresheet.h"
#include "ui/window/controls.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const game::ScoreSheet blankSheet;

    QWidget window;
    window.setWindowTitle(AppTitle);
    window.setPalette(window.style()->standardPalette());
    const Controls controls = Controls::createIn(&window, blankSheet);
    window.layout()->activate();
    controls.fitColumns();
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), window.screen()->availableGeometry()));
    window.show();

    return app.exec();
}

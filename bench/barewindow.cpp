// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: the least a Qt Widgets program
// has to do to put a window of the game's size on screen. Keep it bare; it
// is only useful if it stays the cheapest possible window.

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Silmuri 1.22"));
    window.resize(575, 457);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();

    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenpicture.h"

#include "waylanddesktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

// A Wayland program sees only its own windows: the whole screen is the
// compositor's to give.
QImage grabScreen()
{
    if (waylanddesktop::isCurrentPlatform())
        return waylanddesktop::grabOutput();
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window id 0 stands for the whole screen. With no primary screen the image is null, which
    // withScreenPicture reports as a picture that could not be saved.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

namespace {

QString pictureName()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    QString name = QStringLiteral("%1-%2-%3-%4x%5@%6")
                       .arg(QCoreApplication::applicationName(), QString::fromLatin1(QTest::currentTestFunction()),
                            QString::fromLatin1(QTest::currentDataTag()))
                       .arg(pixels.width())
                       .arg(pixels.height())
                       .arg(screen->devicePixelRatio());
    // Row tags are free text: each run of other characters becomes one underscore, so "odd, even
    // half below" ends up as "odd_even_half_below" and a slash cannot split the path.
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]+")), QStringLiteral("_")) + QStringLiteral(".png");
}

} // namespace

QString withScreenPicture(const QString &message)
{
    const QString folder = qEnvironmentVariable("SILMURI_TEST_PICTURES", QDir::currentPath());
    const QString path = QDir(folder).filePath(pictureName());
    const QImage screen = grabScreen();
    // The checks run in order: without a picture no folder is made, and the folder must exist
    // before save, which does not create it.
    if (screen.isNull() || !QDir().mkpath(folder) || !screen.save(path))
        return message + QStringLiteral(" (the screen's picture could not be saved as %1)").arg(path);
    return message + QStringLiteral("; the screen: %1").arg(path);
}

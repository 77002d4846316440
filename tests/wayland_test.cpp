// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a Wayland display, where sway shows it: framed inside
// the output, its dice thrown by the keys that a player presses, and seen
// in the screen's picture that a failed check of a place keeps.

#include "gamewindow.h"
#include "screenpicture.h"
#include "testmain.h"
#include "waylanddesktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The game's window once sway shows it.
std::optional<waylanddesktop::Toplevel> shown(GameWindow &game)
{
    return waylanddesktop::waitForToplevel(game.form().windowTitle());
}

QString described(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The share of the pixels that two pictures of one size have alike.
double alike(const QImage &one, const QImage &other)
{
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    qsizetype same = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            same += first.pixel(x, y) == second.pixel(x, y) ? 1 : 0;
    }
    return static_cast<double>(same) / (static_cast<double>(first.width()) * first.height());
}

// The place check, failed on purpose.
void failAPlaceCheck()
{
    SILMURI_VERIFY_PLACE(false, "The window is checked in the wrong place on purpose.");
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(waylanddesktop::isCurrentPlatform(), "The test runs on a Wayland display (tests/display/run).");
        QVERIFY(!waylanddesktop::outputGeometry().isEmpty());
    }

    // The window's surface is the game's window, and all of its frame lies
    // on the output, which is the screen that Qt knows.
    void theWindowOpensInsideTheOutput()
    {
        GameWindow game;
        const std::optional<waylanddesktop::Toplevel> window = shown(game);
        QVERIFY2(window, "sway shows no window of the game's title.");
        QVERIFY(window->title.startsWith(AppTitle));
        QCOMPARE(window->content.size(), game.form().size());
        QVERIFY2(window->frame.contains(window->content) && window->frame.top() < window->content.top(),
                 qPrintable(QStringLiteral("The window has no title bar above it: frame %1, surface %2")
                                .arg(described(window->frame), described(window->content))));
        const QRect output = waylanddesktop::outputGeometry();
        QCOMPARE(output, QGuiApplication::primaryScreen()->geometry());
        SILMURI_VERIFY_PLACE(output.contains(window->frame), "The game's window reaches beyond the output.");
    }

    // Alt+H is the throw button's key ("&Heitä!"): it throws, and throws
    // again, from sway's keyboard as from a player's.
    void altHThrowsTheDice()
    {
        GameWindow game;
        const std::optional<waylanddesktop::Toplevel> window = shown(game);
        QVERIFY2(window && window->focused, "sway has not given the game's window the keyboard.");
        QCOMPARE(game.engine().throwsMade(), 0);
        for (const int throws : {1, 2}) {
            game.faces().add({throws, 2, 3, 4, 5});
            QVERIFY(waylanddesktop::sendKey(Qt::Key_H, Qt::AltModifier));
            QTRY_COMPARE(game.engine().throwsMade(), throws);
            QCOMPARE(game.look(1).face, throws);
        }
    }

    // The picture that a failed check keeps is grim's, of the whole output,
    // and shows the window's surface where sway says it stands.
    void aFailedPlaceCheckKeepsThePicture()
    {
        QTemporaryDir pictures;
        const auto runsFolder = qScopeGuard([folder = qgetenv("SILMURI_TEST_PICTURES")] { qputenv("SILMURI_TEST_PICTURES", folder); });
        qputenv("SILMURI_TEST_PICTURES", QFile::encodeName(pictures.path()));
        GameWindow game;
        const std::optional<waylanddesktop::Toplevel> window = shown(game);
        QVERIFY(window);
        QEXPECT_FAIL("", "The place check fails on purpose.", Continue);
        failAPlaceCheck();

        const QStringList saved = QDir(pictures.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QImage picture(QDir(pictures.path()).filePath(saved.first()));
        QCOMPARE(picture.size(), waylanddesktop::outputGeometry().size());
        const double share = alike(picture.copy(window->content), game.form().grab().toImage());
        QVERIFY2(share > 0.99, qPrintable(QStringLiteral("%1 of the surface's pixels are the window's").arg(share)));
    }
};

SILMURI_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"

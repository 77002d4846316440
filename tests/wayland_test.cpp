// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a Wayland display, where sway shows it: framed inside
// the output, its dice thrown by the keys that a player presses, and seen
// in the screen's picture that a failed check of a place keeps; the column
// of panels beside the game, the window still inside the output, from the
// player's keys and after a restart.

#include "gamewindow.h"
#include "screenpicture.h"
#include "testmain.h"
#include "waylanddesktop.h"
#include "play/settings.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QCheckBox>
#include <QPushButton>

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

// Sends the panel's key as a player presses it, and waits for sway to show
// the window at its size with the panel beside the game.
std::optional<waylanddesktop::Toplevel> openPanel(GameWindow &game, Qt::Key key)
{
    if (!waylanddesktop::sendKey(key))
        return std::nullopt;
    QWidget *shown = nullptr;
    if (!QTest::qWaitFor([&] { return (shown = game.panel(key)) && shown->isVisible(); }))
        return std::nullopt;
    std::optional<waylanddesktop::Toplevel> window;
    const bool whole = QTest::qWaitFor([&] {
        window = waylanddesktop::toplevel(game.form().windowTitle());
        return window && window->framed && window->content.size() == game.form().size();
    });
    return whole ? window : std::nullopt;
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

    // Each panel's key opens the column beside the game in its window, which
    // sway shows whole on the output; the panel covers nothing of the
    // game's area, and Esc closes the column.
    void eachPanelStandsBesideTheGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Neuvonantaja") << int(Qt::Key_F2);
        QTest::addRow("Tilastot") << int(Qt::Key_F3);
        QTest::addRow("Harjoitus") << int(Qt::Key_F4);
    }
    void eachPanelStandsBesideTheGame()
    {
        QFETCH(int, key);
        GameWindow game;
        QVERIFY(shown(game));
        game.throwDice({1, 2, 3, 4, 6});
        const std::optional<waylanddesktop::Toplevel> window = openPanel(game, Qt::Key(key));
        QVERIFY2(window, "The panel did not open beside the game.");
        QWidget *opened = game.panel(Qt::Key(key));
        QCOMPARE(opened->window(), &game.form());
        QVERIFY(game.form().width() > game.form().gameArea().width());
        const QRect area(game.form().gameArea().mapTo(&game.form(), QPoint(0, 0)), game.form().gameArea().size());
        const QRect column(opened->mapTo(&game.form(), QPoint(0, 0)), opened->size());
        SILMURI_VERIFY_PLACE(!column.intersects(area), "The panel covers the game's area.");
        qInfo("frame %s, surface %s", qPrintable(described(window->frame)), qPrintable(described(window->content)));
        SILMURI_VERIFY_PLACE(waylanddesktop::outputGeometry().contains(window->frame), "The window with the column reaches beyond the output.");

        QVERIFY(waylanddesktop::sendKey(Qt::Key_Escape));
        QTRY_VERIFY(!opened->isVisible());
        QTRY_COMPARE(game.form().size(), game.form().gameArea().size());
        QVERIFY(game.form().isVisible());
    }

    // Alt+H throws the game's dice with the focus in a panel.
    void altHThrowsFromAPanel()
    {
        GameWindow game;
        QVERIFY(shown(game));
        QVERIFY(openPanel(game, Qt::Key_F2));
        auto *box = game.form().findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        game.faces().add({6, 6, 6, 6, 6});
        QVERIFY(waylanddesktop::sendKey(Qt::Key_H, Qt::AltModifier));
        QTRY_COMPARE(game.engine().throwsMade(), 1);
    }

    // The column open at the close opens again beside the game at the start,
    // the window whole on the output and the game's window focused.
    void theColumnReopensAfterARestart()
    {
        QTemporaryDir folder;
        {
            GameWindow game(folder.path(), folder.path());
            QVERIFY(shown(game));
            QVERIFY(openPanel(game, Qt::Key_F3));
            QVERIFY(game.form().close());
        }
        GameWindow game(folder.path(), folder.path());
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics && statistics->isVisible());
        QCOMPARE(statistics->window(), &game.form());
        std::optional<waylanddesktop::Toplevel> window;
        QTRY_VERIFY((window = waylanddesktop::toplevel(game.form().windowTitle())) && window->framed && window->content.size() == game.form().size());
        QVERIFY(window->focused);
        SILMURI_VERIFY_PLACE(waylanddesktop::outputGeometry().contains(window->frame), "The window reopened with the column reaches beyond the output.");
    }

    // Where no program may place its windows, no place of a window is
    // kept: the column's own window opens where the compositor puts it.
    void noPlaceIsKept()
    {
        QTemporaryDir folder;
        {
            GameWindow game(folder.path(), folder.path());
            QVERIFY(shown(game));
            QVERIFY(openPanel(game, Qt::Key_F3));
            QTest::mouseClick(game.form().findChild<QPushButton *>(QStringLiteral("ButtonIrrota")), Qt::LeftButton);
            QWidget *own = game.windows().column().window();
            QVERIFY(own != &game.form());
            QVERIFY(waylanddesktop::waitForToplevel(QStringLiteral("Tilastot")));
            QVERIFY(game.form().close());
        }
        const play::Settings kept(folder.filePath(QStringLiteral("silmuri/asetukset.conf")));
        QVERIFY(kept.column().state.detached);
        QVERIFY(!kept.column().ownWindow.isValid());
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

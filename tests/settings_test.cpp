// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings across a restart, through the real windows on a real
// display with a window manager: live advice, the target, the statistics'
// games, and the column of panels as it was; and a
// settings file that cannot be read, or a target out of its range.

#include "gamewindow.h"
#include "play/settings.h"
#include "testmain.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QPushButton>
#include <QSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

template <typename Window>
Window *opened(GameWindow &game, Qt::Key key)
{
    QApplication::setActiveWindow(&game.form());
    game.key(key);
    auto *window = game.form().findChild<Window *>();
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QString described(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Live advice on, the target to take a place, all games counted, the
    // advisor left open in the column: so they are after a restart, the
    // column beside the game in its window, inside the screen, and the game's
    // window has the focus.
    void theSettingsSurviveARestart()
    {
        QTemporaryDir folder;
        {
            GameWindow game(folder.path(), folder.path());
            auto *statistics = opened<StatisticsWindow>(game, Qt::Key_F3);
            QVERIFY(statistics);
            auto *kind = statistics->findChild<QComboBox *>(QStringLiteral("ValintaPelit"));
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_End);
            QCOMPARE(kind->currentData().value<history::GameKind>(), history::GameKind::All);
            QTest::keyClick(kind, Qt::Key_Escape);
            QVERIFY(!statistics->isVisible());

            auto *advisor = opened<AdvisorWindow>(game, Qt::Key_F2);
            QVERIFY(advisor);
            auto *live = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"));
            QTest::mouseClick(live, Qt::LeftButton, Qt::NoModifier, QPoint(8, live->height() / 2));
            QVERIFY(live->isChecked());
            // The target: to take the fifth place.
            auto *aimKind = advisor->findChild<QComboBox *>(QStringLiteral("ComboTavoite"));
            aimKind->setFocus();
            QTest::keyClick(aimKind, Qt::Key_Down);
            QCOMPARE(game.program().target().aim().kind, play::Aim::Kind::Place);
            auto *aimNumber = advisor->findChild<QSpinBox *>(QStringLiteral("SpinTavoite"));
            QVERIFY(aimNumber->isVisible());
            aimNumber->setFocus();
            aimNumber->selectAll();
            QTest::keyClicks(aimNumber, QStringLiteral("5"));
            QCOMPARE(game.program().target().aim().place, 5);
            auto *targetOn = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxTavoite"));
            QTest::mouseClick(targetOn, Qt::LeftButton, Qt::NoModifier, QPoint(8, targetOn->height() / 2));
            QVERIFY(game.program().target().on());
            QVERIFY(game.form().close());
        }
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("silmuri/asetukset.conf"))).isFile());

        GameWindow game(folder.path(), folder.path());
        AdvisorWindow *advisor = nullptr;
        QTRY_VERIFY((advisor = game.form().findChild<AdvisorWindow *>()) && advisor->isVisible());
        QCOMPARE(advisor->window(), &game.form());
        QVERIFY(advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"))->isChecked());
        QVERIFY(advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxTavoite"))->isChecked());
        QCOMPARE(advisor->findChild<QComboBox *>(QStringLiteral("ComboTavoite"))->currentText(), QStringLiteral("päästä listalle sijalle"));
        QCOMPARE(advisor->findChild<QSpinBox *>(QStringLiteral("SpinTavoite"))->value(), 5);
        QVERIFY(!game.form().findChild<StatisticsWindow *>());
        QVERIFY(!game.form().findChild<PracticeWindow *>());
        QTRY_VERIFY(game.form().isActiveWindow());
        QTest::qWait(200);
        const QRect screen = game.form().screen()->availableGeometry();
        QVERIFY2(screen.contains(game.form().frameGeometry()), qPrintable(described(game.form().frameGeometry())));
        QVERIFY(game.form().width() > game.form().gameArea().width());

        auto *statistics = opened<StatisticsWindow>(game, Qt::Key_F3);
        QVERIFY(statistics);
        QCOMPARE(statistics->findChild<QComboBox *>(QStringLiteral("ValintaPelit"))->currentData().value<history::GameKind>(),
                 history::GameKind::All);
    }

    // The column in a window of its own stays so after a restart, where it
    // was; a frame kept where a larger screen had room reopens inside this
    // one.
    void theColumnsOwnWindowReopensInsideTheScreen_data()
    {
        QTest::addColumn<bool>("beyondTheScreen");
        QTest::addRow("where it was") << false;
        QTest::addRow("kept beyond the screen") << true;
    }
    void theColumnsOwnWindowReopensInsideTheScreen()
    {
        QFETCH(bool, beyondTheScreen);
        QTemporaryDir folder;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect kept;
        {
            GameWindow game(folder.path(), folder.path());
            QVERIFY(opened<StatisticsWindow>(game, Qt::Key_F3));
            QTest::mouseClick(game.form().findChild<QPushButton *>(QStringLiteral("ButtonIrrota")), Qt::LeftButton);
            QWidget *own = game.windows().column().window();
            QVERIFY(own != &game.form());
            QVERIFY(QTest::qWaitForWindowExposed(own));
            QCOMPARE(game.form().size(), game.form().gameArea().size());
            const QPoint to = beyondTheScreen ? QPoint(screen.right() - 100, screen.top() + 30) : screen.topLeft() + QPoint(40, 0);
            own->move(to);
            QTRY_COMPARE(own->frameGeometry().topLeft(), to);
            kept = own->frameGeometry();
            QVERIFY(game.form().close());
        }
        GameWindow game(folder.path(), folder.path());
        StatisticsWindow *statistics = nullptr;
        QTRY_VERIFY((statistics = game.form().findChild<StatisticsWindow *>()) && statistics->isVisible());
        QWidget *own = statistics->window();
        QVERIFY(own != &game.form());
        QVERIFY(QTest::qWaitForWindowExposed(own));
        QTRY_VERIFY2(screen.contains(own->frameGeometry()), qPrintable(described(own->frameGeometry())));
        if (!beyondTheScreen)
            QTRY_COMPARE(own->frameGeometry(), kept);
        QCOMPARE(own->findChild<QPushButton *>(QStringLiteral("ButtonIrrota"))->text(), QStringLiteral("Kiinnitä peliin"));
    }

    // A target the file keeps out of its range, or of no kind known, reads
    // as the default, the best result to beat.
    void aTargetOutOfRangeReadsAsTheDefault()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("asetukset.conf"));
        {
            QSettings written(file, QSettings::IniFormat);
            written.setValue(QStringLiteral("tavoite/laji"), QStringLiteral("kuu"));
            written.setValue(QStringLiteral("tavoite/sija"), results::BestResults::Places + 1);
            written.setValue(QStringLiteral("tavoite/loppusumma"), QStringLiteral("paljon"));
            written.setValue(QStringLiteral("tavoite/kaytossa"), 3);
        }
        const play::Settings read(file);
        QCOMPARE(read.aim(), play::Aim());
        QVERIFY(!read.targetOn());
    }

    // A settings file that cannot be read, or a folder in its place, is
    // told once and moved aside; play starts with the defaults, which are
    // kept at the end.
    void anUnreadableSettingsFileIsSetAside_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::addRow("not settings") << false;
        QTest::addRow("a folder") << true;
    }
    void anUnreadableSettingsFileIsSetAside()
    {
        QFETCH(bool, folderInItsPlace);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("silmuri/asetukset.conf"));
        QVERIFY(QDir().mkpath(folderInItsPlace ? file : QFileInfo(file).absolutePath()));
        if (!folderInItsPlace) {
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write(QByteArray("[neuvot\n\xff\xfe\x00=", 12)) == 12);
        }
        SeenBox told;
        {
            GameWindow game(folder.path(), folder.path(), [&](QDialog *box) { told = GameWindow::pressOk(box); });
            QTRY_VERIFY(!told.text.isEmpty());
            QVERIFY2(told.text.startsWith(QStringLiteral("Asetusten tiedostoa")), qPrintable(told.text));
            auto *advisor = opened<AdvisorWindow>(game, Qt::Key_F2);
            QVERIFY(advisor && !advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"))->isChecked());
            QVERIFY(game.form().close());
        }
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList({QStringLiteral("asetukset.conf.rikki-*")}, QDir::AllEntries).size(), 1);
        QVERIFY(QFileInfo(file).isFile());
        play::Settings kept(file);
        QVERIFY(kept.problem().isEmpty());
        QVERIFY(kept.column().state.open);
        QCOMPARE(kept.column().state.shown, play::Panel::Advisor);
    }
};

SILMURI_TEST_MAIN(SettingsTest)
#include "settings_test.moc"

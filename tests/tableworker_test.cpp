// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's table the first time, with nothing in the cache folder: the
// window's worker works it out on every core while the game plays on, the
// window shows how far it has come, and the table is then kept.

#include "gamewindow.h"
#include "solver/solvertable.h"
#include "testmain.h"
#include "ui/advisor/advisorwindow.h"

#include <QFile>
#include <QProgressBar>
#include <QTest>

namespace {

constexpr int TableWait = 180000; // milliseconds: the sanitizers' build works the table out slowly

} // namespace

class TableWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void theGamePlaysOnWhileTheTableIsWorkedOut()
    {
        QVERIFY(!QFile::exists(optimal::SolverTable::defaultFile()));
        GameWindow game;
        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(&game.form(), Qt::Key_F2);
        auto *advisor = game.form().findChild<AdvisorWindow *>();
        QVERIFY(advisor);
        auto *progress = advisor->findChild<QProgressBar *>(QStringLiteral("ProgressTaulukko"));
        QVERIFY(!advisor->tableReady());
        QVERIFY(!progress->isHidden());
        game.throwDice({2, 2, 2, 5, 5});
        game.pressScore(14);
        QCOMPARE(game.score(14), QStringLiteral("16"));
        QVERIFY(!advisor->tableReady());

        QVERIFY(QTest::qWaitFor([advisor] { return advisor->tableReady(); }, TableWait));
        QVERIFY(progress->isHidden());
        QVERIFY(QFile::exists(optimal::SolverTable::defaultFile()));
    }
};

SILMURI_TEST_MAIN(TableWorkerTest)
#include "tableworker_test.moc"

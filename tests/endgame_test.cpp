// SPDX-License-Identifier: GPL-3.0-or-later
// From the last recording to the saved file, through the window: input that
// arrives while the name dialog is open, two windows on one file, a full
// disk, a file that is not a file, and the ways the game ends.

#include "filebytes.h"
#include "gamewindow.h"
#include "historypeek.h"
#include "platform/grid/stringgrid.h"
#include "results/bestresultsfile.h"
#include "smallfilesystem.h"
#include "testmain.h"
#include "ui/shared/colours.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <sys/stat.h>

namespace {

constexpr int Chance = 15;

// Every category but the chance recorded, with five ones: 64 points so far.
void playAllButTheChance(GameWindow &game)
{
    for (int row = 0; row < Chance + 2; ++row) {
        if (row == 6 || row == 7 || row == Chance)
            continue;
        game.throwDice({1, 1, 1, 1, 1});
        game.pressScore(row);
    }
}

// What the list in the window holds, row by row: name and result.
QStringList listRows(GameWindow &game, int rows)
{
    QStringList list;
    for (int place = 1; place <= rows; ++place)
        list << game.resultsGrid()->cell(1, place).trimmed() + QLatin1Char(';') + game.resultsGrid()->cell(2, place);
    return list;
}

} // namespace

class EndGameTest : public QObject {
    Q_OBJECT

private slots:
    // A button's mnemonic clicks it a moment later. Pressed just before the
    // last recording, that click comes while the name dialog is open, and must
    // not start a new game under the entry.
    void aKeyJustBeforeTheLastRecording_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addRow("Alt+H") << Qt::Key_H;
        QTest::addRow("Alt+A") << Qt::Key_A;
    }

    void aKeyJustBeforeTheLastRecording()
    {
        QFETCH(Qt::Key, key);
        GameWindow game;
        playAllButTheChance(game);
        game.throwDice({6, 6, 6, 6, 6});
        game.faces().add({2, 2, 2, 2, 2});
        game.nameAnswers = {QStringLiteral("Maija")};
        game.whenNameDialogOpens = [] { QTest::qWait(300); };
        game.key(key, Qt::AltModifier);
        game.pressScore(Chance);

        QCOMPARE(game.engine().total(), 94);
        QCOMPARE(game.score(17), QStringLiteral("94"));
        QCOMPARE(game.engine().throwsMade(), 0);
        QCOMPARE(listRows(game, 2), (QStringList{"Maija;94", "-;0"}));
        game.key(Qt::Key_Escape);
        QVERIFY(readAll(game.resultsFile()).contains("\n1=Maija                    ;94\n2=-;0\n"));
    }

    // Two copies of the game on one file: the one that closes last keeps the
    // other's result.
    // The last recording offers the game to the list before it ends the
    // turn: while the name dialog is open the dice of the third throw stay
    // held and dark red, and the three lights red; once it is answered the
    // dice are free and green again, and the lights lime.
    void theOfferComesBeforeTheTurnEnds()
    {
        GameWindow game;
        playAllButTheChance(game);
        for (int throwMade = 1; throwMade <= game::Game::MaxThrows; ++throwMade)
            game.throwDice({6, 6, 6, 6, 6});
        QCOMPARE(game.engine().throwsMade(), game::Game::MaxThrows);

        std::vector<DieLook::Colour> diceWhileAsked;
        std::vector<QColor> lightsWhileAsked;
        game.whenNameDialogOpens = [&] {
            for (int die = 1; die <= game::DiceCount; ++die)
                diceWhileAsked.push_back(game.look(die).colour);
            for (int light = 1; light <= game::Game::MaxThrows; ++light)
                lightsWhileAsked.push_back(game.lightColour(light));
        };
        game.nameAnswers = {QStringLiteral("Voittaja")};
        game.pressScore(Chance);

        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        QCOMPARE(diceWhileAsked, std::vector<DieLook::Colour>(game::DiceCount, DieLook::Held));
        QCOMPARE(lightsWhileAsked, std::vector<QColor>(game::Game::MaxThrows, colours::Red));
        for (int die = 1; die <= game::DiceCount; ++die)
            QCOMPARE(game.look(die).colour, DieLook::Free);
        for (int light = 1; light <= game::Game::MaxThrows; ++light)
            QCOMPARE(game.lightColour(light), colours::Lime);
    }

    void twoWindowsOnOneFile()
    {
        QTemporaryDir folder;
        GameWindow first(folder.path());
        GameWindow second(folder.path());
        first.nameAnswers = {QStringLiteral("Eka")};
        first.playGame({1, 1, 1, 1, 1});
        second.nameAnswers = {QStringLiteral("Toka")};
        second.playGame({6, 6, 6, 6, 6});
        QVERIFY(first.form().close());
        QVERIFY(second.form().close());
        QVERIFY(readAll(first.resultsFile()).contains("\n1=Toka                     ;94\n2=Eka                      ;69\n3=-;0\n"));
    }

    // A full disk: the error box, the window stays open and the file as it
    // was; with room again, the next close saves.
    void aFullDiskKeepsTheWindowOpen()
    {
        QTemporaryDir folder;
        SmallFileSystem small(folder.path());
        QByteArray old = "[Silmuri Parhaat]\n";
        for (int place = 1; place <= 100; ++place)
            old += QByteArray::number(place) + "=" + QByteArray(70, 'v') + ";" + QByteArray::number(60 - place / 2) + "\n";
        QFile file(folder.filePath(results::BestResultsFile::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();

        GameWindow game(folder.path());
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 1});
        small.leaveRoom(4096);
        SeenBox seen;
        game.answerNextDialog([&](QDialog *box) { seen = GameWindow::pressOk(box); });
        game.key(Qt::Key_Escape);
        QCOMPARE(seen.text, QStringLiteral("Unable to write to Silmuri.ini."));
        QVERIFY(game.form().isVisible());
        QVERIFY(game.form().listChanged());
        QCOMPARE(readAll(game.resultsFile()), old);

        small.makeRoom();
        game.key(Qt::Key_Escape);
        QVERIFY(!game.form().isVisible());
        QVERIFY(readAll(game.resultsFile()).contains("\n1=Maija                    ;69\n2=" + QByteArray(70, 'v') + ";60\n"));
    }

    // A game that ends on a full disk, where no folder can keep it either,
    // is not told as kept: the player hears that it would be lost at the
    // close, and the close asks; with room made, it is stored then.
    void aGameOnAFullDiskIsNotToldAsKept()
    {
        QTemporaryDir folder;
        SmallFileSystem small(folder.path(), QStringLiteral("2m"));
        GameWindow game(folder.path(), folder.path());
        game.playGame({6, 6, 6, 5, 5});
        const QString history = folder.path() + QStringLiteral("/silmuri/games.sqlite");
        QCOMPARE(peek(history, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 1);
        QVERIFY(peek(history, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).isValid());
        small.leaveRoom(0);

        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        SeenBox told;
        game.answerNextDialog([&](QDialog *box) { told = GameWindow::pressOk(box); });
        game.playGame({1, 1, 1, 1, 1});
        QVERIFY2(told.text.contains(QStringLiteral("Levy on täynnä.")), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("menetetään, jos peli suljetaan")), qPrintable(told.text));
        QVERIFY(!told.text.contains(QStringLiteral("on tallessa")));

        SeenBox asked;
        game.answerNextDialog([&](QDialog *box) { asked = GameWindow::press(box, QStringLiteral("&Odota")); });
        QVERIFY(!game.form().close());
        QVERIFY2(asked.text.contains(QStringLiteral("Tallentamatta on yksi päättynyt peli.")), qPrintable(asked.text));
        small.makeRoom();
        QVERIFY(game.form().close());
        QCOMPARE(peek(history, QStringLiteral("SELECT COUNT(*) FROM games")).toInt(), 2);
    }

    // A FIFO where the file should be: the window comes up with a fresh list
    // instead of waiting for a writer, and closing leaves the FIFO alone.
    void aFifoIsNeitherReadNorReplaced()
    {
        QTemporaryDir folder;
        const QByteArray fifo = QFile::encodeName(folder.filePath(results::BestResultsFile::FileName));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ei ole tavallinen tiedosto")));
        GameWindow game(folder.path());
        QCOMPARE(listRows(game, 1), QStringList{"-;0"});
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 1});
        SeenBox seen;
        game.answerNextDialog([&](QDialog *box) { seen = GameWindow::pressOk(box); });
        game.key(Qt::Key_Escape);
        QCOMPARE(seen.text, QStringLiteral("Unable to write to Silmuri.ini."));
        struct stat info {};
        QCOMPARE(::stat(fifo.constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A termination signal ends the game within three seconds, whatever is
    // open: a dialog is closed as if cancelled.
    void aSignalEndsTheGameInEveryState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addRow("playing") << "playing";
        QTest::addRow("help open") << "help";
        QTest::addRow("name dialog") << "name";
        QTest::addRow("print dialog") << "print";
        QTest::addRow("credit box") << "credit";
        QTest::addRow("error box of a failed save") << "error";
    }

    void aSignalEndsTheGameInEveryState()
    {
        QFETCH(QString, state);
        GameWindow game;
        // The signal closes the dialog that is open.
        const auto terminate = [] {
            std::raise(SIGTERM);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        };
        if (state == QStringLiteral("help")) {
            game.key(Qt::Key_F1);
            terminate();
        } else if (state == QStringLiteral("name")) {
            game.whenNameDialogOpens = terminate;
            game.playGame({1, 1, 1, 1, 1});
        } else if (state == QStringLiteral("print")) {
            game.form().usePrintDialog([&game](QPrinter &) { return QDialog(&game.form()).exec() == QDialog::Accepted; });
            game.answerNextDialog([&](QDialog *) { terminate(); });
            game.key(Qt::Key_L, Qt::ControlModifier);
        } else if (state == QStringLiteral("credit")) {
            game.answerNextDialog([&](QDialog *) { terminate(); });
            QTest::mouseClick(game.control<QLabel>("Label1"), Qt::LeftButton);
        } else if (state == QStringLiteral("error")) {
            game.nameAnswers = {QStringLiteral("Maija")};
            game.playGame({1, 1, 1, 1, 1});
            QVERIFY(QDir(game.configFolder()).mkpath(results::BestResultsFile::FileName));
            QTest::ignoreMessage(QtCriticalMsg, "Unable to write to Silmuri.ini.");
            game.answerNextDialog([&](QDialog *) { terminate(); });
            game.key(Qt::Key_Escape);
        } else {
            game.throwDice({1, 2, 3, 4, 5});
            terminate();
        }
        const auto ended = [&] {
            const HelpWindow *help = Application::instance()->helpWindow();
            return !game.form().isVisible() && !QApplication::activeModalWidget() && !(help && help->isVisible());
        };
        QTRY_VERIFY_WITH_TIMEOUT(ended(), 3000);
    }

    // Closing the window ends the game's event loop, and the help goes with
    // it. Last, since it runs the application's own loop to its end.
    void theHelpClosesWithTheGame()
    {
        GameWindow game;
        game.key(Qt::Key_F1);
        HelpWindow *help = Application::instance()->helpWindow();
        QVERIFY(help && help->isVisible());
        QTimer::singleShot(0, [&] { QTest::mouseClick(game.control<QToolButton>("ButtonSulje"), Qt::LeftButton); });
        QTimer stillRunning;
        stillRunning.callOnTimeout([] { QCoreApplication::exit(1); });
        stillRunning.start(3000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!game.form().isVisible());
        QVERIFY(!help->isVisible());
    }
};

SILMURI_TEST_MAIN(EndGameTest)
#include "endgame_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of the target as the player meets it at a start, in the game's
// window, with the table of its chances kept from an earlier run or not:
//
//   first-chance-s       from the start of the program, through F2, the
//                        live advice and the target ticked and the first
//                        throw with its advice, until the advisor shows the
//                        chance of the target
//   resident-bytes       the process's resident memory then (VmRSS)
//   peak-resident-bytes  the most it held by then (VmHWM)
//
//   build-release/bench-targetwindow [CACHE]
//
// CACHE is the cache folder to keep the tables in ($XDG_CACHE_HOME): the
// first run in an empty one works the advisor's table and the target's out
// and keeps them there, the next one reads them. Without it, an empty
// folder of its own each run.

#include "offscreengame.h"

#include "app/programwindows.h"
#include "play/program.h"
#include "ui/window/tformyatzy.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field))
            return std::stol(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    return -1;
}

// Yes to the question whether to show the advice in this game.
void answerYes()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        if (QAbstractButton *yes = box->button(QMessageBox::Yes))
            yes->click();
    }
}

bool showsTheChance(const QLabel *line)
{
    const QString text = line->text();
    return line->isVisible() && text.startsWith(QStringLiteral("Mahdollisuus ")) && text.contains(QLatin1Char('%'));
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const OffscreenGame game(argc, argv, argc > 1 ? QByteArray(argv[1]) : QByteArray());

    play::Program program;
    ProgramWindows windows(program);
    TFormYatzy &form = windows.game();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "the window was not shown\n");
    QTest::keyClick(&form, Qt::Key_F2);
    const auto box = [&](const char *name) { return form.window()->findChild<QCheckBox *>(QString::fromLatin1(name)); };
    QCheckBox *liveAdvice = box("CheckBoxNeuvot");
    QCheckBox *target = box("CheckBoxTavoite");
    const QLabel *chance = form.window()->findChild<QLabel *>(QStringLiteral("LabelMahdollisuus"));
    if (!liveAdvice || !target || !chance) {
        std::fprintf(stderr, "the advisor was not found\n");
        return 1;
    }
    liveAdvice->setChecked(true);
    target->setChecked(true);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, answerYes);
    answer.start(10);
    QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
    while (!showsTheChance(chance))
        QTest::qWait(10);
    std::printf("first-chance-s %.3f\n", sinceStart.elapsed() / 1000.0);
    std::printf("resident-bytes %ld\n", statusBytes("VmRSS:"));
    std::printf("peak-resident-bytes %ld\n", statusBytes("VmHWM:"));
    return 0;
}

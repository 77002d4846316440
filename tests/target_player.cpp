// SPDX-License-Identifier: GPL-3.0-or-later
// Plays on through the game's window while the target's table runs out of
// memory: target_player FOLDER ROOM, with the history, the settings and the
// cache (the solver's table copied in, testtables.h) in the folder, on one
// processor, so that the table's work has no helper threads. Once the
// solver's table is read and the first dice thrown, it leaves the program
// ROOM megabytes of address space beyond what it has taken, ticks the target
// in the advisor, which asks for the whole table, and waits for the
// advisor's word of it; then it records the throw in Kuutoset, the next in
// Viitoset, and closes the window. It tells on its output, a line each,
// "key value": the note under the target, whether the target is still
// ticked, and the two rows' scores.

#include "app/apptitle.h"
#include "gamewindow.h"
#include "game/sheetrows.h"
#include "oneprocessor.h"
#include "platform/application.h"
#include "smalladdressspace.h"
#include "testtables.h"
#include "ui/advisor/advisorwindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Kuutoset = 5;
constexpr int Viitoset = 4;
constexpr int Wait = 120000; // milliseconds

void tell(const char *key, const QString &value)
{
    std::printf("%s %s\n", key, qPrintable(value));
    std::fflush(stdout);
}

[[noreturn]] void giveUp(const char *why)
{
    std::fprintf(stderr, "target_player: %s\n", why);
    std::exit(2);
}

template <typename T>
T &found(QWidget *in, const char *name)
{
    T *widget = in ? in->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!widget)
        giveUp(name);
    return *widget;
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.setTitle(AppTitle);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.value(1);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    if (!testtables::keepOptimalPlay())
        giveUp("the solver's table was not copied");
    const OneProcessor one;
    if (!one.isSet())
        giveUp("the program was not kept to one processor");

    GameWindow game(folder, folder);
    QApplication::setActiveWindow(&game.form());
    game.key(Qt::Key_F2);
    auto *advisor = game.form().findChild<AdvisorWindow *>();
    if (!advisor || !QTest::qWaitFor([advisor] { return advisor->tableReady(); }, Wait))
        giveUp("the advisor's table was not read");
    game.throwDice({6, 6, 6, 6, 6});

    const SmallAddressSpace room(arguments.value(2).toULongLong());
    if (!room.isSet())
        giveUp("the address space was not limited");
    auto &targetOn = found<QCheckBox>(advisor, "CheckBoxTavoite");
    QTest::mouseClick(&targetOn, Qt::LeftButton, Qt::NoModifier, QPoint(8, targetOn.height() / 2));
    auto &note = found<QLabel>(advisor, "LabelTavoiteMuisti");
    if (!QTest::qWaitFor([&note] { return note.isVisible(); }, Wait))
        giveUp("the advisor said nothing of the target");
    tell("note", note.text());
    tell("ticked", QString::number(targetOn.isChecked()));

    game.pressScore(game::rowOf(Kuutoset));
    game.throwDice({5, 5, 5, 5, 5});
    game.pressScore(game::rowOf(Viitoset));
    tell("kuutoset", game.score(game::rowOf(Kuutoset)));
    tell("viitoset", game.score(game::rowOf(Viitoset)));
    game.form().close();
    return 0;
}

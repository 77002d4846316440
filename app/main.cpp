// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "platform/accessiblefactory.h"
#include "platform/application.h"
#include "play/program.h"
#include "ui/window/tformyatzy.h"

#include <QScreen>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    application.setTitle(AppTitle);
    application.setHelpFile(HelpFileName);
    application.useFinnishTranslations();
    installAccessibleFactory();
    application.setWindowIcon(QIcon(QStringLiteral(":/art/silmuri.svg")));
    application.setDesktopFileName(QStringLiteral("io.github.silmuri.silmuri"));

    play::Program program;
    TFormYatzy formYatzy(program);
    const QRect screen = formYatzy.screen()->availableGeometry();
    formYatzy.move(screen.center() - formYatzy.rect().center());
    formYatzy.show();
    return Application::exec();
}

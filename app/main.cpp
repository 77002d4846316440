// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "platform/accessiblefactory.h"
#include "platform/application.h"
#include "play/program.h"
#include "programwindows.h"

// Sets up the application, then the program and its windows, and runs the event loop; the program
// is declared before the windows that refer to it, so it is destroyed after them.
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
    ProgramWindows windows(program);
    windows.showGame();
    return Application::exec();
}

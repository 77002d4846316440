#pragma once

#include "app/apptitle.h"
#include "platform/accessiblefactory.h"
#include "platform/application.h"

#include <QTest>

// Runs a test object inside the game's own application object, as the
// program runs its window.
#define SILMURI_TEST_MAIN(TestObject)                     \
    int main(int argc, char *argv[])                      \
    {                                                     \
        Application application(argc, argv);             \
        application.setTitle(AppTitle);                  \
        application.setHelpFile(HelpFileName);           \
        application.useFinnishTranslations();            \
        installAccessibleFactory();                      \
        TestObject test;                                 \
        return QTest::qExec(&test, argc, argv);          \
    }

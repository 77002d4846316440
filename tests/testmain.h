// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/apptitle.h"
#include "platform/accessiblefactory.h"
#include "platform/application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs a test object inside the game's own application object, as the
// program runs its window. What the game keeps in the user's cache and
// data and state folders goes to folders of the test's own.
#define SILMURI_TEST_MAIN(TestObject)                     \
    int main(int argc, char *argv[])                      \
    {                                                     \
        QTemporaryDir cache;                              \
        QTemporaryDir data;                               \
        QTemporaryDir state;                              \
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path())); \
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path())); \
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path())); \
        Application application(argc, argv);             \
        application.setTitle(AppTitle);                  \
        application.setHelpFile(HelpFileName);           \
        application.useFinnishTranslations();            \
        installAccessibleFactory();                      \
        TestObject test;                                 \
        return QTest::qExec(&test, argc, argv);          \
    }

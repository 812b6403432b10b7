#pragma once

#include "app/Brastonwick_Application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

// Each test program runs with its own temporary HOME (and XDG folders inside it), headless,
// and with the program's own application object.
#define BRASTONWICK_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        QTemporaryDir home_(QDir::tempPath() + "/brastonwick-test-XXXXXX");                \
        const QByteArray home = home_.path().toLocal8Bit();                                \
        setenv("HOME", home.constData(), 1);                                               \
        setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);                  \
        setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);                     \
        setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);                       \
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").constData(), 1);                     \
        QDir().mkpath(home_.path() + "/runtime");                                          \
        QFile::setPermissions(home_.path() + "/runtime", QFileDevice::ReadOwner |          \
                              QFileDevice::WriteOwner | QFileDevice::ExeOwner);            \
        if (!getenv("QT_QPA_PLATFORM"))                                                    \
            setenv("QT_QPA_PLATFORM", "offscreen", 1);                                     \
        Brastonwick_Application app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }

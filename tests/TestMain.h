#pragma once

#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"

#include <QtTest>

// Each test program runs with its own temporary HOME (and XDG folders inside it), headless,
// and with the program's own application object.
#define BRASTONWICK_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        TemporaryHome home_(QStringLiteral("brastonwick-test"));                           \
        Brastonwick_Application app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }

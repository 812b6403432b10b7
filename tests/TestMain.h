#pragma once

#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "support/TestGuards.h"

#include <QtTest>

// Each test program runs with its own temporary HOME (and XDG folders inside it), headless,
// and with the program's own application object; a question nobody answered and a test function
// that hangs fail the test (see TestGuards).
#define BRASTONWICK_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        TemporaryHome home_(QStringLiteral("brastonwick-test"));                           \
        Brastonwick_Application app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        TestGuards::Install();                                                             \
        const int result_ = QTest::qExec(&tc, argc, argv);                                 \
        TestGuards::Remove();                                                              \
        return result_;                                                                    \
    }

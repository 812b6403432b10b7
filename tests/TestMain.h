#pragma once

#include "TemporaryHome.h"
#include "support/TestGuards.h"

#include <QtTest>

#ifdef BRASTONWICK_RULES_TEST
// A test of the pure rules links only the rules library and runs under a core application: no
// window, no widget, no application object of the program.
#define BRASTONWICK_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        TemporaryHome home_(QStringLiteral("brastonwick-test"));                           \
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))                         \
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(TestGuards::FunctionTimeoutMilliseconds));                  \
        QCoreApplication app(argc, argv);                                                  \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }
#else
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"

// Each test program runs with its own temporary HOME (and XDG folders inside it), headless,
// and with the program's own application object; a question nobody answered and a test function
// that hangs fail the test (see TestGuards).
#define BRASTONWICK_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        TemporaryHome home_(QStringLiteral("brastonwick-test"));                           \
        Brastonwick_Application app(argc, argv);                                           \
        Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        TestGuards::Install();                                                             \
        const int result_ = QTest::qExec(&tc, argc, argv);                                 \
        TestGuards::Remove();                                                              \
        return result_;                                                                    \
    }
#endif

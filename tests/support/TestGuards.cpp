#include "support/TestGuards.h"

#include "platform/Alerts.h"

#include <QtTest>

void TestGuards::Install()
{
    Alerts::SetUnansweredHandler([](const QString &question) {
        QTest::qFail(qPrintable(QStringLiteral("a question nobody answered: \"%1\"").arg(question)),
                     __FILE__, __LINE__);
    });
    // Qt Test's watchdog reads its limit when the tests start.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(FunctionTimeoutMilliseconds));
}

void TestGuards::Remove() { Alerts::SetUnansweredHandler({}); }

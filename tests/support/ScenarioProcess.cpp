#include "support/ScenarioProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

bool ScenarioProcess::InScenario(const char *variable) { return qEnvironmentVariableIsSet(variable); }

void ScenarioProcess::RunAndVerify(const char *variable, const char *testClass, const QString &scenario,
                                   int timeoutMilliseconds)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {scenario});
    QVERIFY(child.waitForFinished(timeoutMilliseconds));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : %1::%2()").arg(QString::fromLatin1(testClass), scenario)),
             qPrintable(output));
}

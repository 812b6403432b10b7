#include "support/FakeVmrun.h"

#include "app/Brastonwick_Application.h"
#include "execution/List_Shell.h"

#include <QDir>
#include <QFile>
#include <QtTest>

FakeVmrun::FakeVmrun() = default;

bool FakeVmrun::Install(bool recordArguments)
{
    if (!Folder.isValid())
        return false;
    qputenv("FAKE_VMRUN_HOSTS", Folder.path().toLocal8Bit());
    if (recordArguments)
        qputenv("FAKE_VMRUN_ARGS_FILE", ArgsFile().toLocal8Bit());
    qputenv("FAKE_VMRUN_EVENTS", EventsFile().toLocal8Bit());
    return true;
}

QString FakeVmrun::FilePath(const QString &name) const { return Folder.filePath(name); }

void FakeVmrun::WriteHostFile(const QString &name, const QByteArray &content) const
{
    QFile file(FilePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList FakeVmrun::BeginLines() const
{
    QFile file(EventsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList begun;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("begin ")))
            begun << line;
    return begun;
}

QStringList FakeVmrun::Calls() const
{
    QFile file(ArgsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList calls;
    QStringList current;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("--")) {
            calls << current.join(QLatin1Char(' '));
            current.clear();
        } else if (!line.isEmpty()) {
            current << line;
        }
    }
    return calls;
}

QStringList FakeVmrun::FirstCall() const
{
    QFile file(ArgsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return lines.mid(0, lines.indexOf(QLatin1String("--")));
}

void FakeVmrun::Clear() const
{
    for (const QString &name : QDir(Folder.path()).entryList(QDir::Files))
        QFile::remove(FilePath(name));
}

void FakeVmrun::StopPoller()
{
    List_Shell *poller = App()->My_ListShell;
    poller->Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!poller->IsRunning(), 10000);
}

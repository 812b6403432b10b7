#include "support/StoreFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

QByteArray StoreFiles::ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StoreFiles::WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList StoreFiles::KeptAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("Brastonwick.db.unreadable-*")}, QDir::Files, QDir::Name);
}

bool StoreFiles::Sqlcipher(const QString &path, const QByteArray &script, QByteArray *output)
{
    QProcess cli;
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(QStringLiteral("/usr/bin/sqlcipher"), {QStringLiteral("-batch"), path});
    if (!cli.waitForStarted(5000))
        return false;
    cli.write(script);
    cli.closeWriteChannel();
    const bool finished = cli.waitForFinished(20000);
    *output = cli.readAll();
    return finished && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0 &&
           !output->contains("Error");
}

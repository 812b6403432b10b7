#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

// A temporary HOME for one test or benchmark program, with the XDG folders inside it, so that
// nothing it does reaches the user's own files, and a copy of the program that it starts looks for
// VMware's tools only in a folder of this home that holds none (a test that wants tools names the
// fakes' folder instead). Made before the application object, gone after.
class TemporaryHome
{
public:
    explicit TemporaryHome(const QString &prefix) : Dir(QDir::tempPath() + QLatin1Char('/') + prefix + "-XXXXXX")
    {
        const QByteArray home = Dir.path().toLocal8Bit();
        setenv("HOME", home.constData(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
        setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").constData(), 1);
        setenv("BRASTONWICK_TEST_TOOLS_FOLDER", (home + "/no-tools").constData(), 1);
        QDir().mkpath(Dir.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(Dir.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    QString Path() const { return Dir.path(); }

private:
    QTemporaryDir Dir;
};

#include "app/Configuration_Save.h"

#include "app/Configuration_Source.h"
#include "app/HostDictionary.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/MessageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QWidget>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int lastStatementCount = 0;
bool lastWritten = false;

// The system's words for an error number; empty for none.
QString SystemReason(int error)
{
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

bool IsRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// A failure names the folder only when the folder is missing or is not a folder; with the
// folder in place, it was the file that could not be written.
QString FailureAlert(const QString &reason = {})
{
    return IsRealFolder(Configuration_Database::FolderPath()) ? Configuration_Save::CannotCreateFile(reason)
                                                               : Configuration_Save::CannotCreateFolder(reason);
}

// Makes the product folder, owner-only, when it is missing, and tightens an existing one to
// owner-only. Answers the alert that stops the save, if any: no application data folder, or a
// product folder that is a symbolic link (never followed).
QString PrepareFolder()
{
    const QString applicationData = Configuration_Database::ApplicationDataPath();
    if (applicationData.isEmpty())
        return Configuration_Save::CannotCreateFolder();
    if (!QFileInfo(applicationData).isDir() && !QDir().mkpath(applicationData))
        return Configuration_Save::CannotCreateFolder();
    if (Configuration_Database::FolderIsLink())
        return Configuration_Database::LinkedFolderAlert();
    const QByteArray path = QFile::encodeName(Configuration_Database::FolderPath());
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        if (::mkdir(path.constData(), 0700) == 0)
            ::chmod(path.constData(), 0700);
    } else if (S_ISDIR(info.st_mode) && (info.st_mode & 0777) != 0700) {
        ::chmod(path.constData(), 0700);
    }
    // A folder still missing makes the opening fail, which has its own alert.
    return {};
}

// Moves an unreadable file aside as "<file>.unreadable-<date-time>", never over an earlier
// one. Answers the new path, or "" when it could not be moved.
QString MoveAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".unreadable-") + Clock::FileNameText(Clock::Now());
    const QByteArray source = QFile::encodeName(path);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString target = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        const QByteArray name = QFile::encodeName(target);
        // A hard link never replaces an existing entry; the old name then goes.
        if (::link(source.constData(), name.constData()) == 0) {
            ::unlink(source.constData());
            return target;
        }
        if (errno == EEXIST)
            continue;
        // A file system without hard links: a rename, after making sure the name is free.
        struct stat info {};
        if (::lstat(name.constData(), &info) == 0)
            continue;
        return ::rename(source.constData(), name.constData()) == 0 ? target : QString();
    }
    return {};
}

// Moves the new file over the old one in one step and makes the rename durable.
bool ReplaceFile(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::rename(source.constData(), target.constData()) != 0)
        return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(to).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

} // namespace

namespace {
QString WithReason(const QString &alert, const QString &reason)
{
    return reason.isEmpty() ? alert : alert + QStringLiteral("\n\n") + reason + u'.';
}
} // namespace

QString Configuration_Save::CannotCreateFile(const QString &reason)
{
    return WithReason(QStringLiteral("Unable to create 'Brastonwick.db'.  Restore functionality will not be available."),
                      reason);
}

QString Configuration_Save::CannotCreateFolder(const QString &reason)
{
    return WithReason(QStringLiteral("Unable to create 'Brastonwick' in the application data folder.  Restore "
                                     "functionality will not be available."),
                      reason);
}

QString Configuration_Save::MovedAside(const QString &path)
{
    return MessageText::Fill(QStringLiteral("'Brastonwick.db' could not be opened, so it was kept as '^1'.  "
                                            "The current configuration was saved in a new 'Brastonwick.db'."),
                             {path});
}

int Configuration_Save::StatementCount() { return lastStatementCount; }

bool Configuration_Save::LastWritten() { return lastWritten; }

Configuration_Database::Frame Configuration_Save::FrameOf(const QString &name, const QWidget *window)
{
    Configuration_Database::Frame frame;
    frame.Name = name;
    if (window->isFullScreen())
        return frame;
    const QRect geometry = window->geometry();
    frame.Left = geometry.x();
    frame.Top = geometry.y();
    frame.Width = geometry.width();
    frame.Height = geometry.height();
    return frame;
}

QStringList Configuration_Save::Save(const HostDictionary &hosts, Configuration_Source *source)
{
    QStringList alerts;
    lastWritten = false;
    try {
        // A log still to be restored is restored first, so that nothing of it is lost (and a
        // store found unreadable by that is treated as such before anything is gathered).
        if (source)
            source->FinishRestore();
        Configuration_Database::Contents contents;
        for (const QString &host : hosts.Keys())
            contents.Hosts.append({host, hosts.Value(host)});

        const QString quitTime = Clock::NowText();
        if (source)
            source->GatherConfiguration(quitTime, &contents);
        // A window that was never made this run keeps the frame it had saved.
        const auto handed = [&contents](const QString &name) {
            return std::any_of(contents.Windows.cbegin(), contents.Windows.cend(),
                               [&name](const Configuration_Database::Frame &frame) { return frame.Name == name; });
        };
        if (!handed(QStringLiteral("Result")))
            if (const auto saved = Configuration_Database::StartupFrame(QStringLiteral("Result")))
                contents.Windows.append(*saved);

        alerts = Write(contents);
    } catch (...) {
        alerts = QStringList{FailureAlert()};
    }
    return alerts;
}

QStringList Configuration_Save::Write(const Configuration_Database::Contents &contents)
{
    lastStatementCount = 0;
    lastWritten = false;
    if (const QString stop = PrepareFolder(); !stop.isEmpty())
        return {stop};

    // A file in place that cannot be read whole with this key (another key, or damaged) may
    // still be someone's configuration: it is moved aside rather than written over. The file
    // the start-up read is known; any other is read whole first.
    const QString filePath = Configuration_Database::FilePath();
    QString movedTo;
    if (QFileInfo(filePath).isFile() && !QFileInfo(filePath).isSymLink() &&
        !Configuration_Database::SavedIsCurrentFile()) {
        Configuration_Database::Contents existing;
        if (Configuration_Database::SavedFoundCurrentFileUnreadable() ||
            !Configuration_Database::ReadAll(filePath, Configuration_Database::Key(), &existing)) {
            movedTo = MoveAside(filePath);
            if (movedTo.isEmpty())
                return {CannotCreateFile()};
        }
    }
    QStringList alerts;
    if (!movedTo.isEmpty())
        alerts << MovedAside(movedTo);

    // The configuration is written whole into a new file beside the old one, which then takes
    // the old one's place in one rename: the previous save stays intact until the new one is
    // complete, and nothing of the old file has to be read, journalled or freed first.
    const QString newPath = filePath + QStringLiteral(".new");
    QFile::remove(newPath);
    Database database;
    if (!database.Open(newPath, Database::Mode::CreateOrOpen, Configuration_Database::Key())) {
        const QString reason = SystemReason(database.LastSystemError());
        QFile::remove(newPath);
        return QStringList{FailureAlert(reason)} + alerts;
    }

    // Room for the whole configuration in the page cache, so that a large log is written once
    // at the commit instead of spilling during the inserts. Tuning only: a refusal changes
    // nothing.
    database.Pragma("cache_size = -65536");
    database.Pragma("temp_store = MEMORY");

    bool failed = false;
    const auto run = [&](const QString &sql, const QVariantList &values = {}) {
        if (!failed && !database.Execute(sql, values))
            failed = true;
    };

    run(QStringLiteral("Begin"));
    run(QStringLiteral("Drop Table If Exists Host"));
    run(QStringLiteral("Drop Table If Exists VM"));
    run(QStringLiteral("Drop Table If Exists Log"));
    run(QStringLiteral("Drop Table If Exists Window"));
    run(QStringLiteral("Create Table Host (Host Text, Connection Text)"));
    run(QStringLiteral("Create Table VM (Host Text, Path Text, Name Text, DisplayPath Text, "
                       "DisplayName Text, EncryptionPassword Text, GuestLogin Text, Row Integer)"));
    run(QStringLiteral("Create Table Log (Built Text, Executed Text, Completed Text, Command Text, "
                       "VM Text, Path Text, Host Text, Result Text, Row Integer)"));
    run(QStringLiteral("Create Table Window (Name Text, Left Integer, Top Integer, Width Integer, "
                       "Height Integer)"));

    // Every host, whether or not vmrun was found in this run: the remote machines of the list
    // need them in a later run.
    const QString insertHost = QStringLiteral("Insert Into Host (Host, Connection) Values (?, ?)");
    for (const auto &[host, connection] : contents.Hosts)
        run(insertHost, {host, connection});

    const QString insertVM = QStringLiteral(
        "Insert Into VM (Host, Path, Name, DisplayPath, DisplayName, EncryptionPassword, GuestLogin, Row) "
        "Values (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < contents.VMs.size() && !failed; ++i) {
        const VM_Row &vm = contents.VMs.at(i);
        run(insertVM, {vm.Host, vm.Path, vm.Name, vm.DisplayPath, vm.DisplayName, vm.EncryptionOption,
                       vm.GuestLoginOption, i});
    }

    const QString insertLog = QStringLiteral(
        "Insert Into Log (Built, Executed, Completed, Command, VM, Path, Host, Result, Row) "
        "Values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < contents.Log.size() && !failed; ++i) {
        const Log_Entry::Record &log = contents.Log.at(i);
        const QByteArray result = contents.LogResults ? contents.LogResults(i) : QByteArray();
        run(insertLog, {log.Built, log.Executed, log.Completed, log.Command, log.VM, log.Path, log.Host,
                        result.isNull() ? QVariant(log.Result) : QVariant::fromValue(DatabaseText{result}), i});
    }

    const QString insertWindow =
        QStringLiteral("Insert Into Window (Name, Left, Top, Width, Height) Values (?, ?, ?, ?, ?)");
    for (const Configuration_Database::Frame &frame : contents.Windows)
        run(insertWindow, {frame.Name, frame.Left, frame.Top, frame.Width, frame.Height});

    run(QStringLiteral("Commit"));
    lastStatementCount = database.StatementCount();

    if (failed) {
        const QString reason = SystemReason(database.LastSystemError());
        database.Rollback();
        database.Close();
        QFile::remove(newPath);
        return QStringList{FailureAlert(reason)} + alerts;
    }

    // Statistics are housekeeping; a file written in one go has no free pages to compact.
    database.Execute(QStringLiteral("Analyze"));
    database.Close();

    if (!ReplaceFile(newPath, filePath)) {
        const QString reason = SystemReason(errno);
        QFile::remove(newPath);
        return QStringList{CannotCreateFile(reason)} + alerts;
    }
    Configuration_Database::RememberWritten(contents);
    lastWritten = true;
    return alerts;
}

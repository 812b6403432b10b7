#include "app/Brastonwick_Application.h"

#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/CommandLine.h"
#include "platform/ShiftKey.h"
#include "platform/SystemLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// ---- HostDictionary ------------------------------------------------------------------------

bool HostDictionary::HasKey(const QString &host) const { return Entries.contains(host.toCaseFolded()); }

QString HostDictionary::Value(const QString &host) const
{
    return Entries.value(host.toCaseFolded()).second;
}

void HostDictionary::SetValue(const QString &host, const QString &connection)
{
    const QString key = host.toCaseFolded();
    auto it = Entries.find(key);
    if (it == Entries.end())
        Entries.insert(key, {host, connection});
    else
        it->second = connection;
}

void HostDictionary::Remove(const QString &host) { Entries.remove(host.toCaseFolded()); }

QStringList HostDictionary::Keys() const
{
    QStringList keys;
    for (const auto &entry : Entries)
        keys.append(entry.first);
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

int HostDictionary::Count() const { return int(Entries.size()); }
void HostDictionary::Clear() { Entries.clear(); }

// ---- Brastonwick_Application ---------------------------------------------------------------

Brastonwick_Application::Brastonwick_Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Brastonwick"));
    setOrganizationDomain(QStringLiteral("brastonwick.org"));
    setApplicationVersion(QStringLiteral(BRASTONWICK_VERSION));
    // The quit on closing the last window goes through the quit routine, not straight to quit().
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::lastWindowClosed, this, [this] { RequestQuit(); });
}

Brastonwick_Application::~Brastonwick_Application() = default;

Brastonwick_Application *App() { return static_cast<Brastonwick_Application *>(QCoreApplication::instance()); }

QStringList Brastonwick_Application::DefaultVmrunCandidates()
{
    return {QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmrun"),
            QStringLiteral("/Library/Application Support/VMware Fusion/vmrun"),
            QStringLiteral("/usr/bin/vmrun")};
}

QString Brastonwick_Application::LockFilePath()
{
    // Beside the database, so that two instances can never share one store, whatever the
    // runtime folder of each; hidden, as lock files are.
    return DataFolderPath() + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
}

namespace {
// True when the lock file names a process that is still running: only that is another instance.
bool HeldByRunningProcess(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // A process of another machine (a shared home) cannot be asked: it counts as running.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString LockErrorText(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return QStringLiteral("permission denied");
    case QLockFile::LockFailedError:
        return QStringLiteral("the lock file cannot be used");
    default:
        return QStringLiteral("unknown error");
    }
}
} // namespace

bool Brastonwick_Application::TakeLock()
{
    const QString folder = DataFolderPath();
    const QString path = LockFilePath();
    QString problem;
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink()) {
        problem = QStringLiteral("the data folder is a symbolic link");
    } else if (!folderInfo.exists()) {
        // Made owner-only, as the save makes it.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) == 0)
            ::chmod(name.constData(), 0700);
    }

    My_Mutex = std::make_unique<QLockFile>(path);
    // A lock left by a run that crashed is taken over: its process no longer exists.
    My_Mutex->setStaleLockTime(0);
    if (problem.isEmpty()) {
        if (My_Mutex->tryLock(0))
            return true;
        if (My_Mutex->error() == QLockFile::LockFailedError) {
            if (HeldByRunningProcess(*My_Mutex))
                return false;
            // Left by a run that is gone, or no lock at all: it is taken over.
            const QFileInfo lockInfo(path);
            if (!lockInfo.isDir() && !lockInfo.isSymLink() && QFile::remove(path) && My_Mutex->tryLock(0))
                return true;
        }
        problem = QFileInfo(path).isDir() ? QStringLiteral("a folder is in its place")
                                          : LockErrorText(My_Mutex->error());
    }
    // Any other failure is no second instance: it is told, and this instance runs unguarded.
    const QString text = QStringLiteral("Brastonwick: the single-instance lock '%1' could not be taken (%2); "
                                        "running without it.")
                             .arg(path, problem);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    SystemLog::Error(text);
    return true;
}

void Brastonwick_Application::Event_Open(const QStringList &vmrunCandidates)
{
    Host_Dictionary.Clear();

    if (!TakeLock()) {
        Quiting_Boolean = true;
        RequestQuit();
        return;
    }

    Shift_Boolean = ShiftKey::IsDown();

    vmRun_String.clear();
    for (const QString &candidate : vmrunCandidates) {
        if (IsFile(candidate)) {
            vmRun_String = candidate;
            break;
        }
    }
    if (!vmRun_String.isEmpty()) {
        vmRun_String = Quote(vmRun_String, false);
        My_BrastonwickShell = new Brastonwick_Shell([this] { return Quiting_Boolean; }, this);
        My_ListShell = new List_Shell(this);
        My_ListRegisteredVMShell = new ListRegisteredVM_Shell(this);
    }
}

bool Brastonwick_Application::Event_CancelClose()
{
    if (Quiting_Boolean)
        return false;
    return CancelQuit();
}

bool Brastonwick_Application::Event_UnhandledException(long long number, const QString &message)
{
    SystemLog::Error(QStringLiteral("Brastonwick_Application.UnhandledException: ") +
                     QString::number(number) + QLatin1Char(' ') + message.trimmed());
    return false;
}

void Brastonwick_Application::RequestQuit()
{
    if (QuitRequested_Boolean)
        return;
    if (Event_CancelClose())
        return;
    QuitRequested_Boolean = true;
    // Closing the windows now passes: the quit routine has run (or is not to run).
    for (QWidget *window : topLevelWidgets())
        window->close();
    QCoreApplication::exit(0);
}

bool Brastonwick_Application::CancelQuit()
{
    Brastonwick_Shell *runner = vmRun_String.isEmpty() ? nullptr : My_BrastonwickShell;
    if (runner && runner->IsExecuting()) {
        if (!MessageBoxQuestion(QStringLiteral("Commands are still executing.  Quit Brastonwick?")))
            return true;
    }

    Quiting_Boolean = true;

    if (Shift_Boolean) {
        Shift_Boolean = !MessageBoxQuestion(QStringLiteral(
            "Discard all previously saved Hosts, Virtual Machines, Encryption Passwords, Guest "
            "Logins, Log Entries, Window positions and sizes, etc. and replace them with the "
            "current configuration?"));
    }

    CloseChildProcesses();

    if (!Shift_Boolean)
        Configuration_Save::Save();

    if (My_Mutex)
        My_Mutex->unlock();
    return false;
}

void Brastonwick_Application::CloseChildProcesses()
{
    if (vmRun_String.isEmpty())
        return;
    if (My_ListRegisteredVMShell && My_ListRegisteredVMShell->IsRunning())
        My_ListRegisteredVMShell->Close();
    if (My_ListShell) {
        if (My_ListShell->IsRunning())
            My_ListShell->Close();
        else
            My_ListShell->My_Timer->stop();
    }
    if (My_BrastonwickShell)
        My_BrastonwickShell->CloseAll();
}

void Brastonwick_Application::MessageBox(const QString &message, bool caution)
{
    Alerts::Show(message, caution);
}

bool Brastonwick_Application::MessageBoxQuestion(const QString &message, bool caution)
{
    return Alerts::Ask(message, caution);
}

QString Brastonwick_Application::Quote(const QString &text, bool force) const
{
    return CommandLine::Quote(text, force);
}

bool Brastonwick_Application::IsPath(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

bool Brastonwick_Application::IsFile(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString Brastonwick_Application::GetPath(const QString &startFolder)
{
    return Choosers::ChooseFolder(QStringLiteral("Brastonwick"), IsPath(startFolder) ? startFolder : QString());
}

QString Brastonwick_Application::GetFile(const QString &startFolder)
{
    QString start;
    if (IsPath(startFolder))
        start = startFolder;
    else if (IsFile(startFolder))
        start = QFileInfo(startFolder).absolutePath();
    return Choosers::ChooseFile(QStringLiteral("Brastonwick"), start);
}

QString Brastonwick_Application::GetSaveFile(const QString &start)
{
    const bool folderOfFile = !start.isEmpty() && IsPath(QFileInfo(start).absolutePath());
    return Choosers::ChooseSaveFile(QStringLiteral("Brastonwick"), IsPath(start) || folderOfFile ? start : QString());
}

int Brastonwick_Application::LogListIndex(int id) const
{
    Brastonwick_Window *window = Brastonwick_Window::Existing();
    if (!window || !window->My_LogViewer)
        return -1;
    return window->My_LogViewer->LogListIndex(id);
}

QString Brastonwick_Application::DataFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Brastonwick");
}

QString Brastonwick_Application::DatabasePath()
{
    return DataFolderPath() + QStringLiteral("/Brastonwick.db");
}

bool Brastonwick_Application::event(QEvent *event)
{
    if (event->type() == QEvent::Quit && !QuitRequested_Boolean) {
        RequestQuit();
        return true;
    }
    return QApplication::event(event);
}

void Brastonwick_Application::LogCurrentException()
{
    try {
        throw;
    } catch (const std::system_error &error) {
        Event_UnhandledException(error.code().value(), QString::fromLocal8Bit(error.what()));
    } catch (const std::exception &error) {
        Event_UnhandledException(0, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Event_UnhandledException(0, QStringLiteral("Unknown error"));
    }
}

void Brastonwick_Application::RunOpenHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        LogCurrentException();
        throw;
    }
}

bool Brastonwick_Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        LogCurrentException();
        throw;
    }
}

#include "app/Brastonwick_Application.h"

#include "app/Configuration_Save.h"
#include "execution/Child_Processes.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/CommandLine.h"
#include "platform/MessageText.h"
#include "platform/Separators.h"
#include "platform/ShiftKey.h"
#include "platform/SystemLog.h"
#include "platform/TerminationSignals.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSessionManager>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// ---- Brastonwick_Application ---------------------------------------------------------------

Brastonwick_Application::Brastonwick_Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Brastonwick"));
    setOrganizationDomain(QStringLiteral("brastonwick.org"));
    setApplicationVersion(QStringLiteral(BRASTONWICK_VERSION));
    // The quit on closing the last window goes through the quit routine, not straight to quit().
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::lastWindowClosed, this, [this] { RequestQuit(); });
    // The store reads nothing in a Shift start.
    Configuration_Database::SetShiftStartQuery([this] { return Shift_Boolean; });
}

Brastonwick_Application::~Brastonwick_Application() { Configuration_Database::SetShiftStartQuery({}); }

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

// Says something where a session's messages go when no window can: standard error and the
// system log.
void Tell(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    SystemLog::Error(text);
}

// Why a file cannot be written in a folder, as the system says it (a full disk, a file size
// limit), found by writing one of a lock file's size there; empty when that works.
QString WriteProblem(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("/.org.brastonwick.Brastonwick.probe-") +
                                              QString::number(::getpid()));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char sample[64] = {};
    int problem = 0;
    if (::write(fd, sample, sizeof sample) != ssize_t(sizeof sample))
        problem = errno == 0 ? ENOSPC : errno;
    else if (::fsync(fd) != 0)
        problem = errno;
    ::close(fd);
    ::unlink(name.constData());
    return problem == 0 ? QString() : QString::fromLocal8Bit(std::strerror(problem));
}

QString LockErrorText(QLockFile::LockError error, const QString &folder)
{
    switch (error) {
    case QLockFile::PermissionError:
        return QStringLiteral("permission denied");
    case QLockFile::LockFailedError:
        return QStringLiteral("the lock file cannot be used");
    default:
        if (const QString problem = WriteProblem(folder); !problem.isEmpty())
            return problem;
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
                                          : LockErrorText(My_Mutex->error(), folder);
    }
    // Any other failure is no second instance: it is told, to the user too, and this instance
    // runs unguarded.
    const QString text = QStringLiteral("Brastonwick: the single-instance lock '%1' could not be taken (%2); "
                                        "running without it.")
                             .arg(path, problem);
    Tell(text);
    MessageBox(LockNotTakenAlert(path, problem), true);
    return true;
}

QString Brastonwick_Application::LockNotTakenAlert(const QString &path, const QString &reason)
{
    return MessageText::Fill(QStringLiteral("The single-instance lock '^1' could not be taken (^2).  Brastonwick "
                                            "will run without it."),
                             {path, reason});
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
    vmRunCandidates_List = vmrunCandidates;
    for (const QString &candidate : vmrunCandidates) {
        if (IsFile(candidate)) {
            vmRun_String = candidate;
            break;
        }
    }
    if (!vmRun_String.isEmpty()) {
        vmRun_String = Quote(vmRun_String, false);
        if (My_ChildProcesses) {
            const Child_Processes::Objects made = My_ChildProcesses->Create(
                {this, vmRun_String, &Host_Dictionary, [this] { return Quiting_Boolean; }});
            My_BrastonwickShell = made.Runner;
            My_ListShell = made.Poller;
            My_ListRegisteredVMShell = made.Import;
        }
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
    // A quit whose save failed tells whoever started the program: the store holds the last save.
    QCoreApplication::exit(QuitStatus_Integer);
}

void Brastonwick_Application::QuitAtSessionEnd()
{
    if (My_TerminationSignals)
        return;
    My_TerminationSignals = new TerminationSignals(this);
    if (My_TerminationSignals->IsActive())
        connect(My_TerminationSignals, &TerminationSignals::Received, this, [this] { QuitWithoutQuestions(); });
    else
        Tell(QStringLiteral("Brastonwick: SIGTERM, SIGINT and SIGHUP cannot be caught; they end the program "
                            "without saving."));
#ifndef QT_NO_SESSIONMANAGER
    // Asked before the session ends; the quit it makes is over when the session manager goes on.
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { QuitWithoutQuestions(); },
            Qt::DirectConnection);
#endif
}

void Brastonwick_Application::QuitWithoutQuestions()
{
    if (QuitRequested_Boolean || QuitWithoutQuestions_Boolean)
        return;
    QuitWithoutQuestions_Boolean = true;
    if (QuitQuestion_Boolean) {
        // The quit routine waits for its answer: the question closes, the routine goes on.
        if (QWidget *question = activeModalWidget())
            question->close();
        return;
    }
    // The save, when it cannot write, sets the status to 1, as for every quit.
    RequestQuit();
}

bool Brastonwick_Application::QuitAnswer(const QString &question)
{
    if (!QuitWithoutQuestions_Boolean) {
        QuitQuestion_Boolean = true;
        const bool answer = MessageBoxQuestion(question);
        QuitQuestion_Boolean = false;
        if (!QuitWithoutQuestions_Boolean)
            return answer;
    }
    // Yes quits with the entry still executing recorded as cancelled; after a Shift start, Yes
    // saves this session's work in place of what was saved before, which this run left alone:
    // nothing of the session would be kept otherwise.
    return true;
}

bool Brastonwick_Application::CancelQuit()
{
    if (!vmRun_String.isEmpty() && My_ChildProcesses && My_ChildProcesses->CommandsExecuting(ChildProcessObjects())) {
        if (!QuitAnswer(QStringLiteral("Commands are still executing.  Quit Brastonwick?")))
            return true;
    }

    Quiting_Boolean = true;

    if (Shift_Boolean) {
        Shift_Boolean = !QuitAnswer(QStringLiteral(
            "Discard all previously saved Hosts, Virtual Machines, Encryption Passwords, Guest "
            "Logins, Log Entries, Window positions and sizes, etc. and replace them with the "
            "current configuration?"));
    }

    CloseChildProcesses();

    if (!Shift_Boolean)
        SaveConfiguration();

    if (My_Mutex)
        My_Mutex->unlock();
    return false;
}

Child_Processes::Objects Brastonwick_Application::ChildProcessObjects() const
{
    return {My_BrastonwickShell, My_ListShell, My_ListRegisteredVMShell};
}

void Brastonwick_Application::CloseChildProcesses()
{
    if (vmRun_String.isEmpty() || !My_ChildProcesses)
        return;
    My_ChildProcesses->Close(ChildProcessObjects());
}

void Brastonwick_Application::MessageBox(const QString &message, bool caution)
{
    if (QuitWithoutQuestions_Boolean) {
        Tell(QStringLiteral("Brastonwick: ") + message);
        return;
    }
    Alerts::Show(message, caution);
}

bool Brastonwick_Application::MessageBoxQuestion(const QString &message, bool caution)
{
    // Nobody answers: No, which changes nothing (the quit routine asks through QuitAnswer).
    if (QuitWithoutQuestions_Boolean)
        return false;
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

// A chooser's answer as the callers get it. A separator in a chosen item would be cut or turned
// into a blank on its way to the tool, naming another item: the answer is refused, never changed.
static QString ChooserAnswer(Brastonwick_Application *app, const QString &chosen)
{
    if (!Separators::AnyIn(chosen))
        return chosen;
    app->MessageBox(MessageText::Fill(QStringLiteral("'^1' cannot be used: its path holds a control character that a "
                                                     "Command cannot carry.  Please choose another item, or "
                                                     "rename this one."),
                                      {chosen}),
                    false);
    return {};
}

QString Brastonwick_Application::GetPath(const QString &startFolder)
{
    return ChooserAnswer(
        this, Choosers::ChooseFolder(QStringLiteral("Brastonwick"), IsPath(startFolder) ? startFolder : QString()));
}

QString Brastonwick_Application::GetFile(const QString &startFolder)
{
    QString start;
    if (IsPath(startFolder))
        start = startFolder;
    else if (IsFile(startFolder))
        start = QFileInfo(startFolder).absolutePath();
    return ChooserAnswer(this, Choosers::ChooseFile(QStringLiteral("Brastonwick"), start));
}

QString Brastonwick_Application::GetSaveFile(const QString &start)
{
    const bool folderOfFile = !start.isEmpty() && IsPath(QFileInfo(start).absolutePath());
    const QString shown = IsPath(start) || folderOfFile ? start : QString();
    return ChooserAnswer(this, Choosers::ChooseSaveFile(QStringLiteral("Brastonwick"), shown));
}

int Brastonwick_Application::LogListIndex(int id) const
{
    return LogListLookup ? LogListLookup(id) : -1;
}

void Brastonwick_Application::SetLogListLookup(std::function<int(int)> lookup) { LogListLookup = std::move(lookup); }

Child_Processes *Brastonwick_Application::My_ChildProcesses = nullptr;

void Brastonwick_Application::SetChildProcesses(Child_Processes *processes) { My_ChildProcesses = processes; }

void Brastonwick_Application::SaveConfiguration()
{
    // Told as every alert is, so that a quit nobody watches tells it where nobody has to answer.
    const QStringList alerts = Configuration_Save::Save(Host_Dictionary, My_ConfigurationSource);
    if (!Configuration_Save::LastWritten())
        QuitStatus_Integer = 1;
    for (const QString &alert : alerts)
        MessageBox(alert, true);
}

void Brastonwick_Application::SetConfigurationSource(Configuration_Source *source) { My_ConfigurationSource = source; }

QString Brastonwick_Application::DataFolderPath() { return Configuration_Database::FolderPath(); }

QString Brastonwick_Application::DatabasePath() { return Configuration_Database::FilePath(); }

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

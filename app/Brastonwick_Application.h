#pragma once

#include "execution/Child_Processes.h"
#include "app/HostDictionary.h"

#include <QApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;
class Configuration_Source;
class Brastonwick_Shell;
class List_Shell;
class ListRegisteredVM_Shell;
class TerminationSignals;

// The program's one application object and shared blackboard: every part reaches it through
// App() and reads or writes its state fields directly.
class Brastonwick_Application : public QApplication
{
    Q_OBJECT

public:
    Brastonwick_Application(int &argc, char **argv);
    ~Brastonwick_Application() override;

    // Where vmrun is looked for, in order.
    static QStringList DefaultVmrunCandidates();
    // Who makes, asks and closes the child-process objects (handed over by main() before the
    // open handler runs; without it, the open handler makes none).
    static void SetChildProcesses(Child_Processes *processes);

    // Start-up: single-instance lock, Shift sample, vmrun discovery, child-process objects.
    void Event_Open(const QStringList &vmrunCandidates = DefaultVmrunCandidates());
    // The quit request: true keeps the application running.
    bool Event_CancelClose();
    // An error that no handler caught: logs it; false lets the default handling follow.
    bool Event_UnhandledException(long long number, const QString &message);
    // Runs an open handler of the start-up (outside the event loop): an error it raises reaches
    // the same log as an error raised in an event, then goes on to the default handling.
    void RunOpenHandler(const std::function<void()> &handler);

    // Asks the application to quit (Quit menu, last window closed, any part). Runs the quit
    // routine once; when it agrees, closes the windows and ends the event loop (or, before the
    // loop runs, makes main() end at once).
    void RequestQuit();
    bool QuitRequested() const { return QuitRequested_Boolean; }

    // The quit routine: true keeps the application running.
    bool CancelQuit();

    // Start-up: SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, the terminal closing) and the
    // desktop session's end quit without questions.
    void QuitAtSessionEnd();
    // A quit that nobody is there to answer: the quit routine with the answers that keep
    // everything (an entry still executing is closed and recorded as cancelled by the quit, and
    // the configuration is saved, after a Shift start as well); alerts go to standard error and
    // the system log instead of a window. Once a quit is under way, nothing more happens here,
    // except that a question of the quit routine that is showing answers itself.
    void QuitWithoutQuestions();
    // What the program ends with: 0, or 1 when a quit without questions could not save.
    int QuitStatus() const { return QuitStatus_Integer; }

    // Alerts and questions, application-modal, titled "Brastonwick".
    void MessageBox(const QString &message, bool caution = false);
    bool MessageBoxQuestion(const QString &message, bool caution = false);

    QString Quote(const QString &text, bool force = false) const;
    bool IsPath(const QString &path) const;
    bool IsFile(const QString &path) const;
    // The choosers hand on the chosen item's native path, or nothing when cancelled. An item
    // whose path holds the record or unit separator is refused with an alert, as cancelled.
    QString GetPath(const QString &startFolder);
    QString GetFile(const QString &startFolder);
    // The save chooser, for a file that need not exist yet (no question when it does): starts in
    // the given folder, or in the folder of the given file with its name filled in, else where
    // the platform starts it.
    QString GetSaveFile(const QString &start);

    // The log row that holds a log entry id, -1 when none does. The log's owner registers the
    // lookup when it makes the log (an empty one unregisters it).
    int LogListIndex(int id) const;
    void SetLogListLookup(std::function<int(int)> lookup);

    // The quit's save: the hosts and what the configuration source hands over; what went wrong
    // is told in caution alerts.
    void SaveConfiguration();
    // Who hands the quit's save its records (the main window, while it exists); null when none.
    void SetConfigurationSource(Configuration_Source *source);
    Configuration_Source *ConfigurationSource() const { return My_ConfigurationSource; }

    // The configuration database's folder and file.
    static QString DataFolderPath();
    static QString DatabasePath();
    // The alert of a start that could not take the single-instance lock, for a reason other than
    // another instance holding it.
    static QString LockNotTakenAlert(const QString &path, const QString &reason);

    // Application state.
    std::unique_ptr<QLockFile> My_Mutex;
    QString Parameters_String;
    Brastonwick_Shell *My_BrastonwickShell = nullptr;
    int Action_Integer = 0;
    QString DocumentsHomePath_String;
    QString VMsPath_String;
    QString Command_String;
    QString vmRun_String;
    // Where the open handler looked for vmrun, in that order.
    QStringList vmRunCandidates_List;
    HostDictionary Host_Dictionary;
    List_Shell *My_ListShell = nullptr;
    ListRegisteredVM_Shell *My_ListRegisteredVMShell = nullptr;
    bool Quiting_Boolean = false;
    bool Shift_Boolean = false;

protected:
    bool notify(QObject *receiver, QEvent *event) override;
    // A quit the platform asks for (its own Quit menu, the session ending) takes the same road.
    bool event(QEvent *event) override;

private:
    static QString LockFilePath();
    // Takes the single-instance lock; false only when another running instance holds it.
    bool TakeLock();
    Child_Processes::Objects ChildProcessObjects() const;
    void CloseChildProcesses();
    // Logs the error being handled (called inside a catch block).
    void LogCurrentException();
    // A question of the quit routine; without questions, Yes: the answer that keeps the data.
    bool QuitAnswer(const QString &question);

    bool QuitRequested_Boolean = false;
    static Child_Processes *My_ChildProcesses;
    TerminationSignals *My_TerminationSignals = nullptr;
    bool QuitWithoutQuestions_Boolean = false;
    bool QuitQuestion_Boolean = false;          // a question of the quit routine is showing
    int QuitStatus_Integer = 0;
    std::function<int(int)> LogListLookup;
    Configuration_Source *My_ConfigurationSource = nullptr;
};

// The one application object.
Brastonwick_Application *App();

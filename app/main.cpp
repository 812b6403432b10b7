#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "main_window/Brastonwick_Window.h"

#include <QDir>

namespace {
// The tests run this program with the tools of a folder of their own (their fakes, or none at
// all), never with VMware's: the folder is named in this variable, which nothing else sets.
QStringList ToolCandidates(const QStringList &defaults, const QString &tool)
{
    const QString folder = qEnvironmentVariable("BRASTONWICK_TEST_TOOLS_FOLDER");
    if (folder.isEmpty())
        return defaults;
    return {QDir(folder).filePath(tool)};
}
} // namespace

int main(int argc, char **argv)
{
    Brastonwick_Application app(argc, argv);
    // The runners are made by the open handler, when vmrun is found.
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    // A kill, Ctrl+C, the terminal closing or the session ending quits as the Quit menu does,
    // keeping everything, from the first event on.
    app.QuitAtSessionEnd();
    // Errors of the open handlers reach the unhandled-error log like errors in events.
    app.RunOpenHandler([&] {
        app.Event_Open(ToolCandidates(Brastonwick_Application::DefaultVmrunCandidates(), QStringLiteral("vmrun")));
    });
    if (app.QuitRequested())
        return app.QuitStatus();    // a second instance ends at once, silently
    Brastonwick_Window *window = Brastonwick_Window::Instance(Brastonwick_Window::LogRestore::AfterShown);
    app.RunOpenHandler([&] {
        window->Event_Open(ToolCandidates(Brastonwick_Window::DefaultVDiskManagerCandidates(),
                                          QStringLiteral("vmware-vdiskmanager")));
    });
    if (app.QuitRequested())
        return app.QuitStatus();    // the opening ended in a quit (a download offer accepted, a signal)
    return app.exec();
}

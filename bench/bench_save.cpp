// Times the quit's save of 100, 1,000 and 10,000 log entries (2 KB results) next to the sqlcipher
// command-line tool inserting the same rows into a new file in one transaction, with the same key
// and cipher settings, measured in the same run, with the ratio.

#include "BenchClock.h"
#include "BenchFill.h"
#include "log/Log_Viewer.h"
#include "TemporaryHome.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/Runner_Set.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace {

using BenchClock::Milliseconds;

const char BenchKey[] = "bench key";

QByteArray Quoted(const QString &text)
{
    return "'" + text.toUtf8().replace("'", "''") + "'";
}

// The same rows as one script for the command-line tool.
QByteArray Script(const QList<Log_Entry::Record> &records)
{
    QByteArray script = QByteArray("PRAGMA key = '") + BenchKey + "';\n" +
                        "PRAGMA cipher_page_size = " + QByteArray::number(Database::CipherPageSize) + ";\n" +
                        "PRAGMA kdf_iter = " + QByteArray::number(Database::KdfIterations) + ";\n" +
                        "Create Table Log (Built Text, Executed Text, Completed Text, Command Text, VM Text, "
                        "Path Text, Host Text, Result Text, Row Integer);\nBegin;\n";
    for (int i = 0; i < records.size(); ++i) {
        const Log_Entry::Record &r = records.at(i);
        script += "Insert Into Log Values (" + Quoted(r.Built) + ", " + Quoted(r.Executed) + ", " +
                  Quoted(r.Completed) + ", " + Quoted(r.Command) + ", " + Quoted(r.VM) + ", " + Quoted(r.Path) +
                  ", " + Quoted(r.Host) + ", " + Quoted(r.Result) + ", " + QByteArray::number(i) + ");\n";
    }
    return script + "Commit;\n";
}

double CommandLineInsert(const QString &path, const QByteArray &script)
{
    QFile::remove(path);
    return BenchClock::Sqlcipher(path, script);
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    setenv("BRASTONWICK_DB_KEY", BenchKey, 1);
    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    app.Event_Open({});
    Brastonwick_Window *window = Brastonwick_Window::Instance();

    std::printf("%-28s %12s %14s %8s\n", "save of log entries", "Brastonwick", "sqlcipher CLI", "ratio");
    bool within = true;
    for (const int entries : {100, 1000, 10000}) {
        LogList(window)->DeleteAllRows();
        BenchFill::Log(LogList(window), entries, 2048);
        const QByteArray script = Script(window->LogViewer()->Records(QStringLiteral("2024-01-02 03:04:10")));
        const QString cliFile = home.Path() + QStringLiteral("/cli.db");

        double save = 1e300, cli = 1e300;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer clock;
            clock.start();
            App()->SaveConfiguration();
            save = std::min(save, Milliseconds(clock));
            if (!Alerts::TakeTexts().isEmpty()) {
                std::fprintf(stderr, "the save failed\n");
                return 1;
            }
            const double c = CommandLineInsert(cliFile, script);
            if (c < 0) {
                std::fprintf(stderr, "the sqlcipher command-line insert failed\n");
                return 1;
            }
            cli = std::min(cli, c);
        }
        std::printf("%-28s %9.1f ms %11.1f ms %7.2fx\n", qPrintable(QStringLiteral("%1 entries").arg(entries)),
                    save, cli, save / cli);
        within = within && save / cli <= 2.0;
    }
    std::printf("target: at most 2x at every size: %s\n", within ? "met" : "NOT met");
    delete window;
    return within ? 0 : 1;
}

#include "app/Configuration_Save.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "inventory/VM_Row.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>

#include <optional>
#include <vector>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int failingStatement = 0;
int lastStatementCount = 0;

const QString CannotCreateFile = QStringLiteral(
    "Unable to create 'Brastonwick.db'.  Restore functionality will not be available.");
const QString CannotCreateFolder =
    QStringLiteral("Unable to create 'Brastonwick' in the application data folder.  Restore "
                   "functionality will not be available.");

const QChar RecordSeparator = Separators::Record;
const QChar UnitSeparator = Separators::Unit;
const QString LineEnding = QStringLiteral("\n");

struct Frame {
    QString Name;
    int Left = -1, Top = -1, Width = -1, Height = -1;
};

// A window's frame as it reports it; all four -1 in full-screen mode.
Frame FrameOf(const QString &name, const QWidget *window)
{
    Frame frame;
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

bool StartsWithDecimalDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

// Makes the product folder, owner-only, when it is missing. False only when the application
// data folder itself is not available.
bool MakeFolder()
{
    const QString applicationData = Configuration_Database::ApplicationDataPath();
    if (applicationData.isEmpty())
        return false;
    if (!QFileInfo(applicationData).isDir() && !QDir().mkpath(applicationData))
        return false;
    const QString folder = Configuration_Database::FolderPath();
    if (!QFileInfo::exists(folder)) {
        const QByteArray path = QFile::encodeName(folder);
        if (::mkdir(path.constData(), 0700) == 0)
            ::chmod(path.constData(), 0700);
    }
    // A folder still missing makes the opening fail, which has its own alert.
    return true;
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

void Configuration_Save::SetFailingStatement(int number) { failingStatement = number; }

int Configuration_Save::StatementCount() { return lastStatementCount; }

void Configuration_Save::Save()
{
    try {
        // The result window reads its saved frame when it is made: before this save opens its
        // own connection, so that the reader never meets the writer's transaction.
        std::optional<Frame> resultFrame;
        if (Result_Window *result = Result_Window::Instance())
            resultFrame = FrameOf(QStringLiteral("Result"), result);
        Brastonwick_Window *window = Brastonwick_Window::Existing();

        if (!MakeFolder()) {
            App()->MessageBox(CannotCreateFolder, true);
            return;
        }

        // A file that is there but cannot be opened with the key (another key, or damaged) is
        // left alone: it may still be someone's configuration.
        const QString filePath = Configuration_Database::FilePath();
        if (QFileInfo::exists(filePath) || QFileInfo(filePath).isSymLink()) {
            Database existing;
            if (!existing.Open(filePath, Database::Mode::ReadOnly, Configuration_Database::Key())) {
                App()->MessageBox(CannotCreateFile, true);
                return;
            }
        }

        // The configuration is written whole into a new file beside the old one, which then takes
        // the old one's place in one rename: the previous save stays intact until the new one is
        // complete, and nothing of the old file has to be read, journalled or freed first.
        const QString newPath = filePath + QStringLiteral(".new");
        QFile::remove(newPath);
        Database database;
        if (!database.Open(newPath, Database::Mode::CreateOrOpen, Configuration_Database::Key())) {
            QFile::remove(newPath);
            App()->MessageBox(QFileInfo(Configuration_Database::FolderPath()).isDir() ? CannotCreateFolder
                                                                                     : CannotCreateFile,
                              true);
            return;
        }

        const QString quitTime =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

        // Room for the whole configuration in the page cache, so that a large log is written
        // once at the commit instead of spilling during the inserts, and the compaction's copy
        // kept in memory rather than in a temporary file. Tuning only: a refusal changes nothing.
        database.Execute(QStringLiteral("PRAGMA cache_size = -65536"));
        database.Execute(QStringLiteral("PRAGMA temp_store = MEMORY"));

        int number = 0;
        bool failed = false;
        const auto run = [&](const QString &sql, const QVariantList &values = {}) {
            if (failed)
                return false;
            ++number;
            const bool ok = number == failingStatement
                                ? database.Execute(QStringLiteral("Insert Into Missing_Table Values (1)"))
                                : database.Execute(sql, values);
            if (!ok)
                failed = true;
            return ok;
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

        // Every host, whether or not vmrun was found in this run: the remote machines of the
        // list need them in a later run.
        const HostDictionary &hosts = App()->Host_Dictionary;
        const QString insertHost = QStringLiteral("Insert Into Host (Host, Connection) Values (?, ?)");
        for (const QString &host : hosts.Keys())
            run(insertHost, {host, hosts.Value(host)});

        if (window && window->VM_Listbox) {
            const ListBox *list = window->VM_Listbox;
            const QString insertVM = QStringLiteral(
                "Insert Into VM (Host, Path, Name, DisplayPath, DisplayName, EncryptionPassword, "
                "GuestLogin, Row) Values (?, ?, ?, ?, ?, ?, ?, ?)");
            const int count = list->ListCount();
            for (int i = 0; i < count && !failed; ++i) {
                const VM_Row::Record vm = VM_Row::Read(*list, i).ToRecord();
                run(insertVM, {vm.Host, vm.Path, vm.Name, vm.DisplayPath, vm.DisplayName,
                               vm.EncryptionPassword, vm.GuestLogin, i});
            }
        }

        if (window && window->Log_Listbox) {
            const ListBox *list = window->Log_Listbox;
            const QString insertLog = QStringLiteral(
                "Insert Into Log (Built, Executed, Completed, Command, VM, Path, Host, Result, Row) "
                "Values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const int count = list->ListCount();
            for (int i = 0; i < count && !failed; ++i) {
                const QString built = list->Cell(i, 0);
                const QString executed = list->Cell(i, 1);
                const QString completed = list->Cell(i, 2);
                QString savedExecuted, savedCompleted, savedResult;
                if (executed == QStringLiteral("...")) {
                    // Queued: comes back as never executed.
                } else if (completed.isEmpty() || StartsWithDecimalDigit(completed)) {
                    savedExecuted = executed;
                    savedCompleted = completed;
                    savedResult = list->RowTag(i).toString();
                } else {
                    // Executing: its process was closed by the quit.
                    savedExecuted = executed;
                    savedCompleted = quitTime;
                    savedResult = list->RowTag(i).toString() + LineEnding + LineEnding +
                                  QStringLiteral("Error: Canceled while Quitting");
                }
                const auto joined = [list, i](int column) {
                    return list->Cell(i, column) + UnitSeparator + list->CellHelpTag(i, column);
                };
                run(insertLog, {built, savedExecuted, savedCompleted,
                                list->Cell(i, 3) + RecordSeparator + list->CellTag(i, 3).toString(),
                                joined(4), joined(5), joined(6), savedResult, i});
            }
        }

        const QString insertWindow =
            QStringLiteral("Insert Into Window (Name, Left, Top, Width, Height) Values (?, ?, ?, ?, ?)");
        std::vector<Frame> frames;
        if (window)
            frames.push_back(FrameOf(QStringLiteral("Brastonwick"), window));
        if (resultFrame)
            frames.push_back(*resultFrame);
        for (const Frame &frame : frames)
            run(insertWindow, {frame.Name, frame.Left, frame.Top, frame.Width, frame.Height});

        run(QStringLiteral("Commit"));
        lastStatementCount = number;

        if (failed) {
            database.Rollback();
            database.Close();
            QFile::remove(newPath);
            App()->MessageBox(CannotCreateFolder, true);
            return;
        }

        // Compacting and statistics are housekeeping. A file written in one go has no free pages,
        // so compacting it would only copy it twice over.
        qint64 freePages = 0;
        database.Select(QStringLiteral("PRAGMA freelist_count"),
                        [&](const DatabaseRow &row) { freePages = row.Integer("freelist_count"); });
        if (freePages > 0)
            database.Execute(QStringLiteral("Vacuum"));
        database.Execute(QStringLiteral("Analyze"));
        database.Close();

        if (!ReplaceFile(newPath, filePath)) {
            QFile::remove(newPath);
            App()->MessageBox(CannotCreateFile, true);
        }
    } catch (...) {
        App()->MessageBox(CannotCreateFolder, true);
    }
}

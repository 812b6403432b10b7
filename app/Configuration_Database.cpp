#include "app/Configuration_Database.h"

#include "platform/Database.h"
#include "platform/MessageText.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

#include <sys/stat.h>

namespace {
// The built-in key, stored as the hexadecimal digits of its Base64 text.
constexpr char StoredKey[] = "544646725a55706c54464531554842534e3230336555733153556c444e6e5249";

// What tells one file from another: a save puts a new file in place, so its identity changes.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    qint64 Modified = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> IdentityOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

struct Snapshot {
    Configuration_Database::ReadStatus Status = Configuration_Database::ReadStatus::NothingToRead;
    Configuration_Database::Contents Contents;
    std::optional<FileIdentity> Identity;
    QByteArray Key;
    bool Taken = false;
    // The connection of a reading whose log is still to be read (the other tables are).
    std::unique_ptr<Database> LogConnection;
    // The records of Contents.Log already handed over by TakeSavedLog.
    qsizetype LogTaken = 0;
    // The log was handed over whole and is kept nowhere here: a later reading reads it again.
    bool LogHanded = false;
    // Handing the log over: the last Row handed, and whether it is read sorted.
    qint64 LogLastRow = std::numeric_limits<qint64>::min();
    bool LogSorted = false;
};
Snapshot snapshot;
const Configuration_Database::Contents nothing;
} // namespace

std::optional<Configuration_Database::Frame> Configuration_Database::Contents::Window(const QString &name) const
{
    for (const Frame &frame : Windows)
        if (frame.Name == name)
            return frame;
    return std::nullopt;
}

QByteArray Configuration_Database::BuiltInKey()
{
    const QByteArray base64 = QByteArray::fromHex(QByteArrayLiteral(StoredKey));
    return QByteArray::fromBase64(base64);
}

QByteArray Configuration_Database::Key()
{
    const QByteArray setting = qgetenv("BRASTONWICK_DB_KEY");
    if (!setting.isEmpty())
        return setting;
    return BuiltInKey();
}

QString Configuration_Database::ApplicationDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Configuration_Database::FolderPath() { return ApplicationDataPath() + QStringLiteral("/Brastonwick"); }

QString Configuration_Database::FilePath() { return FolderPath() + QStringLiteral("/Brastonwick.db"); }

namespace {
std::function<bool()> shiftStartQuery;

bool ShiftStart() { return shiftStartQuery && shiftStartQuery(); }
} // namespace

void Configuration_Database::SetShiftStartQuery(std::function<bool()> query) { shiftStartQuery = std::move(query); }

bool Configuration_Database::FolderIsLink() { return QFileInfo(FolderPath()).isSymLink(); }

QString Configuration_Database::LinkedFolderAlert()
{
    return MessageText::Fill(QStringLiteral("'^1' is a symbolic link, which Brastonwick does not follow.  "
                                            "Restore functionality is not available."),
                             {FolderPath()});
}

std::unique_ptr<Database> Configuration_Database::OpenForReading(ReadStatus *status)
{
    const auto result = [status](ReadStatus value) {
        if (status)
            *status = value;
    };
    result(ReadStatus::NothingToRead);

    if (ShiftStart())
        return nullptr;

    const QString applicationData = ApplicationDataPath();
    if (applicationData.isEmpty() || !QFileInfo(applicationData).isDir())
        return nullptr;
    if (FolderIsLink()) {
        result(ReadStatus::LinkRefused);
        return nullptr;
    }
    if (!QFileInfo(FolderPath()).isDir())
        return nullptr;
    if (!QFileInfo::exists(FilePath()))
        return nullptr;

    auto database = std::make_unique<Database>();
    if (!database->Open(FilePath(), Database::Mode::ReadOnly, Key())) {
        result(ReadStatus::CannotOpen);
        return nullptr;
    }
    result(ReadStatus::Opened);
    return database;
}

namespace {
// Runs a reader's query; true when it ran, or when only its table is missing (skipped).
bool Checked(Database &db, const QString &sql, const std::function<void(const DatabaseRow &)> &eachRow)
{
    return db.Select(sql, eachRow) || db.LastFailureIsMissingTable();
}

bool ReadTablesBeforeLog(Database &db, Configuration_Database::Contents *c)
{
    using Frame = Configuration_Database::Frame;
    return Checked(db, QStringLiteral("Select * From Host"),
                   [c](const DatabaseRow &r) { c->Hosts.append({r.Text("Host"), r.Text("Connection")}); }) &&
           Checked(db, QStringLiteral("Select * From VM Order By Row"),
                   [c](const DatabaseRow &r) {
                       c->VMs.append(VM_Row::Restored(r.Text("Host"), r.Text("Path"), r.Text("Name"),
                                                      r.Text("DisplayPath"), r.Text("DisplayName"),
                                                      r.Text("EncryptionPassword"), r.Text("GuestLogin")));
                   }) &&
           Checked(db, QStringLiteral("Select * From Window"), [c](const DatabaseRow &r) {
               c->Windows.append(Frame{r.Text("Name"), int(r.Integer("Left")), int(r.Integer("Top")),
                                       int(r.Integer("Width")), int(r.Integer("Height"))});
           });
}

const QString LogQuery = QStringLiteral("Select * From Log Order By Row");
const QString LogInTableOrder = QStringLiteral("Select * From Log Order By rowid");

// The places of the log's columns in the rows of a query, looked up on its first row.
struct LogColumns {
    enum { Built, Executed, Completed, Command, VM, Path, Host, Result, Row, Count };
    int Place[Count] = {-2};

    void Find(const DatabaseRow &r)
    {
        if (Place[0] != -2)
            return;
        const char *names[Count] = {"Built", "Executed", "Completed", "Command", "VM",
                                    "Path",  "Host",     "Result",    "Row"};
        for (int i = 0; i < Count; ++i)
            Place[i] = r.Index(names[i]);
    }
    // The record of a row, its result text left empty unless asked for.
    Log_Entry::Record Record(const DatabaseRow &r, bool withResult) const
    {
        return {r.Text(Place[Built]), r.Text(Place[Executed]), r.Text(Place[Completed]), r.Text(Place[Command]),
                r.Text(Place[VM]),    r.Text(Place[Path]),     r.Text(Place[Host]),
                withResult ? r.Text(Place[Result]) : QString()};
    }
};

bool ReadLogTable(Database &db, Configuration_Database::Contents *c)
{
    LogColumns columns;
    return Checked(db, LogQuery, [c, &columns](const DatabaseRow &r) {
        columns.Find(r);
        c->Log.append(columns.Record(r, true));
    });
}

bool ReadTables(Database &db, Configuration_Database::Contents *c)
{
    return ReadTablesBeforeLog(db, c) && ReadLogTable(db, c);
}
} // namespace

bool Configuration_Database::ReadAll(const QString &path, const QByteArray &key, Contents *contents)
{
    *contents = Contents();
    Database db;
    if (!db.Open(path, Database::Mode::ReadOnly, key))
        return false;
    const bool read = ReadTables(db, contents);
    db.Close();
    if (!read)
        *contents = Contents();
    return read;
}

namespace {
const Configuration_Database::Contents &Answer(Configuration_Database::ReadStatus value,
                                               Configuration_Database::ReadStatus *status)
{
    if (status)
        *status = value;
    return value == Configuration_Database::ReadStatus::Opened ? snapshot.Contents : nothing;
}

// Reads the log over the connection kept for it, then closes that connection.
void ReadPendingLog()
{
    std::unique_ptr<Database> db = std::move(snapshot.LogConnection);
    if (!db)
        return;
    if (!ReadLogTable(*db, &snapshot.Contents)) {
        snapshot.Status = Configuration_Database::ReadStatus::CannotOpen;
        snapshot.Contents = Configuration_Database::Contents();
    }
    db->Close();
}
} // namespace

const Configuration_Database::Contents &Configuration_Database::SavedBeforeLog(ReadStatus *status)
{
    const QByteArray key = Key();
    const std::optional<FileIdentity> identity = IdentityOf(FilePath());
    if (snapshot.Taken && snapshot.Key == key && snapshot.Identity == identity &&
        !(ShiftStart()) && !FolderIsLink()) {
        if (snapshot.LogHanded) {
            snapshot.LogHanded = false;
            snapshot.LogLastRow = std::numeric_limits<qint64>::min();
            snapshot.LogSorted = false;
            snapshot.LogConnection = OpenForReading();
        }
        return Answer(snapshot.Status, status);
    }

    ReadStatus opened = ReadStatus::NothingToRead;
    std::unique_ptr<Database> db = OpenForReading(&opened);
    snapshot = Snapshot();
    if (db) {
        opened = ReadTablesBeforeLog(*db, &snapshot.Contents) ? ReadStatus::Opened : ReadStatus::CannotOpen;
        if (opened == ReadStatus::Opened) {
            snapshot.LogConnection = std::move(db);
        } else {
            db->Close();
            snapshot.Contents = Contents();
        }
    }
    // A Shift start reads nothing now, but a later reading may.
    if (!(ShiftStart())) {
        snapshot.Taken = true;
        snapshot.Status = opened;
        snapshot.Identity = identity;
        snapshot.Key = key;
    } else {
        snapshot.LogConnection.reset();
    }
    return Answer(opened, status);
}

const Configuration_Database::Contents &Configuration_Database::Saved(ReadStatus *status)
{
    ReadStatus opened = ReadStatus::NothingToRead;
    SavedBeforeLog(&opened);
    if (snapshot.LogConnection) {
        ReadPendingLog();
        opened = snapshot.Status;
    }
    return Answer(opened, status);
}

bool Configuration_Database::SavedLogPending() { return snapshot.LogConnection != nullptr; }

int Configuration_Database::TakeSavedLog(int max,
                                         const std::function<void(Log_Entry::Record &&, QByteArray &&result)> &each,
                                         const std::function<void()> &restart)
{
    if (Database *db = snapshot.LogConnection.get()) {
        // The save writes the rows in their order, so the table's own order is theirs and reads
        // without a sort of the whole table first. A table that is not in order is read again,
        // sorted.
        const QString &query = snapshot.LogSorted ? LogQuery : LogInTableOrder;
        bool disordered = false;
        // The columns' places, looked up on the first row of each call.
        LogColumns columns;
        int count = db->SelectSome(query, max, [&](const DatabaseRow &r) {
            if (disordered)
                return;
            columns.Find(r);
            const qint64 row = r.Integer(columns.Place[LogColumns::Row]);
            if (!snapshot.LogSorted && row < snapshot.LogLastRow) {
                disordered = true;
                return;
            }
            snapshot.LogLastRow = row;
            each(columns.Record(r, false), r.Utf8(columns.Place[LogColumns::Result]));
        });
        if (disordered) {
            snapshot.LogSorted = true;
            if (restart)
                restart();
            return TakeSavedLog(max, each, restart);
        }
        if (count < 0 && db->LastFailureIsMissingTable())
            count = 0;
        if (count < max) {
            db->Close();
            snapshot.LogConnection.reset();
            snapshot.LogHanded = count >= 0;
        }
        if (count < 0) {
            snapshot.Status = ReadStatus::CannotOpen;
            snapshot.Contents = Contents();
        }
        return count;
    }
    // Read whole already (by Saved(), or written by the save): handed over from there.
    QList<Log_Entry::Record> &log = snapshot.Contents.Log;
    int count = 0;
    while (count < max && snapshot.LogTaken < log.size()) {
        Log_Entry::Record &record = log[snapshot.LogTaken++];
        QByteArray result = record.Result.toUtf8();
        record.Result = QString();
        each(std::move(record), std::move(result));
        ++count;
    }
    if (count < max) {
        log = QList<Log_Entry::Record>();
        snapshot.LogTaken = 0;
        snapshot.LogHanded = snapshot.Taken && snapshot.Status == ReadStatus::Opened;
    }
    return count;
}

namespace {
bool SnapshotOfCurrentFile(Configuration_Database::ReadStatus status)
{
    const std::optional<FileIdentity> identity = IdentityOf(Configuration_Database::FilePath());
    return identity && snapshot.Taken && !snapshot.LogConnection && snapshot.Status == status &&
           snapshot.Identity == identity && snapshot.Key == Configuration_Database::Key();
}
} // namespace

bool Configuration_Database::SavedIsCurrentFile() { return SnapshotOfCurrentFile(ReadStatus::Opened); }

bool Configuration_Database::SavedFoundCurrentFileUnreadable()
{
    return SnapshotOfCurrentFile(ReadStatus::CannotOpen);
}

std::optional<Configuration_Database::Frame> Configuration_Database::StartupFrame(const QString &name)
{
    if (!snapshot.Taken || snapshot.Status != ReadStatus::Opened)
        return std::nullopt;
    return snapshot.Contents.Window(name);
}

void Configuration_Database::RememberWritten(const Contents &contents)
{
    snapshot = Snapshot();
    snapshot.Identity = IdentityOf(FilePath());
    if (!snapshot.Identity)
        return;
    snapshot.Taken = true;
    snapshot.Status = ReadStatus::Opened;
    snapshot.Contents = contents;
    // What reading the file gives back.
    for (VM_Row &vm : snapshot.Contents.VMs)
        vm = vm.Stored();
    snapshot.Key = Key();
    // Result texts handed by their holder stay with it: a later reading reads the log anew.
    if (contents.LogResults) {
        snapshot.Contents.Log.clear();
        snapshot.Contents.LogResults = nullptr;
        snapshot.LogHanded = true;
    }
}

void Configuration_Database::ForgetSaved() { snapshot = Snapshot(); }

#pragma once

#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Database;

// The configuration database: its key, its place, the reading conventions that every reader
// follows, and what it holds as records (what the save writes and the start-up reads).
class Configuration_Database
{
public:
    enum class ReadStatus {
        Opened,
        NothingToRead,      // a Shift start, or no data folder, product folder or file
        CannotOpen,         // another key, or a damaged file: a read failed
        LinkRefused         // the product folder is a symbolic link, never followed
    };

    // A window's saved frame; all four -1 in full-screen mode.
    struct Frame {
        QString Name;
        int Left = -1, Top = -1, Width = -1, Height = -1;
    };

    // Everything the file holds, table by table, rows in their saved order.
    struct Contents {
        QList<QPair<QString, QString>> Hosts;   // host, connection text
        QList<VM_Row> VMs;
        QList<Log_Entry::Record> Log;
        QList<Frame> Windows;
        // What the save may be handed instead of the log's result texts: a record's result as
        // UTF-8, null where the record's own Result holds it.
        std::function<QByteArray(qsizetype record)> LogResults;
        std::optional<Frame> Window(const QString &name) const;     // the first of that name
    };

    // The key: the environment variable BRASTONWICK_DB_KEY when it is set and not empty,
    // otherwise the built-in key.
    static QByteArray Key();
    static QByteArray BuiltInKey();

    // What the start-up readers restore: the file read once, over one connection (one key
    // derivation), every table in one statement; empty unless the status is Opened. Read again
    // only when the file or the key changed since. A failed read of any table (other than a
    // table the file does not have) makes the whole file "cannot be opened": nothing of it is
    // restored, as with a wrong key.
    static const Contents &Saved(ReadStatus *status = nullptr);
    // The same reading in two steps, so that the main window can appear before the log's long
    // result texts are read: every table but Log now, over a connection kept open, and the log
    // later over that same connection (ReadSavedLog, or any Saved() meanwhile). Until then the
    // contents hold no log, and a failed read of the log still makes the whole file "cannot be
    // opened".
    static const Contents &SavedBeforeLog(ReadStatus *status = nullptr);
    static bool SavedLogPending();
    // The log of that reading handed over a few records at a time and kept nowhere else, so that
    // its reader may hold it as it likes: each call hands at most max records, in their saved
    // order, reading them now when they are still to be read. Answers how many; fewer than max
    // once the whole log is handed over, -1 when its reading failed (the whole file is then
    // "cannot be opened", as with Saved()). Later calls hand nothing more. When the records
    // handed so far turn out to be out of their saved order, restart is called and the log is
    // handed again from its first record.
    // Each record comes with its result text as UTF-8 beside it (its Result is left empty).
    static int TakeSavedLog(int max, const std::function<void(Log_Entry::Record &&, QByteArray &&result)> &each,
                            const std::function<void()> &restart);
    // What the save just wrote into the file now in place: a later reading takes it from here
    // and a later save replaces that file without reading it first.
    static void RememberWritten(const Contents &contents);
    // Forgets what was read or written, as a new run starts with nothing in memory.
    static void ForgetSaved();
    // A frame that the start-up read, without reading anything now.
    static std::optional<Frame> StartupFrame(const QString &name);
    // Whether the file now in place is the very one that Saved() read whole with the current
    // key, so that the save may replace it without reading it first.
    static bool SavedIsCurrentFile();
    // Whether the file now in place is the very one that Saved() found it cannot read.
    static bool SavedFoundCurrentFileUnreadable();
    // Reads a file whole, every read checked; false when it cannot be opened or a read fails.
    static bool ReadAll(const QString &path, const QByteArray &key, Contents *contents);

    // Opens the saved file for reading: nothing after a Shift start, nothing when the data
    // folder, the product folder or the file is missing (NothingToRead), CannotOpen when the file
    // is there but cannot be opened with the key. On Opened the connection is returned open.
    // Never creates a folder or a file, and never goes through a linked product folder.
    static std::unique_ptr<Database> OpenForReading(ReadStatus *status = nullptr);

    // The user's application data folder, the product folder inside it and the file.
    static QString ApplicationDataPath();
    static QString FolderPath();
    static QString FilePath();

    // Whether this run is a Shift start (nothing is read while it is): the application object
    // registers its answer; without one, no run is.
    static void SetShiftStartQuery(std::function<bool()> query);
    // Whether the product folder is a symbolic link (refused: never followed), and the alert
    // that says so.
    static bool FolderIsLink();
    static QString LinkedFolderAlert();
};

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// One row of a query's result, read column by column by name (names compare without regard to
// letter case, as SQL's do).
class DatabaseRow
{
public:
    explicit DatabaseRow(sqlite3_stmt *statement) : My_Statement(statement) {}
    QString Text(const char *column) const;         // empty for NULL or a missing column
    QByteArray Utf8(const char *column) const;      // the same text as the engine holds it
    qint64 Integer(const char *column) const;       // 0 for NULL or a missing column
    bool Has(const char *column) const;
    // The same by a column's place, for readers of many rows that look its place up once
    // (Index: -1 for a missing column, which then reads as NULL).
    int Index(const char *column) const;
    QString Text(int index) const;
    QByteArray Utf8(int index) const;
    qint64 Integer(int index) const;

private:
    sqlite3_stmt *My_Statement;
};

// A text value given as UTF-8, bound as text (a QByteArray binds as a blob).
struct DatabaseText {
    QByteArray Utf8;
};
Q_DECLARE_METATYPE(DatabaseText)

// A connection to one encrypted SQLite (SQLCipher) file.
class Database
{
public:
    enum class Mode { ReadOnly, CreateOrOpen };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the file with the key (set through sqlite3_key, never pasted into a statement), pins
    // the cipher settings and reads the file once, so that a file with another key or a damaged
    // file fails here and not at the first real query. ReadOnly never creates anything;
    // CreateOrOpen creates a missing file readable and writable by its owner only (0600).
    bool Open(const QString &path, Mode mode, const QByteArray &key);
    void Close();
    bool IsOpen() const { return My_Connection != nullptr; }
    QString LastError() const { return LastError_String; }
    // The system's error number behind the latest failure that had one since the opening (a full
    // disk: ENOSPC); 0 when none did.
    int LastSystemError() const { return LastSystemError_Integer; }

    // Runs one statement with its values bound as parameters (?1, ?2, ... or plain ?). A QString
    // value binds as text (a null QString as empty text, never as NULL), integers as integers,
    // a QByteArray as a blob, a DatabaseText as text and an invalid QVariant as NULL. Rows a
    // statement yields are skipped. Prepared statements are kept for the life of the connection
    // and reused.
    bool Execute(const QString &sql, const QVariantList &values = {});
    // Runs a query and hands each row to eachRow; false when the query fails.
    bool Select(const QString &sql, const std::function<void(const DatabaseRow &)> &eachRow,
                const QVariantList &values = {});

    // Reads a query's rows a few at a time: each call hands at most max rows to eachRow, the
    // query kept open in between (the first call runs it). Answers the rows handed; fewer than
    // max when the query has ended, -1 when it fails. One such query at a time: another one ends
    // the query held open.
    int SelectSome(const QString &sql, int max, const std::function<void(const DatabaseRow &)> &eachRow);

    bool Begin();
    bool Commit();
    bool Rollback();

    // A setting of the connection ("PRAGMA name = value"); not counted as a statement.
    bool Pragma(const char *setting);
    // Whether the last failure was a query on a table the file does not have (rather than a
    // file that cannot be read).
    bool LastFailureIsMissingTable() const { return MissingTable_Boolean; }
    // The statements Execute and Select ran on this connection since it was opened.
    int StatementCount() const { return Statement_Count; }

    // Test seam: on every connection opened with CreateOrOpen, the statement with this number
    // (1 is the first after the opening; 0: none) is replaced by one the engine refuses.
    static void SetFailingStatement(int number);

    // The settings every connection pins: SQLCipher 3's page size and key derivation.
    static constexpr int CipherPageSize = 1024;
    static constexpr int KdfIterations = 64000;

private:
    sqlite3_stmt *Prepare(const QString &sql, const QVariantList &values);
    bool Run(const QString &sql, const std::function<void(const DatabaseRow &)> *eachRow,
             const QVariantList &values);
    bool PinCipherSettings();
    void NoteError(const QString &what = QString());
    void NoteSystemError();

    sqlite3 *My_Connection = nullptr;
    QHash<QString, sqlite3_stmt *> Statement_Cache;
    QString LastError_String;
    int LastSystemError_Integer = 0;
    QString Stepping_Sql;                        // the query SelectSome holds open
    bool Writable_Boolean = false;
    bool MissingTable_Boolean = false;
    int Statement_Count = 0;
};

#include "platform/Database.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- DatabaseRow ---------------------------------------------------------------------------

int DatabaseRow::Index(const char *column) const
{
    if (!My_Statement || !column)
        return -1;
    const int count = sqlite3_column_count(My_Statement);
    for (int i = 0; i < count; ++i) {
        const char *name = sqlite3_column_name(My_Statement, i);
        if (name && sqlite3_stricmp(name, column) == 0)
            return i;
    }
    return -1;
}

bool DatabaseRow::Has(const char *column) const { return Index(column) >= 0; }

QString DatabaseRow::Text(const char *column) const { return Text(Index(column)); }

QString DatabaseRow::Text(int i) const
{
    if (i < 0 || sqlite3_column_type(My_Statement, i) == SQLITE_NULL)
        return {};
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(My_Statement, i));
    const int bytes = sqlite3_column_bytes(My_Statement, i);
    if (!text)
        return {};
    return QString::fromUtf8(text, bytes);
}

QByteArray DatabaseRow::Utf8(const char *column) const { return Utf8(Index(column)); }

QByteArray DatabaseRow::Utf8(int i) const
{
    if (i < 0 || sqlite3_column_type(My_Statement, i) == SQLITE_NULL)
        return {};
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(My_Statement, i));
    return text ? QByteArray(text, sqlite3_column_bytes(My_Statement, i)) : QByteArray();
}

qint64 DatabaseRow::Integer(const char *column) const { return Integer(Index(column)); }

qint64 DatabaseRow::Integer(int i) const
{
    if (i < 0 || sqlite3_column_type(My_Statement, i) == SQLITE_NULL)
        return 0;
    return sqlite3_column_int64(My_Statement, i);
}

namespace {
int failingStatement = 0;
}

// ---- Database ------------------------------------------------------------------------------

Database::Database() = default;

Database::~Database() { Close(); }

void Database::Close()
{
    for (sqlite3_stmt *statement : std::as_const(Statement_Cache))
        sqlite3_finalize(statement);
    Statement_Cache.clear();
    Stepping_Sql.clear();
    if (My_Connection) {
        sqlite3_close(My_Connection);
        My_Connection = nullptr;
    }
}

void Database::SetFailingStatement(int number) { failingStatement = number; }

bool Database::Pragma(const char *setting)
{
    if (!My_Connection)
        return false;
    const QByteArray sql = QByteArrayLiteral("PRAGMA ") + setting;
    return sqlite3_exec(My_Connection, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::Open(const QString &path, Mode mode, const QByteArray &key)
{
    Close();
    LastError_String.clear();
    LastSystemError_Integer = 0;
    MissingTable_Boolean = false;
    Statement_Count = 0;
    Writable_Boolean = mode == Mode::CreateOrOpen;

    // An empty key would leave the file unencrypted: never.
    if (key.isEmpty()) {
        LastError_String = QStringLiteral("No key");
        return false;
    }

    const QByteArray file = QFile::encodeName(path);
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::CreateOrOpen) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // Create a missing file private before anything is written to it, and keep an
        // existing one private. SQLite gives its journal the file's own permissions.
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        else if (errno != EEXIST)
            LastSystemError_Integer = errno;
        struct stat info {};
        if (::stat(file.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_mode & 0777) != 0600)
            ::chmod(file.constData(), 0600);
    }

    if (sqlite3_open_v2(file.constData(), &My_Connection, flags, nullptr) != SQLITE_OK) {
        NoteError(QStringLiteral("Open"));
        Close();
        return false;
    }
    if (sqlite3_key(My_Connection, key.constData(), int(key.size())) != SQLITE_OK) {
        NoteError(QStringLiteral("Key"));
        Close();
        return false;
    }
    if (!PinCipherSettings()) {
        Close();
        return false;
    }
    // The first read decrypts the first page: another key or a damaged file fails here.
    char *message = nullptr;
    if (sqlite3_exec(My_Connection, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                     &message) != SQLITE_OK) {
        LastError_String = QStringLiteral("Probe: ") + QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        NoteSystemError();
        Close();
        return false;
    }
    return true;
}

bool Database::PinCipherSettings()
{
    const auto exec = [this](const char *sql) {
        char *message = nullptr;
        if (sqlite3_exec(My_Connection, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        LastError_String = QString::fromUtf8(sql) + QStringLiteral(": ") +
                           QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        return false;
    };

    // SQLCipher 3's settings, so that the file is the same under SQLCipher 3 and under
    // SQLCipher 4 with its compatibility setting 3. Version 3 always uses HMAC-SHA1 and
    // PBKDF2-HMAC-SHA1 and knows no setting for them; version 4 is told.
    QString version;
    sqlite3_exec(
        My_Connection, "PRAGMA cipher_version",
        [](void *out, int columns, char **values, char **) {
            if (columns > 0 && values[0])
                *static_cast<QString *>(out) = QString::fromUtf8(values[0]);
            return 0;
        },
        &version, nullptr);
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt();

    if (!exec("PRAGMA cipher_page_size = 1024") || !exec("PRAGMA kdf_iter = 64000"))
        return false;
    if (major >= 4 && (!exec("PRAGMA cipher_hmac_algorithm = HMAC_SHA1") ||
                       !exec("PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1")))
        return false;
    return true;
}

sqlite3_stmt *Database::Prepare(const QString &sql, const QVariantList &values)
{
    if (!My_Connection) {
        LastError_String = QStringLiteral("Not open");
        return nullptr;
    }
    sqlite3_stmt *statement = Statement_Cache.value(sql, nullptr);
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(My_Connection, text.constData(), int(text.size()), &statement,
                               nullptr) != SQLITE_OK ||
            !statement) {
            MissingTable_Boolean = sqlite3_errcode(My_Connection) == SQLITE_ERROR &&
                                   QString::fromUtf8(sqlite3_errmsg(My_Connection))
                                       .startsWith(QLatin1String("no such table"));
            NoteError(sql);
            if (statement)
                sqlite3_finalize(statement);
            if (LastError_String.isEmpty())
                LastError_String = sql + QStringLiteral(": empty statement");
            return nullptr;
        }
        Statement_Cache.insert(sql, statement);
    }

    if (sqlite3_bind_parameter_count(statement) != values.size()) {
        LastError_String = sql + QStringLiteral(": %1 values for %2 parameters")
                                     .arg(values.size())
                                     .arg(sqlite3_bind_parameter_count(statement));
        return nullptr;
    }

    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        const int index = i + 1;
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            // Never a null pointer: that would bind NULL instead of the (empty) text.
            rc = sqlite3_bind_text(statement, index, text.isNull() ? "" : text.constData(),
                                   int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(statement, index, bytes.isNull() ? "" : bytes.constData(),
                                   int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            if (!value.isValid()) {
                rc = sqlite3_bind_null(statement, index);
            } else if (value.metaType() == QMetaType::fromType<DatabaseText>()) {
                const QByteArray &text = static_cast<const DatabaseText *>(value.constData())->Utf8;
                rc = sqlite3_bind_text(statement, index, text.isNull() ? "" : text.constData(),
                                       int(text.size()), SQLITE_TRANSIENT);
            } else {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(statement, index, text.isNull() ? "" : text.constData(),
                                       int(text.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        if (rc != SQLITE_OK) {
            NoteError(sql);
            sqlite3_clear_bindings(statement);
            return nullptr;
        }
    }
    return statement;
}

bool Database::Run(const QString &sql, const std::function<void(const DatabaseRow &)> *eachRow,
                   const QVariantList &values)
{
    MissingTable_Boolean = false;
    ++Statement_Count;
    if (Writable_Boolean && Statement_Count == failingStatement)
        return Run(QStringLiteral("Insert Into Missing_Table Values (1)"), nullptr, {});
    sqlite3_stmt *statement = Prepare(sql, values);
    if (!statement)
        return false;

    // The statement goes back to the cache reset, whatever happens while its rows are read.
    struct Reset {
        sqlite3_stmt *Statement;
        ~Reset()
        {
            sqlite3_reset(Statement);
            sqlite3_clear_bindings(Statement);
        }
    } reset{statement};

    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (eachRow && *eachRow)
            (*eachRow)(DatabaseRow(statement));
    }
    if (rc != SQLITE_DONE) {
        NoteError(sql);
        return false;
    }
    return true;
}

bool Database::Execute(const QString &sql, const QVariantList &values)
{
    return Run(sql, nullptr, values);
}

bool Database::Select(const QString &sql, const std::function<void(const DatabaseRow &)> &eachRow,
                      const QVariantList &values)
{
    return Run(sql, &eachRow, values);
}

int Database::SelectSome(const QString &sql, int max,
                         const std::function<void(const DatabaseRow &)> &eachRow)
{
    if (Stepping_Sql != sql) {
        // Another query ends the one held open.
        if (sqlite3_stmt *held = Statement_Cache.value(Stepping_Sql, nullptr))
            sqlite3_reset(held);
        Stepping_Sql.clear();
        MissingTable_Boolean = false;
        ++Statement_Count;
        if (!Prepare(sql, {}))
            return -1;
        Stepping_Sql = sql;
    }
    sqlite3_stmt *statement = Statement_Cache.value(sql, nullptr);
    int count = 0;
    int rc = SQLITE_ROW;
    while (count < max && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        eachRow(DatabaseRow(statement));
        ++count;
    }
    if (count == max)
        return count;
    Stepping_Sql.clear();
    const bool done = rc == SQLITE_DONE;
    if (!done)
        NoteError(sql);
    sqlite3_reset(statement);
    return done ? count : -1;
}

bool Database::Begin() { return Execute(QStringLiteral("Begin")); }

bool Database::Commit() { return Execute(QStringLiteral("Commit")); }

bool Database::Rollback()
{
    if (!My_Connection)
        return false;
    if (sqlite3_get_autocommit(My_Connection))
        return true;                // no transaction open (or the engine already ended it)
    return Execute(QStringLiteral("Rollback"));
}

void Database::NoteError(const QString &what)
{
    const QString message =
        My_Connection ? QString::fromUtf8(sqlite3_errmsg(My_Connection)) : QStringLiteral("out of memory");
    LastError_String = what.isEmpty() ? message : what.left(200) + QStringLiteral(": ") + message;
    NoteSystemError();
}

// The system's error number is kept only behind a failed read or write (a full disk, say):
// after other failures it may be left over from a harmless step.
void Database::NoteSystemError()
{
    if (!My_Connection)
        return;
    const int code = sqlite3_errcode(My_Connection) & 0xff;
    if ((code == SQLITE_FULL || code == SQLITE_IOERR) && sqlite3_system_errno(My_Connection) != 0)
        LastSystemError_Integer = sqlite3_system_errno(My_Connection);
}

#include "platform/Database.h"

#include <sqlcipher/sqlite3.h>

QString DatabaseRow::Text(const char *) const { return {}; }
qint64 DatabaseRow::Integer(const char *) const { return 0; }
bool DatabaseRow::Has(const char *) const { return false; }
int DatabaseRow::Index(const char *) const { return -1; }

Database::Database() = default;
Database::~Database() { Close(); }
bool Database::Open(const QString &, Mode, const QByteArray &) { return false; }
void Database::Close() {}
bool Database::Execute(const QString &, const QVariantList &) { return false; }
bool Database::Select(const QString &, const std::function<void(const DatabaseRow &)> &, const QVariantList &) { return false; }
bool Database::Begin() { return false; }
bool Database::Commit() { return false; }
bool Database::Rollback() { return false; }
sqlite3_stmt *Database::Prepare(const QString &, const QVariantList &) { return nullptr; }
void Database::NoteError() {}

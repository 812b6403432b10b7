#include "app/Configuration_Database.h"

#include "app/Brastonwick_Application.h"
#include "platform/Database.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The built-in key, stored as the hexadecimal digits of its Base64 text.
constexpr char StoredKey[] = "544646725a55706c54464531554842534e3230336555733153556c444e6e5249";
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

QString Configuration_Database::FolderPath() { return Brastonwick_Application::DataFolderPath(); }

QString Configuration_Database::FilePath() { return Brastonwick_Application::DatabasePath(); }

std::unique_ptr<Database> Configuration_Database::OpenForReading(ReadStatus *status)
{
    const auto result = [status](ReadStatus value) {
        if (status)
            *status = value;
    };
    result(ReadStatus::NothingToRead);

    if (App() && App()->Shift_Boolean)
        return nullptr;

    const QString applicationData = ApplicationDataPath();
    if (applicationData.isEmpty() || !QFileInfo(applicationData).isDir())
        return nullptr;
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

#include "app/Configuration_Database.h"

#include "platform/Database.h"

QByteArray Configuration_Database::Key() { return {}; }

std::unique_ptr<Database> Configuration_Database::OpenForReading(ReadStatus *status)
{
    if (status)
        *status = ReadStatus::NothingToRead;
    return nullptr;
}

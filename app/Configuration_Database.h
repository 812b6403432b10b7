#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class Database;

// The configuration database's key and the reading conventions that every reader follows.
class Configuration_Database
{
public:
    enum class ReadStatus { Opened, NothingToRead, CannotOpen };

    // The key: the environment variable BRASTONWICK_DB_KEY when it is set and not empty,
    // otherwise the built-in key.
    static QByteArray Key();
    static QByteArray BuiltInKey();

    // Opens the saved file for reading: nothing after a Shift start, nothing when the data
    // folder, the product folder or the file is missing (NothingToRead), CannotOpen when the file
    // is there but cannot be opened with the key. On Opened the connection is returned open.
    // Never creates a folder or a file.
    static std::unique_ptr<Database> OpenForReading(ReadStatus *status = nullptr);

    // The user's application data folder, the product folder inside it and the file.
    static QString ApplicationDataPath();
    static QString FolderPath();
    static QString FilePath();
};

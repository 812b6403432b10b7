#include "TestMain.h"
#include "support/StoreFiles.h"

#include "app/Configuration_Database.h"
#include "platform/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

// The encrypted database layer, the configuration database's key and the conventions every
// reader of the saved configuration follows.
class TestDatabase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Folder;

    QString PathFor(const QString &name) const { return Folder.path() + QLatin1Char('/') + name; }

    // A small keyed file with one table.
    static bool MakeFile(const QString &path, const QByteArray &key)
    {
        QFile::remove(path);
        Database db;
        return db.Open(path, Database::Mode::CreateOrOpen, key) &&
               db.Execute(QStringLiteral("Create Table T (Name Text, Number Integer)")) &&
               db.Execute(QStringLiteral("Insert Into T (Name, Number) Values (?, ?)"),
                          {QStringLiteral("one"), 1});
    }

    static QString SpecialText()
    {
        return QStringLiteral("it's \"quoted\"") + QChar(30) + QStringLiteral("x") + QChar(31) +
               QStringLiteral("\nline\r\nend ÄÖü 東京 😀 ') ; Drop Table T; --");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        qputenv("BRASTONWICK_DB_KEY", "");
    }

    void cleanup()
    {
        qputenv("BRASTONWICK_DB_KEY", "");
        App()->Shift_Boolean = false;
    }

    void builtInKeyAndSetting()
    {
        const QByteArray builtIn = Configuration_Database::BuiltInKey();
        // 64 hex digits -> 32 bytes of Base64 text -> a 24-byte key of plain text.
        QCOMPARE(builtIn.size(), 24);
        for (char c : builtIn)
            QVERIFY2(QChar::fromLatin1(c).isLetterOrNumber(), builtIn.constData());
        QCOMPARE(Configuration_Database::Key(), builtIn);

        qputenv("BRASTONWICK_DB_KEY", "my own key");
        QCOMPARE(Configuration_Database::Key(), QByteArray("my own key"));
        qunsetenv("BRASTONWICK_DB_KEY");
        QCOMPARE(Configuration_Database::Key(), builtIn);
    }

    void valuesComeBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("quotes, separators, line endings, non-ASCII") << SpecialText();
        QTest::newRow("a NUL inside") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        QTest::newRow("100 KB") << SpecialText().repeated(100 * 1024 / SpecialText().size() + 1);
    }

    void valuesComeBackExactly()
    {
        QFETCH(QString, text);
        const QString path = PathFor(QStringLiteral("values.db"));
        QFile::remove(path);
        {
            Database db;
            QVERIFY2(db.Open(path, Database::Mode::CreateOrOpen, "k"), qPrintable(db.LastError()));
            QVERIFY(db.Execute(QStringLiteral("Create Table T (Name Text, Number Integer)")));
            QVERIFY(db.Begin());
            QVERIFY(db.Execute(QStringLiteral("Insert Into T (Name, Number) Values (?, ?)"),
                               {text, qint64(-1) << 40}));
            QVERIFY(db.Execute(QStringLiteral("Insert Into T (Name, Number) Values (?1, ?2)"),
                               {QVariant(), 7}));
            QVERIFY(db.Commit());
        }
        Database db;
        QVERIFY(db.Open(path, Database::Mode::ReadOnly, "k"));
        QStringList names;
        QList<qint64> numbers;
        QList<bool> nulls;
        QVERIFY(db.Select(QStringLiteral("Select * From T Order By rowid"), [&](const DatabaseRow &r) {
            names << r.Text("Name");
            numbers << r.Integer("number");          // names compare as SQL's do
            nulls << r.Has("Missing");
        }));
        QCOMPARE(names.size(), 2);
        QCOMPARE(names[0], text);
        QCOMPARE(names[0].isNull(), false);          // empty text, never NULL
        QCOMPARE(numbers[0], qint64(-1) << 40);
        QCOMPARE(names[1], QString());               // NULL reads as empty text
        QCOMPARE(numbers[1], qint64(7));
        QCOMPARE(nulls, (QList<bool>{false, false}));

        // An empty text is stored as text, not as NULL.
        int emptyTexts = -1;
        QVERIFY(db.Select(QStringLiteral("Select count(*) As N From T Where Name = ''"),
                          [&](const DatabaseRow &r) { emptyTexts = int(r.Integer("N")); }));
        QCOMPARE(emptyTexts, text.isEmpty() ? 1 : 0);
    }

    void failuresAreReported()
    {
        const QString path = PathFor(QStringLiteral("failures.db"));
        QVERIFY(MakeFile(path, "k"));
        Database db;
        QVERIFY(db.Open(path, Database::Mode::CreateOrOpen, "k"));
        QVERIFY(!db.Execute(QStringLiteral("Insert Into Missing (A) Values (?)"), {1}));
        QVERIFY(db.LastError().contains(QStringLiteral("no such table")));
        // Values and parameters must match.
        QVERIFY(!db.Execute(QStringLiteral("Insert Into T (Name, Number) Values (?, ?)"), {1}));
        bool called = false;
        QVERIFY(!db.Select(QStringLiteral("Select * From Missing"), [&](const DatabaseRow &) { called = true; }));
        QVERIFY(!called);

        // A rolled-back transaction leaves nothing behind, and the connection goes on working.
        QVERIFY(db.Begin());
        QVERIFY(db.Execute(QStringLiteral("Drop Table T")));
        QVERIFY(db.Rollback());
        int rows = 0;
        QVERIFY(db.Select(QStringLiteral("Select * From T"), [&](const DatabaseRow &) { ++rows; }));
        QCOMPARE(rows, 1);
        QVERIFY(db.Rollback());                      // none open: nothing to do
    }

    void readOnlyNeverCreates()
    {
        const QString path = PathFor(QStringLiteral("missing.db"));
        Database db;
        QVERIFY(!db.Open(path, Database::Mode::ReadOnly, "k"));
        QVERIFY(!QFile::exists(path));

        const QString existing = PathFor(QStringLiteral("readonly.db"));
        QVERIFY(MakeFile(existing, "k"));
        QVERIFY(db.Open(existing, Database::Mode::ReadOnly, "k"));
        QVERIFY(!db.Execute(QStringLiteral("Insert Into T (Name, Number) Values ('x', 2)")));
    }

    void newFileIsPrivate()
    {
        const QString path = PathFor(QStringLiteral("private.db"));
        QFile::remove(path);
        struct stat info {};
        {
            // Private from its creation, before anything is written to it, even where the
            // process's file mode mask would let everyone read a new file.
            const mode_t mask = ::umask(0);
            Database db;
            const bool opened = db.Open(path, Database::Mode::CreateOrOpen, "k");
            ::umask(mask);
            QVERIFY(opened);
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0600));
            QCOMPARE(qint64(info.st_size), qint64(0));
            QVERIFY(db.Execute(QStringLiteral("Create Table T (A Text)")));
        }
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));

        // An existing file the writer opens is made private as well.
        ::chmod(QFile::encodeName(path).constData(), 0644);
        Database db;
        QVERIFY(db.Open(path, Database::Mode::CreateOrOpen, "k"));
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    void anEmptyKeyIsRefused()
    {
        const QString path = PathFor(QStringLiteral("nokey.db"));
        QFile::remove(path);
        Database db;
        QVERIFY(!db.Open(path, Database::Mode::CreateOrOpen, QByteArray()));
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("another key") << "key";
        QTest::newRow("damaged first page") << "first page";
        QTest::newRow("not a database") << "text";
        QTest::newRow("a plain SQLite file") << "plain";
    }

    void cannotOpen()
    {
        QFETCH(QString, damage);
        const QString path = PathFor(QStringLiteral("damaged.db"));
        QVERIFY(MakeFile(path, "right key"));
        QByteArray key = "right key";
        if (damage == QLatin1String("key")) {
            key = "wrong key";
        } else if (damage == QLatin1String("first page")) {
            QByteArray bytes = StoreFiles::ReadAll(path);
            for (int i = 100; i < 300; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
            StoreFiles::WriteAll(path, bytes);
        } else if (damage == QLatin1String("text")) {
            StoreFiles::WriteAll(path, QByteArray("just some text, not a database\n").repeated(100));
        } else {
            QFile::remove(path);
            QByteArray output;
            QVERIFY(StoreFiles::Sqlcipher(path, "Create Table T (A Text);\nInsert Into T Values ('plain');\n", &output));
        }
        const QByteArray before = StoreFiles::ReadAll(path);
        for (Database::Mode mode : {Database::Mode::ReadOnly, Database::Mode::CreateOrOpen}) {
            Database db;
            QVERIFY(!db.Open(path, mode, key));
            QVERIFY(!db.IsOpen());
        }
        QCOMPARE(StoreFiles::ReadAll(path), before);
    }

    // The file is SQLCipher 3's format: the command-line tool opens it with nothing but the
    // key, and cannot read it without.
    void commandLineToolReadsTheFile()
    {
        QVERIFY2(QFile::exists(QStringLiteral("/usr/bin/sqlcipher")), "make deps installs sqlcipher");
        const QString path = PathFor(QStringLiteral("cli.db"));
        const QByteArray key = Configuration_Database::Key();
        QFile::remove(path);
        {
            Database db;
            QVERIFY(db.Open(path, Database::Mode::CreateOrOpen, key));
            QVERIFY(db.Execute(QStringLiteral("Create Table T (Name Text)")));
            QVERIFY(db.Execute(QStringLiteral("Insert Into T (Name) Values (?)"), {QStringLiteral("Zürich it's")}));
        }
        QByteArray output;
        QVERIFY2(StoreFiles::Sqlcipher(path, "PRAGMA key = '" + key + "';\nPRAGMA cipher_page_size;\nPRAGMA kdf_iter;\n"
                           "Select Name From T;\n", &output), output.constData());
        QCOMPARE(QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("1024"), QStringLiteral("64000"), QStringLiteral("Zürich it's")}));

        QVERIFY(!StoreFiles::Sqlcipher(path, "Select Name From T;\n", &output));
        QVERIFY(output.contains("not a database"));
        QVERIFY(!StoreFiles::Sqlcipher(path, "PRAGMA key = 'wrong';\nSelect Name From T;\n", &output));
        // And the key is nowhere in the file in the clear.
        QVERIFY(!StoreFiles::ReadAll(path).contains(key));
        QVERIFY(!StoreFiles::ReadAll(path).contains("Create Table"));
    }

    void readingConventions_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("expected");
        using S = Configuration_Database::ReadStatus;
        QTest::newRow("saved file") << "file" << int(S::Opened);
        QTest::newRow("Shift start") << "shift" << int(S::NothingToRead);
        QTest::newRow("no application data folder") << "no data folder" << int(S::NothingToRead);
        QTest::newRow("no product folder") << "no folder" << int(S::NothingToRead);
        QTest::newRow("no file") << "no file" << int(S::NothingToRead);
        QTest::newRow("another key") << "key" << int(S::CannotOpen);
        QTest::newRow("damaged file") << "damaged" << int(S::CannotOpen);
        QTest::newRow("a folder in place of the file") << "folder" << int(S::CannotOpen);
    }

    void readingConventions()
    {
        QFETCH(QString, state);
        QFETCH(int, expected);

        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QString applicationData = Configuration_Database::ApplicationDataPath();
        const QString folder = Configuration_Database::FolderPath();
        const QString file = Configuration_Database::FilePath();
        QCOMPARE(folder, applicationData + QStringLiteral("/Brastonwick"));
        QCOMPARE(file, folder + QStringLiteral("/Brastonwick.db"));

        QDir(folder).removeRecursively();
        if (state != QLatin1String("no folder")) {
            QVERIFY(QDir().mkpath(folder));
            if (state == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(file));
            else if (state != QLatin1String("no file"))
                QVERIFY(MakeFile(file, Configuration_Database::Key()));
        }
        if (state == QLatin1String("shift"))
            App()->Shift_Boolean = true;
        if (state == QLatin1String("key"))
            qputenv("BRASTONWICK_DB_KEY", "another key");
        if (state == QLatin1String("damaged")) {
            QByteArray bytes = StoreFiles::ReadAll(file);
            bytes.replace(0, 64, QByteArray(64, 'x'));
            StoreFiles::WriteAll(file, bytes);
        }
        if (state == QLatin1String("no data folder"))
            qputenv("XDG_DATA_HOME", QFile::encodeName(PathFor(QStringLiteral("nowhere"))));

        const QByteArray before = StoreFiles::ReadAll(file);
        Configuration_Database::ReadStatus status = Configuration_Database::ReadStatus::Opened;
        std::unique_ptr<Database> db = Configuration_Database::OpenForReading(&status);
        qputenv("XDG_DATA_HOME", dataHome);

        QCOMPARE(int(status), expected);
        QCOMPARE(bool(db), expected == int(Configuration_Database::ReadStatus::Opened));
        if (db) {
            QStringList names;
            QVERIFY(db->Select(QStringLiteral("Select * From T"),
                               [&](const DatabaseRow &r) { names << r.Text("Name"); }));
            QCOMPARE(names, QStringList{QStringLiteral("one")});
        }
        // A reader never creates or changes anything.
        QCOMPARE(QFileInfo::exists(folder), state != QLatin1String("no folder"));
        QCOMPARE(QFileInfo::exists(file), state != QLatin1String("no folder") && state != QLatin1String("no file"));
        QCOMPARE(StoreFiles::ReadAll(file), before);
        QVERIFY(!QFileInfo::exists(PathFor(QStringLiteral("nowhere"))));
        QDir(folder).removeRecursively();
    }
};

BRASTONWICK_TEST_MAIN(TestDatabase)
#include "test_database.moc"

#include "TestMain.h"

#include "dialogs/Clone_Window.h"
#include "dialogs/HostPath.h"
#include "dialogs/Path_Window.h"
#include "dialogs/Register_Window.h"
#include "dialogs/Share_Window.h"
#include "dialogs/VPFile_Window.h"
#include "dialogs/VPScript_Window.h"
#include "dialogs/Variable_Window.h"
#include "platform/CommandLine.h"

namespace {

const QChar RS(30);
const QChar US(31);

// The words a command line made of the parameter text splits into, as the builder puts it on a
// line: every unit separator one blank.
QStringList Words(const QString &parameters)
{
    QString line = parameters;
    line.replace(US, u' ');
    const std::optional<QStringList> words = CommandLine::Split(line);
    return words ? *words : QStringList{QStringLiteral("<unbalanced>")};
}

// The words of a line whose first fragment is a folder that a file name follows, the whole
// destination quoted (clone and capture destinations).
QStringList WordsAfterFolder(const QString &parameters, const QString &fileName)
{
    const qsizetype cut = parameters.indexOf(US);
    const QString folder = cut < 0 ? parameters : parameters.left(cut);
    const QString rest = cut < 0 ? QString() : parameters.mid(cut);
    return Words(CommandLine::Quote(folder + fileName, false) + rest);
}

} // namespace

// The answers of the shared folder, register, clone, variable, VProbe and capture sheets as pure
// functions of their values, and the one reading of native paths behind the folder and file
// sheets. Hostile values must come back through the command line's splitter as the words meant.
class TestMoreSheetsRules : public QObject
{
    Q_OBJECT

private slots:
    void nativePath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("native");
        QTest::newRow("absolute") << "/a/b" << "/a/b";
        QTest::newRow("trailing separator") << "/a/b/" << "/a/b";
        QTest::newRow("dots and doubled separators") << "/a//b/./c/../d" << "/a/b/d";
        QTest::newRow("link and dot-dot, read as written") << "/a/link/../b" << "/a/b";
        QTest::newRow("home") << "~" << "/h";
        QTest::newRow("under home") << "~/x y" << "/h/x y";
        QTest::newRow("home with trailing separator") << "~/" << "/h";
        QTest::newRow("another user's home is a name") << "~user/x" << "/c/~user/x";
        QTest::newRow("tilde inside") << "a~/b" << "/c/a~/b";
        QTest::newRow("relative") << "rel/x" << "/c/rel/x";
        QTest::newRow("dot") << "." << "/c";
        QTest::newRow("parent of current") << ".." << "/";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("doubled root") << "//" << "/";
        QTest::newRow("above root") << "/../x" << "/x";
        QTest::newRow("far above root") << "/../../" << "/";
        QTest::newRow("dot-dot name kept") << "/..x" << "/..x";
        QTest::newRow("blanks kept inside") << "/a b/ c" << "/a b/ c";
        QTest::newRow("empty") << "" << "";
    }

    void nativePath()
    {
        QFETCH(QString, text);
        QFETCH(QString, native);
        QCOMPARE(HostPath::Resolve(text, QStringLiteral("/h"), QStringLiteral("/c")), native);
    }

    void nativePathOfThisRun()
    {
        QCOMPARE(HostPath::Resolve(QStringLiteral("~")), QDir::homePath());
        QCOMPARE(HostPath::Resolve(QStringLiteral("x")), QDir::currentPath() + QStringLiteral("/x"));
    }

    void withSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder") << "/a/b" << "/a/b/";
        QTest::newRow("root stays single") << "/" << "/";
        QTest::newRow("with blank") << "/a b" << "/a b/";
    }

    void withSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QCOMPARE(HostPath::WithSeparator(folder), text);
    }

    void share_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("words");
        const int remove = int(Share_Window::Variant::Remove);
        const int add = int(Share_Window::Variant::Add);
        const int set = int(Share_Window::Variant::SetState);
        QTest::newRow("remove") << remove << "docs" << "/ignored" << true << "docs" << QStringList{"docs"};
        QTest::newRow("remove, blank") << remove << "team docs" << "" << false << "\"team docs\""
                                       << QStringList{"team docs"};
        QTest::newRow("add") << add << "docs" << "/Users/Shared" << false
                             << QStringLiteral("docs") + US + "/Users/Shared/" << QStringList{"docs", "/Users/Shared/"};
        QTest::newRow("add, folder with blank") << add << "docs" << "/h/Shared Docs" << true
                                                << QStringLiteral("docs") + US + "\"/h/Shared Docs/\""
                                                << QStringList{"docs", "/h/Shared Docs/"};
        QTest::newRow("set, read only") << set << "docs" << "/Users/Shared" << false
                                        << QStringLiteral("docs") + US + "/Users/Shared/" + US + "readonly"
                                        << QStringList{"docs", "/Users/Shared/", "readonly"};
        QTest::newRow("set, writable, root") << set << "docs" << "/" << true
                                             << QStringLiteral("docs") + US + "/" + US + "writable"
                                             << QStringList{"docs", "/", "writable"};
        QTest::newRow("set, hostile") << set << "$(id)" << "/h/we\"ird `x` $HOME\\" << true
                                      << QStringLiteral("\"\\$(id)\"") + US + "\"/h/we\\\"ird \\`x\\` \\$HOME\\\\/\"" + US +
                                             "writable"
                                      << QStringList{"$(id)", "/h/we\"ird `x` $HOME\\/", "writable"};
        QTest::newRow("quote without blank") << remove << "a\"b" << "" << true << "\"a\\\"b\"" << QStringList{"a\"b"};
        QTest::newRow("trailing backslash") << remove << "back\\" << "" << true << "\"back\\\\\""
                                            << QStringList{"back\\"};
        QTest::newRow("operators") << add << "a;b|c&d>e" << "/h/x;y" << true
                                   << QStringLiteral("\"a;b|c&d>e\"") + US + "\"/h/x;y/\""
                                   << QStringList{"a;b|c&d>e", "/h/x;y/"};
    }

    void share()
    {
        QFETCH(int, variant);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        QFETCH(QString, parameters);
        QFETCH(QStringList, words);
        const QString text = Share_Window::ParameterText(Share_Window::Variant(variant), name, folder, writable);
        QCOMPARE(text, parameters);
        QCOMPARE(Words(text), words);
    }

    void registerFile_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filePart");
        QTest::addColumn<QStringList>("words");
        // What the remote host sheet leaves for an ESXi host with a port, a login and a password.
        const QString remote = QStringLiteral("-T esx") + US + "-h 192.168.1.20" + US + "-P 443" + US + "-u root" + US +
                               "-p \"se cr\\\"et\"";
        const QStringList remoteWords{"-T", "esx", "-h", "192.168.1.20", "-P", "443", "-u", "root", "-p", "se cr\"et"};
        QTest::newRow("local") << "" << "/vm/a.vmx" << "/vm/a.vmx" << QStringList{"register", "/vm/a.vmx"};
        QTest::newRow("local with blank") << "" << "/My VMs/a.vmx" << "\"/My VMs/a.vmx\""
                                          << QStringList{"register", "/My VMs/a.vmx"};
        QTest::newRow("remote datastore path") << remote << "[storage1] vm/vm.vmx" << "\"[storage1] vm/vm.vmx\""
                                               << remoteWords + QStringList{"register", "[storage1] vm/vm.vmx"};
        QTest::newRow("remote, hostile") << remote << "$(reboot)`id`\\" << "\"\\$(reboot)\\`id\\`\\\\\""
                                         << remoteWords + QStringList{"register", "$(reboot)`id`\\"};
        QTest::newRow("quote, no blank") << "" << "a\"b.vmx" << "\"a\\\"b.vmx\"" << QStringList{"register", "a\"b.vmx"};
        QTest::newRow("quote and blank") << "" << "a \"b\".vmx" << "\"a \\\"b\\\".vmx\""
                                         << QStringList{"register", "a \"b\".vmx"};
    }

    void registerFile()
    {
        QFETCH(QString, host);
        QFETCH(QString, file);
        QFETCH(QString, filePart);
        QFETCH(QStringList, words);
        const QString text = Register_Window::ParameterText(host, file);
        QCOMPARE(text, host + RS + filePart);
        QCOMPARE(text.count(RS), 1);
        // The builder's line: the host options (none for the local host), "register", the file.
        const qsizetype cut = text.indexOf(RS);
        const QString options = text.left(cut);
        QCOMPARE(Words((options.isEmpty() ? QString() : options + u' ') + QStringLiteral("register ") + text.mid(cut + 1)),
                 words);
    }

    void clone_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("full, no snapshot") << "/h/VMs" << false << "" << QStringLiteral("/h/VMs/") + US + "full"
                                           << QStringList{"/h/VMs/Clone a.vmx", "full"};
        QTest::newRow("linked, snapshot")
            << "/h/VMs" << true << "base" << QStringLiteral("/h/VMs/") + US + "linked" + US + "-snapshot=base"
            << QStringList{"/h/VMs/Clone a.vmx", "linked", "-snapshot=base"};
        QTest::newRow("snapshot with blank") << "/h/VMs" << true << "snap 1"
                                             << QStringLiteral("/h/VMs/") + US + "linked" + US + "\"-snapshot=snap 1\""
                                             << QStringList{"/h/VMs/Clone a.vmx", "linked", "-snapshot=snap 1"};
        QTest::newRow("full from a snapshot") << "/h/VMs" << false << "s"
                                              << QStringLiteral("/h/VMs/") + US + "full" + US + "-snapshot=s"
                                              << QStringList{"/h/VMs/Clone a.vmx", "full", "-snapshot=s"};
        QTest::newRow("folder with blank stays bare") << "/h/My VMs" << false << ""
                                                      << QStringLiteral("/h/My VMs/") + US + "full"
                                                      << QStringList{"/h/My VMs/Clone a.vmx", "full"};
        QTest::newRow("root") << "/" << false << "" << QStringLiteral("/") + US + "full"
                              << QStringList{"/Clone a.vmx", "full"};
        QTest::newRow("hostile snapshot")
            << "/h" << false << "$(rm -rf ~) \"x\" \\"
            << QStringLiteral("/h/") + US + "full" + US + "\"-snapshot=\\$(rm -rf ~) \\\"x\\\" \\\\\""
            << QStringList{"/h/Clone a.vmx", "full", "-snapshot=$(rm -rf ~) \"x\" \\"};
    }

    void clone()
    {
        QFETCH(QString, folder);
        QFETCH(bool, linked);
        QFETCH(QString, snapshot);
        QFETCH(QString, parameters);
        QFETCH(QStringList, words);
        const QString text = Clone_Window::ParameterText(folder, linked, snapshot);
        QCOMPARE(text, parameters);
        QCOMPARE(WordsAfterFolder(text, QStringLiteral("Clone a.vmx")), words);
    }

    void variable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("read guest var") << 0 << "answer" << false << "ignored" << QStringLiteral("guestvar") + US + "answer"
                                        << QStringList{"guestvar", "answer"};
        QTest::newRow("write runtime config") << 1 << "isolation.tools" << true << "TRUE"
                                              << QStringLiteral("runtimeconfig") + US + "isolation.tools" + US + "TRUE"
                                              << QStringList{"runtimeconfig", "isolation.tools", "TRUE"};
        QTest::newRow("write guest env, blanks") << 2 << "MY VAR" << true << "a b"
                                                 << QStringLiteral("guestenv") + US + "\"MY VAR\"" + US + "\"a b\""
                                                 << QStringList{"guestenv", "MY VAR", "a b"};
        QTest::newRow("hostile value") << 2 << "PATH" << true << "$(id);`id`|\"x\"\\"
                                       << QStringLiteral("guestenv") + US + "PATH" + US + "\"\\$(id);\\`id\\`|\\\"x\\\"\\\\\""
                                       << QStringList{"guestenv", "PATH", "$(id);`id`|\"x\"\\"};
        QTest::newRow("quote in name, no blank") << 0 << "a\"b" << false << "" << QStringLiteral("guestvar") + US + "\"a\\\"b\""
                                                 << QStringList{"guestvar", "a\"b"};
    }

    void variable()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, withValue);
        QFETCH(QString, value);
        QFETCH(QString, parameters);
        QFETCH(QStringList, words);
        const QString text = Variable_Window::ParameterText(type, name, withValue, value);
        QCOMPARE(text, parameters);
        QCOMPARE(Words(text), words);
    }

    void vpScript_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("script");
        QTest::newRow("one word") << "VMMLoad" << "VMMLoad";
        QTest::newRow("blanks around") << "  \n\t VMMLoad { }\n\n " << "VMMLoad { }";
        QTest::newRow("lines kept") << "VMMLoad {\n  printf(\"a $x\\n\");\n}\n" << "VMMLoad {\n  printf(\"a $x\\n\");\n}";
        QTest::newRow("carriage returns") << "a\r\nb\rc" << "a\nb\nc";
        QTest::newRow("tab inside kept") << "a\tb" << "a\tb";
        QTest::newRow("separators dropped") << QStringLiteral("a") + US + "b" + RS + "c" + QChar(0) + "d" + QChar(0x7f)
                                            << "abcd";
        QTest::newRow("only blanks") << " \n\t " << "";
    }

    void vpScript()
    {
        QFETCH(QString, typed);
        QFETCH(QString, script);
        QCOMPARE(VPScript_Window::ScriptText(typed), script);
        if (!script.isEmpty()) {
            // One argument, line breaks and all, whatever the script holds.
            const QString text = VPScript_Window::ParameterText(script);
            QVERIFY(!text.contains(US));
            QCOMPARE(Words(QStringLiteral("vprobeLoad ") + text), (QStringList{"vprobeLoad", script}));
        }
    }

    void vpScriptHostile()
    {
        const QString script = QStringLiteral("VMMLoad {\n  printf(\"$(reboot) `id` %d\\n\", x);\n}\n"
                                              "touch /tmp/pwned; echo 'x' \\");
        const QString text = VPScript_Window::ParameterText(script);
        QCOMPARE(Words(text), QStringList{script});
    }

    void pathAndFile_data()
    {
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("capture folder") << false << "/h/Pictures" << "/h/Pictures/" << QStringList{"/h/Pictures/vm.png"};
        QTest::newRow("capture folder with blank, bare") << false << "/h/My Pictures" << "/h/My Pictures/"
                                                         << QStringList{"/h/My Pictures/vm.png"};
        QTest::newRow("capture root") << false << "/" << "/" << QStringList{"/vm.png"};
        QTest::newRow("vprobe file") << true << "/h/a.vp" << "/h/a.vp" << QStringList{"/h/a.vp"};
        QTest::newRow("vprobe file with blank") << true << "/h/my probes/a.vp" << "\"/h/my probes/a.vp\""
                                                << QStringList{"/h/my probes/a.vp"};
        QTest::newRow("vprobe file, hostile") << true << "/h/a\"b$(id)\\" << "\"/h/a\\\"b\\$(id)\\\\\""
                                              << QStringList{"/h/a\"b$(id)\\"};
    }

    void pathAndFile()
    {
        QFETCH(bool, file);
        QFETCH(QString, native);
        QFETCH(QString, parameters);
        QFETCH(QStringList, words);
        if (file) {
            QCOMPARE(VPFile_Window::ParameterText(native), parameters);
            QCOMPARE(Words(parameters), words);
        } else {
            QCOMPARE(Path_Window::ParameterText(native), parameters);
            QCOMPARE(WordsAfterFolder(parameters, QStringLiteral("vm.png")), words);
        }
    }
};

BRASTONWICK_TEST_MAIN(TestMoreSheetsRules)
#include "test_more_sheets_rules.moc"

#include "TestMain.h"
#include "vmrun_sheet_cases.h"

#include "dialogs/Files_Window.h"
#include "dialogs/HostPath.h"
#include "dialogs/GUINoGUI_Window.h"
#include "dialogs/GuestFile_Window.h"
#include "dialogs/GuestPath_Window.h"
#include "dialogs/HardSoft_Window.h"
#include "dialogs/Process_Window.h"
#include "dialogs/Program_Window.h"
#include "dialogs/Script_Window.h"
#include "dialogs/ShowTree_Window.h"
#include "dialogs/Snapshot_Window.h"
#include "platform/CommandLine.h"

namespace {

struct Reply {
    QString Message;
    QString Parameters;
};

// The answer of a sheet, computed from the values alone, as each sheet computes it from what its
// controls hold.
Reply PureAnswer(const SheetCase &c)
{
    const QString &s = c.Sheet;
    const QString &v = c.Variant;
    if (s == QLatin1String("GUINoGUI_Window"))
        return {{}, GUINoGUI_Window::ParameterText(c.Radio)};
    if (s == QLatin1String("HardSoft_Window"))
        return {{}, HardSoft_Window::ParameterText(c.Radio)};
    if (s == QLatin1String("ShowTree_Window"))
        return {{}, ShowTree_Window::ParameterText(c.Box(0))};
    if (s == QLatin1String("Snapshot_Window")) {
        const bool children = v == QLatin1String("Delete Snapshot") && c.Box(0);
        return {Snapshot_Window::Problem(c.Field(0), v == QLatin1String("Snapshot"), children),
                Snapshot_Window::ParameterText(c.Field(0), children)};
    }
    if (s == QLatin1String("Program_Window"))
        return {Program_Window::Problem(c.Field(0)),
                Program_Window::ParameterText(c.Box(0), c.Box(1), c.Box(2), c.Field(0), c.Field(1))};
    if (s == QLatin1String("Script_Window"))
        return {Script_Window::Problem(c.Field(0), c.Area),
                Script_Window::ParameterText(c.Box(0), c.Box(1), c.Box(2), c.Field(0), c.Area)};
    if (s == QLatin1String("Process_Window"))
        return {Process_Window::Problem(c.Field(0)), Process_Window::ParameterText(c.Field(0))};
    if (s == QLatin1String("GuestFile_Window")) {
        const bool renaming = v == QLatin1String("Rename File in Guest");
        return {GuestFile_Window::Problem(c.Field(0), c.Field(1), renaming),
                GuestFile_Window::ParameterText(c.Field(0), c.Field(1), renaming)};
    }
    if (s == QLatin1String("GuestPath_Window"))
        return {GuestPath_Window::Problem(c.Field(0)), GuestPath_Window::ParameterText(c.Field(0))};
    if (s == QLatin1String("Files_Window")) {
        const bool hostFirst = v == QLatin1String("Copy File from Host to Guest");
        const bool hostIsFile = QFileInfo(HostPath::Resolve(c.Field(0).trimmed())).isFile();
        return {Files_Window::Problem(c.Field(0), c.Field(1), hostFirst, hostIsFile),
                Files_Window::ParameterText(c.Field(0), c.Field(1), hostFirst)};
    }
    return {QStringLiteral("no such sheet: ") + s, {}};
}

// What a command line makes of a parameter text: its separators become blanks, and the words are
// read back by the shell rules the runner uses.
std::optional<QStringList> WordsOf(QString parameters)
{
    return CommandLine::Split(parameters.replace(QChar(31), u' '));
}

} // namespace

// The answers of the vmrun parameter sheets as functions of their values: checks, messages,
// parameter texts, and the words each text gives the tool.
class TestVmrunSheetAnswers : public QObject
{
    Q_OBJECT

private:
    SheetCases::Fixture Files;

private slots:
    void initTestCase() { Files = SheetCases::Fixture::Make(QDir::homePath()); }

    void answers_data() { SheetCases::AddAll(Files, false); }

    void answers()
    {
        QFETCH(SheetCase, c);
        const Reply reply = PureAnswer(c);
        QCOMPARE(reply.Message, c.Message);
        if (!c.Message.isEmpty())
            return;
        QCOMPARE(reply.Parameters, c.Parameters);
        // Exactly the words intended: nothing split, joined, expanded or lost.
        const std::optional<QStringList> words = WordsOf(reply.Parameters);
        QVERIFY(words.has_value());
        QCOMPARE(*words, c.Words);
    }

    void noFragmentLeavesASeparatorBehind_data()
    {
        QTest::addColumn<QString>("parameters");
        const QString ls = QStringLiteral("/bin/ls");
        for (int mask = 0; mask < 8; ++mask) {
            const bool a = mask & 1, b = mask & 2, c = mask & 4;
            QTest::addRow("program %d, no arguments", mask) << Program_Window::ParameterText(a, b, c, ls, "  ");
            QTest::addRow("program %d, arguments", mask) << Program_Window::ParameterText(a, b, c, ls, "-l");
            QTest::addRow("script %d", mask) << Script_Window::ParameterText(a, b, c, "sh", "ls");
        }
        QTest::newRow("snapshot, no name") << Snapshot_Window::ParameterText("", true);
        QTest::newRow("snapshot, name only") << Snapshot_Window::ParameterText(" n ", false);
    }

    void noFragmentLeavesASeparatorBehind()
    {
        QFETCH(QString, parameters);
        const QChar us(31);
        QVERIFY(!parameters.startsWith(us));
        QVERIFY(!parameters.endsWith(us));
        QVERIFY(!parameters.contains(QString(2, us)));
    }

    void runOptionsKeepTheirOrder()
    {
        QCOMPARE(Program_Window::RunOptions(true, true, true),
                 QStringList({"-nowait", "-activewindow", "-interactive"}));
        QCOMPARE(Program_Window::RunOptions(false, true, false), QStringList{"-activewindow"});
        QCOMPARE(Program_Window::RunOptions(false, false, false), QStringList());
        // The script's text always comes last, after its interpreter.
        const QStringList fragments =
            Script_Window::ParameterText(false, false, true, "sh", "echo 1").split(QChar(31));
        QCOMPARE(fragments, QStringList({"-interactive", "sh", "\"echo 1\""}));
    }

    void scriptText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("indentation inside stays") << "\n\n  a\n\t  b  \n\n" << "a\n\t  b";
        QTest::newRow("tabs inside stay") << "x\ty" << "x\ty";
        QTest::newRow("CR LF") << "a\r\nb\r\n" << "a\nb";
        QTest::newRow("lone CR") << "a\rb" << "a\nb";
        QTest::newRow("paragraph separator") << QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + "b"
                                             << "a\nb";
        QTest::newRow("separators and escapes dropped")
            << QStringLiteral("a") + QChar(31) + QChar(30) + QChar(27) + QChar(0) + QChar(0x7f) + "b" << "ab";
        QTest::newRow("only white space") << " \n\t\r\n " << "";
    }

    void scriptText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(Script_Window::ScriptText(typed), kept);
    }

    // The host file of a copy is checked only as the source; the guest file never.
    void copyChecks_data()
    {
        QTest::addColumn<bool>("hostFirst");
        QTest::addColumn<bool>("hostIsFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("source is a file") << true << true << "";
        QTest::newRow("source is no file") << true << false << "'h' is not a valid file.";
        QTest::newRow("destination is a file") << false << true << "";
        QTest::newRow("destination is no file") << false << false << "";
    }

    void copyChecks()
    {
        QFETCH(bool, hostFirst);
        QFETCH(bool, hostIsFile);
        QFETCH(QString, message);
        QCOMPARE(Files_Window::Problem(" h ", "g", hostFirst, hostIsFile), message);
        // The host side is the path the text names, from the current folder.
        const QString h = QDir::currentPath() + QStringLiteral("/h");
        QCOMPARE(Files_Window::ParameterText(" h ", "g", hostFirst),
                 hostFirst ? h + QChar(31) + "g" : QStringLiteral("g") + QChar(31) + h);
    }
};

BRASTONWICK_TEST_MAIN(TestVmrunSheetAnswers)
#include "test_vmrun_sheets_answers.moc"

#include "TestMain.h"

#include "log/CommandText_Mask.h"
#include "log/Log_Entry.h"
#include "platform/CommandLine.h"

namespace {
const QString US = QString(QChar(31));
const QString RS = QString(QChar(30));
} // namespace

// The log's pure rules: the saved record's fields, the failure markers and the password mask
// of command texts.
class TestLogRules : public QObject
{
    Q_OBJECT

private slots:
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("no separator") << "Start" << "Start" << "";
        QTest::newRow("one separator") << "a" + US + "b\nc" << "a" << "b\nc";
        QTest::newRow("two separators") << "a" + US + "b" + US + "c" << "a" << "b";
        QTest::newRow("empty value, help tag") << US + "x" << "" << "x";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("trailing separator") << "..." + US << "..." << "";
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(Log_Entry::Field(text, QChar(31), 1), first);
        QCOMPARE(Log_Entry::Field(text, QChar(31), 2), second);
    }

    void fromRecordSplitsEachColumnAtItsSeparator()
    {
        const QString command = "vmrun start a.vmx" + US + "vmrun start b.vmx";
        const Log_Entry::Row row = Log_Entry::FromRecord(
            {"2024-01-02 10:00:00", "2024-01-02 10:00:05", "2024-01-02 10:00:09",
             "Start" + RS + command, "..." + US + "a\nb", "..." + US + "/a.vmx\n/b.vmx",
             "esx1", "the result"});
        QCOMPARE(row.Cells, QStringList({"2024-01-02 10:00:00", "2024-01-02 10:00:05",
                                         "2024-01-02 10:00:09", "Start", "...", "...", "esx1"}));
        QCOMPARE(row.CommandText, command);     // the unit separators of the lines stay
        QCOMPARE(row.HelpTags[0], QString("a\nb"));
        QCOMPARE(row.HelpTags[1], QString("/a.vmx\n/b.vmx"));
        QCOMPARE(row.HelpTags[2], QString());
        QCOMPARE(row.ResultText, QString("the result"));

        // A caption saved without its command text.
        QCOMPARE(Log_Entry::FromRecord({"", "", "", "List", "", "", "", ""}).CommandText, QString());

        // What follows the first separator comes back whole, even when it holds the separator.
        const QString registration = "vmrun -T esx register \"[ds] a.vmx\"" + RS + "esx1";
        const Log_Entry::Row cut = Log_Entry::FromRecord(
            {"", "", "", "Register" + RS + registration, "a" + US + "x" + US + "y", "", "", ""});
        QCOMPARE(cut.CommandText, registration);
        QCOMPARE(cut.HelpTags[0], "x" + US + "y");
    }

    void isFailed_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("failed");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("clean") << "2024-01-02 10:00:05\nvmrun start x\nok" << false;
        QTest::newRow("exit code") << "line\nErrorCode: 255" << true;
        QTest::newRow("unresponsive") << "line\nError: Unresponsive" << true;
        QTest::newRow("canceled while quitting") << "line\n\nError: Canceled while Quitting" << true;
        QTest::newRow("in the output") << "the tool said Error: disk full" << true;
        QTest::newRow("no colon") << "Error reading" << false;
    }
    void isFailed()
    {
        QFETCH(QString, result);
        QFETCH(bool, failed);
        QCOMPARE(Log_Entry::IsFailed(result), failed);
    }

    void maskLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("host password") << "\"/opt/vmrun\" -T esx -h esx1 -u root -p \"se cret\" start \"[ds] a b.vmx\""
                                       << "\"/opt/vmrun\" -T esx -h esx1 -u root -p ******** start \"[ds] a b.vmx\"";
        QTest::newRow("port is not a password") << "vmrun -T server -h h -P 8333 -u u -p \"pw\" list"
                                                << "vmrun -T server -h h -P 8333 -u u -p ******** list";
        QTest::newRow("encryption and guest passwords")
            << "vmrun -vp \"v p\" -gu admin -gp \"g\\\"p\" runProgramInGuest /vms/a.vmx /bin/prog -p keep"
            << "vmrun -vp ******** -gu admin -gp ******** runProgramInGuest /vms/a.vmx /bin/prog -p keep";
        QTest::newRow("escapes inside quotes") << "vmrun -gu a -gp \"x\\\\y\\$z\\`w\" listProcessesInGuest a.vmx"
                                               << "vmrun -gu a -gp ******** listProcessesInGuest a.vmx";
        QTest::newRow("single quotes and bare") << "vmrun -vp 'a b' -gu u -gp plain capturescreen a.vmx p.png"
                                                << "vmrun -vp ******** -gu u -gp ******** capturescreen a.vmx p.png";
        QTest::newRow("no password") << "\"/opt/vmrun\" start \"/vms/a b.vmx\" nogui"
                                     << "\"/opt/vmrun\" start \"/vms/a b.vmx\" nogui";
        QTest::newRow("prepare disk keeps its mount point") << "\"/opt/vmware-vdiskmanager\" -q -p /mnt/vdisk"
                                                            << "\"/opt/vmware-vdiskmanager\" -q -p /mnt/vdisk";
        QTest::newRow("bare disk tool") << "vmware-vdiskmanager -p /mnt/a b" << "vmware-vdiskmanager -p /mnt/a b";
        QTest::newRow("unterminated quote hides the rest") << "vmrun -u a -p \"abc start x.vmx"
                                                           << "vmrun -u a -p ********";
        QTest::newRow("every option, as built")
            << "\"/Applications/VMware Fusion.app/Contents/Library/vmrun\" -T server -h 10.0.0.5 -P 8333 "
               "-u \"DOMAIN\\\\ops\" -p \"pa\\\"ss word\" -vp \"disk key\" -gu \"Guest User\" -gp \"g\\$p\\`w\\\\\" "
               "runProgramInGuest \"[datastore1] Web Server/Web Server.vmx\" -noWait /bin/tool -p -gp -vp x"
            << "\"/Applications/VMware Fusion.app/Contents/Library/vmrun\" -T server -h 10.0.0.5 -P 8333 "
               "-u \"DOMAIN\\\\ops\" -p ******** -vp ******** -gu \"Guest User\" -gp ******** "
               "runProgramInGuest \"[datastore1] Web Server/Web Server.vmx\" -noWait /bin/tool -p -gp -vp x";
        QTest::newRow("empty and option-like values")
            << "/usr/bin/vmrun -T esx -h esx1 -u -p -p \"\" -gu -gp -gp \"-vp\" listProcessesInGuest /vms/a.vmx"
            << "/usr/bin/vmrun -T esx -h esx1 -u -p -p ******** -gu -gp -gp ******** listProcessesInGuest /vms/a.vmx";
        QTest::newRow("password with single quote and newline")
            << "vmrun -vp \"it's\nkey\" start /vms/a.vmx nogui"
            << "vmrun -vp ******** start /vms/a.vmx nogui";
        QTest::newRow("logins, hosts and ports stay")
            << "vmrun -T vc -h vc.example.com -P 443 -u administrator@vsphere.local -p \"x\" listRegisteredVM"
            << "vmrun -T vc -h vc.example.com -P 443 -u administrator@vsphere.local -p ******** listRegisteredVM";
        QTest::newRow("remote disk conversion keeps its password file")
            << "vmware-vdiskmanager -r \"[ds] a/a.vmdk\" -t 0 -h esx1 -u root -f \"/home/u/.local/share/Brastonwick/Remote Host/esx1.txt\" -S \"/vms/a.vmdk\""
            << "vmware-vdiskmanager -r \"[ds] a/a.vmdk\" -t 0 -h esx1 -u root -f \"/home/u/.local/share/Brastonwick/Remote Host/esx1.txt\" -S \"/vms/a.vmdk\"";
        QTest::newRow("option without value") << "vmrun -p" << "vmrun -p";
        QTest::newRow("empty") << "" << "";
    }
    void maskLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QCOMPARE(CommandText_Mask::Line(line), shown);
    }

    // Lines composed the way the builder composes them, from values quoted by the program's own
    // rule: exactly the three password values become the mask, every other word stays as it was.
    void maskHidesExactlyThePasswordsOfComposedLines_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "root" << "secret";
        QTest::newRow("blanks") << "Guest User" << "two words here";
        QTest::newRow("quotes and escapes") << "DOMAIN\\ops" << "a\"b\\c$d`e'f";
        QTest::newRow("empty password") << "admin" << "";
        QTest::newRow("option-like") << "-p" << "-gp";
        QTest::newRow("the mask itself") << "u" << "********";
        QTest::newRow("line feed and tab") << "u" << "a\nb\tc";
    }
    void maskHidesExactlyThePasswordsOfComposedLines()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        const auto q = [](const QString &text, bool force) { return CommandLine::Quote(text, force); };
        const QString host = "-T server" + US + "-h esx1" + US + "-P 8333" + US + "-u " + q(login, false) +
                             US + "-p " + q(password, true);
        const QString guest = "-gu " + q(login, false) + US + "-gp " + q(password, true);
        QString line = q("/Applications/VMware Fusion.app/Contents/Library/vmrun", false) + " " + host +
                       " -vp " + q(password + "!", true) + " " + guest + " runScriptInGuest " +
                       q("[ds] Web/Web.vmx", false) + " /bin/sh " + q("-p " + password, false);
        line.replace(US, " ");

        const QStringList words = CommandLine::Split(line).value();
        const QStringList shown = CommandLine::Split(CommandText_Mask::Line(line)).value();
        QCOMPARE(shown.size(), words.size());
        const QSet<int> hidden = {10, 12, 16};       // after -p, -vp and -gp
        for (int i = 0; i < words.size(); ++i)
            QCOMPARE(shown.at(i), hidden.contains(i) ? QString("********") : words.at(i));
        QCOMPARE(words.at(17), QString("runScriptInGuest"));
        QVERIFY(password.isEmpty() || !CommandText_Mask::Line(line).contains(q(password, true)));
    }

    void maskTextKeepsTheLines()
    {
        const QString text = "vmrun -T esx -h h -u u -p \"pw\" stop \"[ds] a.vmx\"" + US +
                             "vmrun -vp \"k\" stop /vms/b.vmx" + US + "vmrun stop /vms/c.vmx";
        const QString masked = "vmrun -T esx -h h -u u -p ******** stop \"[ds] a.vmx\"" + US +
                               "vmrun -vp ******** stop /vms/b.vmx" + US + "vmrun stop /vms/c.vmx";
        QCOMPARE(CommandText_Mask::Text(text), masked);
        QString lines = masked;
        lines.replace(US, "\n");
        QCOMPARE(CommandText_Mask::Lines(text), lines);
        QVERIFY(!CommandText_Mask::Lines(text).endsWith('\n'));
        QCOMPARE(CommandText_Mask::Lines("vmrun list"), QString("vmrun list"));
    }
};

BRASTONWICK_TEST_MAIN(TestLogRules)
#include "test_log_rules.moc"

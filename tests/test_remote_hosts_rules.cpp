#include "TestMain.h"
#include "support/TestFiles.h"

#include "execution/VM_Listing.h"
#include "inventory/Host_Connection.h"
#include "inventory/VM_Item.h"

#include <QFile>

// The pure rules of remote hosts and discovery: the host connection text and its range
// expansion, the acceptance of vmrun's listings and the rows made of them.
class TestRemoteHostsRules : public QObject
{
    Q_OBJECT

private:
    static QString Fixture(const QString &name) { return TestFiles::Fixture(name); }

    static QString Joined(const QStringList &fragments) { return fragments.join(QChar(31)); }

private slots:
    // ---- Host connection text ----------------------------------------------------------------

    void connectionText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");

        QTest::newRow("esx with port") << "esx" << "192.168.1.20" << "443" << "root" << "secret"
                                       << Joined({"-T esx", "-h 192.168.1.20", "-P 443", "-u root", "-p \"secret\""});
        QTest::newRow("no port") << "vc" << "vc.example.com" << "" << "admin" << "pw"
                                 << Joined({"-T vc", "-h vc.example.com", "-u admin", "-p \"pw\""});
        QTest::newRow("port of letters") << "server" << "h" << "abc" << "u" << "p"
                                         << Joined({"-T server", "-h h", "-P abc", "-u u", "-p \"p\""});
        QTest::newRow("login with a blank") << "server1" << "h" << "" << "my user" << "p"
                                            << Joined({"-T server1", "-h h", "-u \"my user\"", "-p \"p\""});
        QTest::newRow("password with quote, dollar, backslash")
            << "esx" << "h" << "" << "root" << "a\"b$c\\"
            << Joined({"-T esx", "-h h", "-u root", "-p \"a\\\"b\\$c\\\\\""});
        QTest::newRow("host with a blank is quoted") << "esx" << "my host" << "" << "root" << "p"
                                                     << Joined({"-T esx", "-h \"my host\"", "-u root", "-p \"p\""});
        QTest::newRow("host with a semicolon is quoted") << "esx" << "h;rm -rf ~" << "" << "root" << "p"
                                                         << Joined({"-T esx", "-h \"h;rm -rf ~\"", "-u root", "-p \"p\""});
        QTest::newRow("login with a dollar") << "esx" << "h" << "" << "$USER" << "p"
                                             << Joined({"-T esx", "-h h", "-u \"\\$USER\"", "-p \"p\""});
    }

    void connectionText()
    {
        QFETCH(QString, type);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        const QString text = Host_Connection::Text(type, host, port, login, password);
        QCOMPARE(text, expected);
        // What the import and the builder read back of it.
        QCOMPARE(Host_Connection::Host(text), host);
        QCOMPARE(Host_Connection::Password(text), std::optional<QString>(password));
        QCOMPARE(Host_Connection::CommandLineText(text), QString(expected).replace(QChar(31), ' '));
        // Pointed at another host, only the host fragment changes.
        const QString moved = Host_Connection::WithHost(text, "10.0.0.7");
        QCOMPARE(Host_Connection::Host(moved), QString("10.0.0.7"));
        QStringList fragments = text.split(QChar(31));
        fragments[1] = "-h 10.0.0.7";
        QCOMPARE(moved, Joined(fragments));
    }

    void passwordNeedsItsFragment()
    {
        QCOMPARE(Host_Connection::Password(Joined({"-T esx", "-h h", "-u root"})), std::nullopt);
        QCOMPARE(Host_Connection::Password(QString()), std::nullopt);
        // "-P" (the port) is not "-p": the password is found byte-wise.
        QCOMPARE(Host_Connection::Password(Joined({"-T esx", "-h h", "-P 44", "-u root", "-p \"x y\""})),
                 std::optional<QString>("x y"));
        QCOMPARE(Host_Connection::Host(QString()), QString());
    }

    void expandHosts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("three") << "192.168.1.10-12" << 3 << "192.168.1.10" << "192.168.1.12";
        QTest::newRow("leading zeros") << "10.0.0.01-03" << 3 << "10.0.0.1" << "10.0.0.3";
        QTest::newRow("second dash ignored") << "10.0.0.1-3-9" << 3 << "10.0.0.1" << "10.0.0.3";
        QTest::newRow("whole octet") << "192.168.1.0-255" << 256 << "192.168.1.0" << "192.168.1.255";
        QTest::newRow("beyond 255") << "192.168.1.250-300" << 51 << "192.168.1.250" << "192.168.1.300";
        QTest::newRow("letters read as 0") << "10.0.0.a-5" << 6 << "10.0.0.0" << "10.0.0.5";
        QTest::newRow("no dash") << "192.168.1.7" << 1 << "192.168.1.7" << "192.168.1.7";
        QTest::newRow("descending") << "192.168.1.9-3" << 1 << "192.168.1.9-3" << "192.168.1.9-3";
        QTest::newRow("equal ends") << "10.0.0.5-5" << 1 << "10.0.0.5-5" << "10.0.0.5-5";
        QTest::newRow("no low end") << "10.0.0.-5" << 1 << "10.0.0.-5" << "10.0.0.-5";
        QTest::newRow("letters both ends") << "10.0.0.a-c" << 1 << "10.0.0.a-c" << "10.0.0.a-c";
        QTest::newRow("three fields") << "esx-1.example" << 1 << "esx-1.example" << "esx-1.example";
        QTest::newRow("five fields") << "a.b.c.d.1-3" << 1 << "a.b.c.d.1-3" << "a.b.c.d.1-3";
        QTest::newRow("dash not in the last field") << "10.0-1.0.1" << 1 << "10.0-1.0.1" << "10.0-1.0.1";
        QTest::newRow("257 hosts is no range") << "192.168.1.0-256" << 1 << "192.168.1.0-256" << "192.168.1.0-256";
        QTest::newRow("huge numbers") << "10.0.0.1-99999999999999999999999" << 1
                                      << "10.0.0.1-99999999999999999999999" << "10.0.0.1-99999999999999999999999";
        QTest::newRow("huge both ends") << "10.0.0.99999999999999999998-99999999999999999999" << 1
                                        << "10.0.0.99999999999999999998-99999999999999999999"
                                        << "10.0.0.99999999999999999998-99999999999999999999";
        QTest::newRow("any prefix") << "a.b.c.1-2" << 2 << "a.b.c.1" << "a.b.c.2";
    }

    void rangeRefusal_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("256 hosts") << "192.168.1.0-255" << false;
        QTest::newRow("257 hosts") << "192.168.1.0-256" << true;
        QTest::newRow("a long range beyond 255") << "10.0.0.1-1000" << true;
        QTest::newRow("huge numbers") << "10.0.0.1-99999999999999999999999" << true;
        QTest::newRow("huge both ends") << "10.0.0.99999999999999999998-99999999999999999999" << false;
        QTest::newRow("one host") << "esx1" << false;
        QTest::newRow("descending is one host") << "10.0.0.900-1" << false;
        QTest::newRow("five fields") << "a.b.c.d.1-999" << false;
    }

    // A range of more hosts than the limit is refused with a text naming the limit; anything
    // else is no reason to refuse.
    void rangeRefusal()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        const QString refusal = Host_Connection::RangeRefusal(typed);
        QCOMPARE(!refusal.isEmpty(), refused);
        if (refused)
            QCOMPARE(refusal, "'" + typed + "' is a range of more than 256 hosts.  Please enter a range of at most 256 hosts.");
    }

    void expandHosts()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList hosts = Host_Connection::ExpandHosts(typed);
        QCOMPARE(hosts.size(), count);
        QCOMPARE(hosts.first(), first);
        QCOMPARE(hosts.last(), last);
        for (qsizetype i = 1; i < hosts.size(); ++i)
            QCOMPARE(hosts.at(i).section('.', -1).toInt(), hosts.at(i - 1).section('.', -1).toInt() + 1);
    }

    // ---- Listings ------------------------------------------------------------------------------

    void accept_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("lines");

        const QStringList two{"/home/alice/vmware/Ubuntu 64-bit/Ubuntu 64-bit.vmx",
                              "/home/alice/vmware/Windows 10 x64/Windows 10 x64.vmx"};
        QTest::newRow("captured list") << false << 0 << false << Fixture("vmrun_list.txt") << true << two;
        QTest::newRow("captured empty list") << false << 0 << false << Fixture("vmrun_list_empty.txt") << true
                                             << QStringList();
        QTest::newRow("captured registered") << true << 0 << false << Fixture("vmrun_listregisteredvm.txt") << true
                                             << QStringList{"[datastore1] web01/web01.vmx", "[datastore1] db 02/db 02.vmx"};
        QTest::newRow("captured with CR LF") << true << 0 << false << Fixture("vmrun_listregisteredvm_crlf.txt")
                                             << true << QStringList{"[ds1] a/a.vmx", "[ds2] b c/b c.vmx"};
        QTest::newRow("header in any case") << false << 0 << false << "total RUNNING vms: 1\n/a.vmx\n" << true
                                            << QStringList{"/a.vmx"};
        QTest::newRow("trailing empty lines") << false << 0 << false << "Total running VMs: 1\n/a.vmx\n\n\r\n\n"
                                              << true << QStringList{"/a.vmx"};
        QTest::newRow("no line ending at the end") << true << 0 << false << "Total registered VMs: 1\n[d] a/a.vmx"
                                                   << true << QStringList{"[d] a/a.vmx"};
        QTest::newRow("count too high") << false << 0 << false << "Total running VMs: 3\n/a\n/b\n" << false
                                        << QStringList();
        QTest::newRow("count too low") << false << 0 << false << "Total running VMs: 1\n/a\n/b\n" << false
                                       << QStringList();
        QTest::newRow("empty line inside") << true << 0 << false << "Total registered VMs: 2\n\n[d] a/a.vmx\n"
                                           << false << QStringList();
        QTest::newRow("control character") << false << 0 << false << "Total running VMs: 1\n/a\t.vmx\n" << false
                                           << QStringList();
        QTest::newRow("exit code 1") << false << 1 << false << Fixture("vmrun_list.txt") << false << QStringList();
        QTest::newRow("closed") << false << 0 << true << Fixture("vmrun_list.txt") << false << QStringList();
        QTest::newRow("crashed") << false << -1 << false << "Total running VMs: 0\n" << false << QStringList();
        QTest::newRow("huge count") << false << 0 << false << "Total running VMs: 18446744073709551617\n/a\n"
                                    << false << QStringList();
        QTest::newRow("other kind's header") << true << 0 << false << Fixture("vmrun_list.txt") << false
                                             << QStringList();
        QTest::newRow("count not digits") << false << 0 << false << "Total running VMs: 1x\n/a\n" << false
                                          << QStringList();
        QTest::newRow("negative count") << false << 0 << false << "Total running VMs: -1\n" << false << QStringList();
        QTest::newRow("no count") << false << 0 << false << "Total running VMs: \n" << false << QStringList();
        QTest::newRow("blank before the count") << false << 0 << false << "Total running VMs:  0\n" << false
                                                << QStringList();
        QTest::newRow("empty output") << false << 0 << false << "" << false << QStringList();
        QTest::newRow("error text merged before") << true << 0 << false
                                                  << "Warning: certificate not trusted\nTotal registered VMs: 0\n"
                                                  << false << QStringList();
        QTest::newRow("error text merged after") << true << 0 << false
                                                 << "Total registered VMs: 1\n[d] a/a.vmx\nError: lost connection\n"
                                                 << false << QStringList();
    }

    void accept()
    {
        QFETCH(bool, registered);
        QFETCH(int, exitCode);
        QFETCH(bool, closed);
        QFETCH(QString, output);
        QFETCH(bool, accepted);
        QFETCH(QStringList, lines);
        const std::optional<QStringList> result = VM_Listing::Accept(
            registered ? VM_Listing::Kind::Registered : VM_Listing::Kind::Running, exitCode, closed, output);
        QCOMPARE(result.has_value(), accepted);
        if (result)
            QCOMPARE(*result, lines);
    }

    void runningPath_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain file") << "/vms/a/a.vmx" << "/vms/a/a.vmx";
        QTest::newRow("inside a bundle") << "/vms/B.vmwarevm/B.vmx" << "/vms/B.vmwarevm";
        QTest::newRow("bundle in upper case") << "[ds] x/Y.VMWAREVM/y.vmx" << "[ds] x/Y.VMWAREVM";
        QTest::newRow("deeper in a bundle") << "/v/C.vmwarevm/sub/c.vmx" << "/v/C.vmwarevm";
        QTest::newRow("name only") << "/v/notabundle.vmwarevm" << "/v/notabundle.vmwarevm";
    }

    void runningPath()
    {
        QFETCH(QString, line);
        QFETCH(QString, path);
        QCOMPARE(VM_Listing::RunningPath(line), path);
    }

    void remoteRow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("displayPath");

        QTest::newRow("captured") << "[datastore1] web01/web01.vmx" << "web01.vmx" << "web01" << "[datastore1] web01";
        QTest::newRow("blanks") << "[datastore1] db 02/db 02.vmx" << "db 02.vmx" << "db 02" << "[datastore1] db 02";
        QTest::newRow("folder named like the file") << "[ds] a.vmx.old/a.vmx" << "a.vmx" << "a" << "[ds] a.vmx.old";
        QTest::newRow("file at the datastore's top") << "[ds] top.vmx" << "top.vmx" << "top" << "[ds]";
        QTest::newRow("upper-case extension") << "[ds] f/My.VMX" << "My.VMX" << "My" << "[ds] f";
        QTest::newRow("first .vmx only") << "[ds] f/a.vmx.vmx" << "a.vmx.vmx" << "a.vmx" << "[ds] f";
        QTest::newRow("no datastore") << "vms/x/y.vmx" << "y.vmx" << "y" << "vms/x";
        QTest::newRow("deeper folders") << "[ds] f/g/team.vmtm" << "team.vmtm" << "team.vmtm" << "[ds] f/g";
        QTest::newRow("bracket in the folder") << "[my ds] f] x/y.vmx" << "y.vmx" << "y" << "[my ds] f] x";
        QTest::newRow("bare name") << "lonely.vmx" << "lonely.vmx" << "lonely" << "";
    }

    void remoteRow()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, displayName);
        QFETCH(QString, displayPath);
        const VM_Row vm = VM_Listing::RemoteRow(line, "esx1");
        QCOMPARE(vm.Host, QString("esx1"));
        QCOMPARE(vm.Path, line);
        QCOMPARE(vm.Name, name);
        QCOMPARE(vm.DisplayName, displayName);
        QCOMPARE(vm.DisplayPath, displayPath);
        QVERIFY(!vm.Running);
        QVERIFY(!vm.NotFound);
        QVERIFY(!vm.HasCredentials);
    }

    void failureReason_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");

        // A tool that failed: what it said, else why it failed, else its exit code.
        QTest::newRow("first line") << true << 255 << false << "\n  Error: Cannot connect to host\nmore\n" << ""
                                    << "x" << "Error: Cannot connect to host";
        QTest::newRow("output before standard error")
            << true << 255 << false << "Error: Cannot connect to host\n" << "Warning: certificate not trusted\n" << ""
            << "Error: Cannot connect to host";
        QTest::newRow("standard error when the output is empty")
            << true << 255 << false << "" << "\nError: Unknown host\n" << "" << "Error: Unknown host";
        QTest::newRow("process text") << true << 127 << false << "" << "" << "Unable to start 'vmrun': no such file"
                                      << "Unable to start 'vmrun': no such file.";
        QTest::newRow("exit code") << true << 3 << false << "\n" << "" << "" << "vmrun ended with exit code 3.";
        QTest::newRow("crashed before a line") << true << -1 << false << "" << "" << "'vmrun' crashed"
                                               << "'vmrun' crashed.";
        QTest::newRow("closed, already a sentence") << true << -1 << false << "" << "" << "'vmrun' was closed."
                                                    << "'vmrun' was closed.";
        QTest::newRow("crashed after a line") << false << -1 << false << "Total running VMs: 2\n" << ""
                                              << "'vmrun' crashed" << "Total running VMs: 2";
        // A tool closed at its time limit: the limit, whatever it printed before.
        QTest::newRow("time limit") << true << -1 << true << "" << "" << "'/usr/bin/vmrun' gave no answer within 10 seconds"
                                    << "'/usr/bin/vmrun' gave no answer within 10 seconds.";
        QTest::newRow("time limit after a header")
            << true << -1 << true << "Total registered VMs: 3\n[ds] a/a.vmx\n" << "Warning: slow\n"
            << "'/usr/bin/vmrun' gave no answer within 10 seconds" << "'/usr/bin/vmrun' gave no answer within 10 seconds.";
        // A tool that ended well without a listing: what is wrong with its answer.
        QTest::newRow("nothing") << true << 0 << false << "" << "" << "" << "vmrun listed no Virtual Machines.";
        QTest::newRow("nothing but a warning") << true << 0 << false << "\n" << "Warning: license expires\n" << ""
                                               << "Warning: license expires";
        QTest::newRow("no header") << true << 0 << false << "Error: The operation is not supported\n" << "" << ""
                                   << "Error: The operation is not supported";
        QTest::newRow("count too high") << true << 0 << false << "Total registered VMs: 2\n[ds] a/a.vmx\n" << "" << ""
                                        << "vmrun announced 2 Virtual Machines but listed 1.";
        QTest::newRow("count too low") << false << 0 << false << "Total running VMs: 1\n/a\n/b\n" << "" << ""
                                       << "vmrun announced 1 Virtual Machine but listed 2.";
        QTest::newRow("none announced, one listed") << false << 0 << false << "Total running VMs: 0\n/a\n" << ""
                                                    << "" << "vmrun announced 0 Virtual Machines but listed 1.";
        QTest::newRow("huge count") << false << 0 << false << "Total running VMs: 18446744073709551617\n/a\n" << ""
                                    << "" << "vmrun announced 18446744073709551617 Virtual Machines but listed 1.";
        QTest::newRow("leading zeros") << false << 0 << false << "Total running VMs: 007\n/a\n" << "" << ""
                                       << "vmrun announced 7 Virtual Machines but listed 1.";
        QTest::newRow("error text after the lines")
            << true << 0 << false << "Total registered VMs: 1\n[d] a/a.vmx\nError: lost connection\n" << "" << ""
            << "vmrun announced 1 Virtual Machine but listed 2.";
        QTest::newRow("count not digits") << false << 0 << false << "Total running VMs: 1x\n/a\n" << "" << ""
                                          << "vmrun gave no number of Virtual Machines in 'Total running VMs: 1x'.";
        QTest::newRow("no count") << false << 0 << false << "Total running VMs: \n" << "" << ""
                                  << "vmrun gave no number of Virtual Machines in 'Total running VMs:'.";
        QTest::newRow("empty line") << true << 0 << false << "Total registered VMs: 2\n\n[d] a/a.vmx\n" << "" << ""
                                    << "vmrun listed an empty line among the Virtual Machines.";
        QTest::newRow("control character") << false << 0 << false << "Total running VMs: 1\n/a\t.vmx\n" << "" << ""
                                           << "vmrun listed a line holding a control character.";
        QTest::newRow("other kind's header") << true << 0 << false << "Total running VMs: 0\n" << "" << ""
                                             << "Total running VMs: 0";
    }

    void failureReason()
    {
        QFETCH(bool, registered);
        QFETCH(int, exitCode);
        QFETCH(bool, timedOut);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        const VM_Listing::Kind kind = registered ? VM_Listing::Kind::Registered : VM_Listing::Kind::Running;
        QCOMPARE(VM_Listing::FailureReason(kind, {exitCode, timedOut, output, errors, error}), reason);
        // A listing that has a reason is one that is not accepted.
        QVERIFY(!VM_Listing::Accept(kind, exitCode, timedOut, output));
    }

    // ---- Marks ---------------------------------------------------------------------------------

    void listedKeys_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("local");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("named");

        QTest::newRow("running, named") << false << true << QStringList{"/v/a.vmx", "/v/b.vmx"} << "/v/b.vmx" << true;
        QTest::newRow("running, not named") << false << true << QStringList{"/v/a.vmx"} << "/v/c.vmx" << false;
        QTest::newRow("a bundle by a file inside") << false << true << QStringList{"/v/M.vmwarevm/M.vmx"}
                                                   << "/v/M.vmwarevm" << true;
        QTest::newRow("registered lines are not cut") << true << false << QStringList{"[ds] M.vmwarevm/M.vmx"}
                                                      << "[ds] M.vmwarevm" << false;
        QTest::newRow("remote lines ignore letter case") << true << false << QStringList{"[DS] A/a.VMX"}
                                                         << "[ds] a/a.vmx" << true;
        QTest::newRow("local paths as the file system") << false << true << QStringList{"/v/Case.vmx"} << "/v/case.vmx"
                                                        << (VM_Item::PathCase() == Qt::CaseInsensitive);
        QTest::newRow("nothing listed") << true << false << QStringList{} << "[ds] a/a.vmx" << false;
    }

    void listedKeys()
    {
        QFETCH(bool, registered);
        QFETCH(bool, local);
        QFETCH(QStringList, lines);
        QFETCH(QString, path);
        QFETCH(bool, named);
        const QSet<QString> keys = VM_Listing::ListedKeys(
            registered ? VM_Listing::Kind::Registered : VM_Listing::Kind::Running, lines, local);
        QCOMPARE(keys.contains(VM_Listing::PathKey(path, local)), named);
    }
};

BRASTONWICK_TEST_MAIN(TestRemoteHostsRules)
#include "test_remote_hosts_rules.moc"

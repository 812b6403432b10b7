#include "TestMain.h"

#include "inventory/VM_Row.h"
#include "platform/ListBox.h"

// The typed machine row: what a list row holds, how it is written and read back, and the record
// the save writes and the restore reads.
class TestVMRow : public QObject
{
    Q_OBJECT

private:
    static ListBox *NewList()
    {
        auto *list = new ListBox;
        list->SetColumnCount(VM_Row::ColumnCount);
        return list;
    }

    static VM_Row Remote()
    {
        VM_Row vm;
        vm.DisplayName = "web";
        vm.Name = "web.vmx";
        vm.DisplayPath = "[datastore1] web";
        vm.Path = "[datastore1] web/web.vmx";
        vm.Host = "esx.example";
        return vm;
    }

private slots:
    void rowTag_data()
    {
        QTest::addColumn<QVariant>("rowTag");
        QTest::addColumn<QString>("encryption");
        QTest::addColumn<QString>("guestLogin");
        const QChar rs(30), us(31);
        QTest::newRow("unset") << QVariant() << "" << "";
        QTest::newRow("lone separator") << QVariant(QString(rs)) << "" << "";
        QTest::newRow("both halves") << QVariant(QString("-vp \"x\"") + rs + "-gu me" + us + "-gp pw")
                                     << "-vp \"x\"" << QString("-gu me") + us + "-gp pw";
        QTest::newRow("no separator") << QVariant(QString("-vp x")) << "-vp x" << "";
        QTest::newRow("separator inside the login") << QVariant(QString("a") + rs + "b" + rs + "c") << "a"
                                                    << QString("b") + rs + "c";
    }

    void rowTag()
    {
        QFETCH(QVariant, rowTag);
        QFETCH(QString, encryption);
        QFETCH(QString, guestLogin);
        VM_Row vm;
        vm.SetRowTag(rowTag);
        QCOMPARE(vm.EncryptionOption, encryption);
        QCOMPARE(vm.GuestLoginOption, guestLogin);
        // Joining the halves gives back a tag that reads alike.
        VM_Row again;
        again.SetRowTag(vm.RowTag());
        QCOMPARE(again.EncryptionOption, encryption);
        QCOMPARE(again.GuestLoginOption, guestLogin);
    }

    void recordRoundTrip()
    {
        VM_Row vm = Remote();
        vm.EncryptionOption = "-vp \"secret\"";
        vm.GuestLoginOption = QString("-gu root") + QChar(31) + "-gp pw";
        vm.Running = true;
        vm.NotFound = true;
        const VM_Row back = VM_Row::Restored(vm.Host, vm.Path, vm.Name, vm.DisplayPath, vm.DisplayName,
                                             vm.EncryptionOption, vm.GuestLoginOption);
        QCOMPARE(back.Host, QString("esx.example"));
        QCOMPARE(back.Path, QString("[datastore1] web/web.vmx"));
        QCOMPARE(back.Name, QString("web.vmx"));
        QCOMPARE(back.DisplayPath, QString("[datastore1] web"));
        QCOMPARE(back.DisplayName, QString("web"));
        QCOMPARE(back.EncryptionOption, vm.EncryptionOption);
        QCOMPARE(back.GuestLoginOption, vm.GuestLoginOption);
        QVERIFY(back.HasCredentials);
        QVERIFY(!back.Running);
        QVERIFY(!back.NotFound);
        QCOMPARE(back.RowTag(), vm.RowTag());

        // A row as stored is the row as restored.
        VM_Row unset = Remote();
        unset.Running = true;
        const VM_Row stored = unset.Stored();
        QVERIFY(stored.HasCredentials && !stored.Running && !stored.NotFound);
        QCOMPARE(stored.Path, unset.Path);
        QCOMPARE(stored.RowTag(), QString(QChar(30)));
    }

    // A new local row has no marks, no remote host and an unset row tag; a restored one always
    // carries the separator.
    void appendAndRead()
    {
        std::unique_ptr<ListBox> list(NewList());
        VM_Row local;
        local.DisplayName = "Ubuntu";
        local.Name = "Ubuntu.vmx";
        local.DisplayPath = "~/VMs";
        local.Path = "/home/u/VMs/Ubuntu.vmx";
        const int row = local.Append(*list);
        QCOMPARE(list->Cell(row, VM_Row::MarkColumn), QString());
        QCOMPARE(list->Cell(row, VM_Row::VirtualMachineColumn), QString("Ubuntu"));
        QCOMPARE(list->CellTag(row, VM_Row::VirtualMachineColumn).toString(), QString("Ubuntu.vmx"));
        QCOMPARE(list->Cell(row, VM_Row::PathColumn), QString("~/VMs"));
        QCOMPARE(list->CellTag(row, VM_Row::PathColumn).toString(), QString("/home/u/VMs/Ubuntu.vmx"));
        QCOMPARE(list->Cell(row, VM_Row::RemoteHostColumn), QString());
        QVERIFY(!list->RowTag(row).isValid());

        const VM_Row read = VM_Row::Read(*list, row);
        QVERIFY(read.IsLocal());
        QVERIFY(!read.HasCredentials);
        QCOMPARE(read.DisplayName, local.DisplayName);
        QCOMPARE(read.Path, local.Path);

        const VM_Row remote = Remote();
        const int restored = VM_Row::Restored(remote.Host, remote.Path, remote.Name, remote.DisplayPath,
                                              remote.DisplayName, QString(), QString())
                                 .Append(*list);
        QCOMPARE(list->RowTag(restored).toString(), QString(QChar(30)));
        QCOMPARE(list->Cell(restored, VM_Row::RemoteHostColumn), QString("esx.example"));
        QVERIFY(!VM_Row::Read(*list, restored).IsLocal());
    }

    // The marks and their help tags: columns 1 and 2 of a local row, 1 to 3 of a remote one.
    void marks_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("notFound");
        QTest::newRow("local, clear") << false << false << false;
        QTest::newRow("local, running") << false << true << false;
        QTest::newRow("local, not found") << false << false << true;
        QTest::newRow("remote, running and not found") << true << true << true;
    }

    void marks()
    {
        QFETCH(bool, remote);
        QFETCH(bool, running);
        QFETCH(bool, notFound);
        std::unique_ptr<ListBox> list(NewList());
        VM_Row vm = Remote();
        if (!remote)
            vm.Host.clear();
        const int row = vm.Append(*list);
        vm.Running = running;
        vm.NotFound = notFound;
        vm.WriteMarks(*list, row);
        const QString help = notFound ? VM_Row::NotFoundHelpTag() : QString();
        QCOMPARE(list->Cell(row, VM_Row::MarkColumn), QString(running ? " " : ""));
        QCOMPARE(list->CellHelpTag(row, VM_Row::VirtualMachineColumn), help);
        QCOMPARE(list->CellHelpTag(row, VM_Row::PathColumn), help);
        QCOMPARE(list->CellHelpTag(row, VM_Row::RemoteHostColumn), remote ? help : QString());
        const VM_Row read = VM_Row::Read(*list, row);
        QCOMPARE(read.Running, running);
        QCOMPARE(read.NotFound, notFound);

        // Clearing the marks clears the help tags too.
        vm.Running = vm.NotFound = false;
        vm.WriteMarks(*list, row);
        QCOMPARE(list->CellHelpTag(row, VM_Row::VirtualMachineColumn), QString());
        QVERIFY(!VM_Row::Read(*list, row).NotFound);
    }

    // Writing the credentials keeps the cells; writing the row keeps nothing stale.
    void writeKeepsWhatItDoesNotOwn()
    {
        std::unique_ptr<ListBox> list(NewList());
        const int row = Remote().Append(*list);
        VM_Row vm = VM_Row::Read(*list, row);
        vm.GuestLoginOption = "-gu admin";
        vm.WriteCredentials(*list, row);
        QCOMPARE(list->RowTag(row).toString(), QString(QChar(30)) + "-gu admin");
        QCOMPARE(list->Cell(row, VM_Row::VirtualMachineColumn), QString("web"));

        vm.DisplayName = "web (renamed)";
        vm.HasCredentials = true;
        vm.Write(*list, row);
        const VM_Row read = VM_Row::Read(*list, row);
        QCOMPARE(read.DisplayName, QString("web (renamed)"));
        QCOMPARE(read.GuestLoginOption, QString("-gu admin"));
        QCOMPARE(VM_Row::Headings(), QStringList({" ", "Virtual Machine", "Path", "Remote Host"}));
    }
};

BRASTONWICK_TEST_MAIN(TestVMRow)
#include "test_vm_row.moc"

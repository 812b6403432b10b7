#include "TestMain.h"
#include "support/RunnerQueue.h"
#include "test_main_window_support.h"

#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/List_Shell.h"
#include "log/Log_Entry.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_MenuBar.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Window.h"
#include "main_window/Download_Offer.h"
#include "support/MainWindowFixture.h"
#include "main_window/Canvas.h"
#include "main_window/Help_Window.h"
#include "platform/Pictures.h"
#include "main_window/ProgramVersion.h"
#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {
// The offers of this platform, for the paths the application object looked at.
QString VmrunOffer()
{
    return Download_Offer::Question(Download_Offer::Tool::vmRun, Download_Offer::Current(), App()->vmRunCandidates_List);
}
const QString EmptyInventory = QStringLiteral(
    "No Virtual Machines were found.\n\nTo add Virtual Machines, click the Add button in the toolbar.");
const QString CannotOpen =
    QStringLiteral("Unable to open 'Brastonwick.db'.  Restore functionality is not available.");

// Runs an interaction inside the nested event loop of the next modal wait.
void DuringWait(int delay, std::function<void()> interaction)
{
    QTimer::singleShot(delay, qApp, std::move(interaction));
}

QString FakeVmrun() { return QStringLiteral(FAKE_TOOLS_DIR "/vmrun"); }
} // namespace

// The main window's frame: toolbar, menus and their enabling, the help and about windows, the
// splash, the opening with its tool checks and messages, and the saved frame.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    VersionServer *Server = nullptr;
    QTemporaryDir Tools;
    QString vmRun_String;

    Brastonwick_Window *NewWindow()
    {
        delete Brastonwick_Window::Existing();
        return Brastonwick_Window::Instance();
    }

    static void WriteSavedFrame(int left, int top, int width, int height)
    {
        QDir().mkpath(Brastonwick_Application::DataFolderPath());
        QFile::remove(Brastonwick_Application::DatabasePath());
        Database db;
        QVERIFY(db.Open(Brastonwick_Application::DatabasePath(), Database::Mode::CreateOrOpen,
                        Configuration_Database::Key()));
        QVERIFY(db.Execute(QStringLiteral(
            "Create Table Window (Name Text, Left Integer, Top Integer, Width Integer, Height Integer)")));
        QVERIFY(db.Execute(QStringLiteral("Insert Into Window Values ('Result', 1, 2, 3, 4)")));
        QVERIFY(db.Execute(QStringLiteral("Insert Into Window Values (?, ?, ?, ?, ?)"),
                           {QStringLiteral("Brastonwick"), left, top, width, height}));
        db.Close();
    }

private slots:
    void initTestCase()
    {
        Server = PrepareMainWindowTests(this);
        App()->Event_Open({FakeVmrun()});
        QVERIFY(!App()->vmRun_String.isEmpty());
        vmRun_String = App()->vmRun_String;
        About_Window::SetSplashMilliseconds(1);
    }

    void init()
    {
        Alerts::TakeRecords();
        WebPages::TakeOpened();
        Choosers::TakeStartFolders();
        Server->RequestLines.clear();
        App()->vmRun_String = vmRun_String;
        App()->Quiting_Boolean = false;
        App()->Shift_Boolean = false;
        QFile::remove(Brastonwick_Application::DatabasePath());
    }

    // Nothing here may end the run.
    void cleanup() { QVERIFY(!App()->QuitRequested()); }

    void cleanupTestCase() { delete Brastonwick_Window::Existing(); }

    // ---- Toolbar ---------------------------------------------------------------------------

    void toolbarButtonsByCaption()
    {
        Brastonwick_Window *window = NewWindow();
        const QHash<QString, int> expected{{"Add", 0}, {"Edit", 1}, {"Build", 3}, {"View", 4}, {"Help", 6}};
        QCOMPARE(window->ToolButton_Dictionary(), expected);
        QCOMPARE(MainToolbar(window)->Count(), 7);
        QVERIFY(window->ToolButtonEnabled("Add"));
        QVERIFY(window->ToolButtonEnabled("Edit"));
        QVERIFY(window->ToolButtonEnabled("Build"));
        QVERIFY(!window->ToolButtonEnabled("View"));
        QVERIFY(window->ToolButtonEnabled("Help"));
        QCOMPARE(window->ToolButton("View")->toolTip(),
                 QStringLiteral("View, Copy and Execute a Built Command and View any Execution Results"));
        QStringList add, edit;
        for (QAction *item : window->Add_MenuItem()->actions())
            add << item->text();
        for (QAction *item : window->Edit_MenuItem()->actions())
            edit << item->text();
        QCOMPARE(add, QStringList({"Virtual Machine", "Path", "Remote Hosts"}));
        QCOMPARE(edit, QStringList({"Guest Logins", "Encryption Passwords"}));
        for (const char *caption : {"Add", "Edit", "Build", "View", "Help"})
            QVERIFY2(!window->ToolButton(caption)->icon().isNull(), qPrintable(caption));
    }

    // Every item in toolbar order, the spaces included: its name, style, caption, help tag and
    // state at creation.
    void toolbarItems_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("helpTag");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("Add") << 0 << "Add_ToolButton" << int(Toolbar::DropDownButton) << "Add"
                             << "Add a Virtual Machine, Path or Remote Host to Brastonwick" << true;
        QTest::newRow("Edit") << 1 << "Edit_ToolButton" << int(Toolbar::DropDownButton) << "Edit"
                              << "Edit Guest Logins or Encryption Passwords" << true;
        QTest::newRow("space") << 2 << "Space_ToolButton" << int(Toolbar::Space) << "" << "" << true;
        QTest::newRow("Build") << 3 << "Build_ToolButton" << int(Toolbar::PushButton) << "Build"
                               << "Build a Command" << true;
        QTest::newRow("View") << 4 << "View_ToolButton" << int(Toolbar::PushButton) << "View"
                              << "View, Copy and Execute a Built Command and View any Execution Results" << false;
        QTest::newRow("flexible space") << 5 << "FlexibleSpace_ToolButton" << int(Toolbar::FlexibleSpace) << ""
                                        << "" << true;
        QTest::newRow("Help") << 6 << "Help_ToolButton" << int(Toolbar::PushButton) << "Help"
                              << "Help for Brastonwick and VMware CLIs" << true;
    }

    void toolbarItems()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(int, style);
        QFETCH(QString, caption);
        QFETCH(QString, helpTag);
        QFETCH(bool, enabled);

        Brastonwick_Toolbar toolbar;
        QCOMPARE(toolbar.Count(), 7);
        QAction *item = toolbar.Item(position);
        QVERIFY(item);
        QCOMPARE(item->objectName(), name);
        QCOMPARE(int(toolbar.ItemStyle(position)), style);
        QCOMPARE(toolbar.Caption(position), caption);
        QCOMPARE(item->isEnabled(), enabled);
        if (!caption.isEmpty()) {
            QCOMPARE(item->toolTip(), helpTag);
            QVERIFY(!item->icon().isNull());
        }
    }

    // The desktop theme's icon comes first; without one our own picture stands in.
    void toolbarIconsThemeFirst()
    {
        const QString themeName = QIcon::themeName();
        const QStringList searchPaths = QIcon::themeSearchPaths();
        QTemporaryDir themes;
        QDir(themes.path()).mkpath(QStringLiteral("probe/48x48/actions"));
        QFile index(themes.path() + QStringLiteral("/probe/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=probe\nDirectories=48x48/actions\n\n[48x48/actions]\nSize=48\nType=Fixed\n");
        index.close();
        QImage red(48, 48, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(themes.path() + QStringLiteral("/probe/48x48/actions/list-add.png")));
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("probe"));

        Brastonwick_Toolbar toolbar;
        QCOMPARE(toolbar.Add_ToolButton->icon().name(), QStringLiteral("list-add"));
        QCOMPARE(toolbar.Add_ToolButton->icon().pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::red));
        // No theme icon for the others: our pictures.
        const QImage ours = Pictures::Picture(QStringLiteral("cog.png")).toImage();
        QVERIFY(!ours.isNull());
        QCOMPARE(toolbar.Build_ToolButton->icon().pixmap(48, 48).toImage().convertToFormat(ours.format()), ours);
        for (QAction *button : {toolbar.Edit_ToolButton, toolbar.View_ToolButton, toolbar.Help_ToolButton})
            QVERIFY(!button->icon().pixmap(48, 48).isNull());

        QIcon::setThemeName(themeName);
        QIcon::setThemeSearchPaths(searchPaths);
    }

    void toolbarActions()
    {
        Brastonwick_Window *window = NewWindow();
        // A click reported for Add or Edit acts only through their menus.
        window->My_Toolbar_Action(0);
        window->My_Toolbar_Action(1);
        QVERIFY(Choosers::TakeStartFolders().isEmpty());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        // Add > Virtual Machine reaches the inventory's file chooser (cancelled here).
        window->My_Toolbar_DropDownMenuAction(0, window->DropDownItem(window->Add_MenuItem(), "Virtual Machine"));
        QCOMPARE(Choosers::TakeStartFolders().size(), 1);

        // Help shows the help window as a sheet of the main window, modal to it.
        window->show();
        bool shown = false;
        DuringWait(0, [&] {
            Help_Window *help = Help_Window::Existing();
            shown = help && help->isVisible() && help->parentWidget() == window &&
                    help->windowModality() == Qt::WindowModal;
            if (help)
                QTest::keyClick(help, Qt::Key_Escape);
        });
        window->My_Toolbar_Action(window->ToolButton_Dictionary().value("Help"));
        QVERIFY(shown);
        QVERIFY(!Help_Window::Existing());
        QVERIFY(window->ToolButtonEnabled("Help"));
    }

    // ---- Help window -----------------------------------------------------------------------

    void helpWindowLinksAndClosing()
    {
        Brastonwick_Window *window = NewWindow();
        window->show();
        QList<QRect> firstLayout;
        QStringList problems;
        DuringWait(0, [&] {
            Help_Window *help = Help_Window::Existing();
            if (!help) {
                problems << "no help window";
                return;
            }
            if (help->size() != QSize(600, 278) || help->windowTitle() != QLatin1String("Brastonwick"))
                problems << "frame";
            for (int i = 0; i < Help_Window::LabelCount; ++i) {
                QLabel *label = help->My_Label(i);
                const double measured = QFontMetricsF(help->font()).horizontalAdvance(label->text());
                if (label->geometry() != Help_Window::FitLabel(Help_Window::DesignedLabelFrame(i), measured))
                    problems << "label " + QString::number(i);
                if (!label->font().bold() || !label->font().underline())
                    problems << "label font";
                firstLayout << label->geometry();
                QTest::mouseClick(label, Qt::LeftButton);
            }
            for (int i = 0; i < Help_Window::CanvasCount; ++i) {
                firstLayout << help->My_Canvas(i)->geometry();
                QTest::mouseClick(help->My_Canvas(i), Qt::LeftButton, {}, QPoint(2, 2));
            }
            QTest::keyClick(help, Qt::Key_A);
            if (!help->isVisible() || help->Event_KeyDown(QStringLiteral("a")))
                problems << "another key closed it";
            // Between the controls: closes.
            QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(300, 5));
        });
        window->My_Toolbar_Action(6);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(", ")));
        QVERIFY(!Help_Window::Existing());
        const QList<QUrl> expected{WebPages::Address(WebPages::Page::MakerSupport),
                                   WebPages::Address(WebPages::Page::VMwareVIXAPI),
                                   WebPages::Address(WebPages::Page::VMwareVirtualDiskDevelopmentKit),
                                   WebPages::Address(WebPages::Page::VMwareOpenVirtualizationFormatTool),
                                   WebPages::Address(WebPages::Page::VMwarevSphereCommandLineInterface),
                                   WebPages::Address(WebPages::Page::MakerHome),
                                   WebPages::Address(WebPages::Page::VMwareHome)};
        QCOMPARE(WebPages::TakeOpened(), expected);
        QCOMPARE(expected.at(1), QUrl("https://communities.vmware.com/community/vmtn/developer/forums/automationapi"));

        // A second showing is built anew, with the same layout.
        QList<QRect> secondLayout;
        DuringWait(0, [&] {
            Help_Window *help = Help_Window::Existing();
            for (int i = 0; i < Help_Window::LabelCount; ++i)
                secondLayout << help->My_Label(i)->geometry();
            for (int i = 0; i < Help_Window::CanvasCount; ++i)
                secondLayout << help->My_Canvas(i)->geometry();
            help->Event_KeyDown(QString(QChar(27)));
        });
        window->My_Toolbar_Action(6);
        QCOMPARE(secondLayout, firstLayout);
        const QRect canvas0 = Help_Window::FitCanvas(Help_Window::DesignedCanvasFrame(0),
                                                     Pictures::Picture("makerLogo.png").size(),
                                                     Pictures::Picture("VMwareLogo.png").size(), 0);
        QCOMPARE(firstLayout.at(Help_Window::LabelCount), canvas0);
    }

    // ---- About window and splash -----------------------------------------------------------

    void splashDefaultsToFourSeconds()
    {
        About_Window::SetSplashMilliseconds(0);
        About_Window *about = About_Window::Instance();
        QVERIFY(!about->My_Timer);
        about->Splash();
        QVERIFY(about->My_Timer);
        QCOMPARE(about->My_Timer->interval(), 4000);
        QVERIFY(about->My_Timer->isSingleShot());
        QVERIFY(about->My_Timer->isActive());
        QCOMPARE(about->size(), QSize(600, 238));
        QCOMPARE(about->My_Label->text(), About_Window::ComposeText(ProgramVersion::ShortText(), About_Window::NoticeLine()));
        about->close();
        QTRY_VERIFY(!About_Window::Existing());
        About_Window::SetSplashMilliseconds(1);
    }

    void splashCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("timer") << "timer";
        QTest::newRow("click") << "click";
        QTest::newRow("Escape") << "Escape";
    }

    void splashCloses()
    {
        QFETCH(QString, how);
        Brastonwick_Window *window = NewWindow();
        window->show();
        About_Window::SetSplashMilliseconds(how == QLatin1String("timer") ? 300 : 60000);
        bool sheet = false;
        bool keptOpenByOtherKey = false;
        DuringWait(50, [&] {
            About_Window *about = About_Window::Existing();
            if (!about)
                return;
            sheet = about->isVisible() && about->parentWidget() == window && about->windowModality() == Qt::WindowModal;
            QTest::keyClick(about, Qt::Key_A);
            keptOpenByOtherKey = About_Window::Existing() && about->isVisible();
            if (how == QLatin1String("click"))
                QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(300, 200));
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(about, Qt::Key_Escape);
        });
        QElapsedTimer clock;
        clock.start();
        About_Window *about = About_Window::Instance();
        about->Splash();
        about->ShowModalWithin(window);
        const qint64 waited = clock.elapsed();
        About_Window::SetSplashMilliseconds(1);
        QVERIFY(sheet);
        QVERIFY(keptOpenByOtherKey);
        QVERIFY(!About_Window::Existing());
        if (how == QLatin1String("timer"))
            QVERIFY2(waited >= 290 && waited < 5000, qPrintable(QString::number(waited)));
        else
            QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
    }

    // From the menu the about window has no timer: it stays until a click or Escape.
    void aboutFromTheMenuHasNoTimer()
    {
        Brastonwick_Window *window = NewWindow();
        window->show();
        About_Window::SetSplashMilliseconds(50);
        bool noTimer = false;
        bool stillOpen = false;
        DuringWait(0, [&] {
            About_Window *about = About_Window::Existing();
            noTimer = about && !about->My_Timer;
            QTest::qWait(200);
            stillOpen = About_Window::Existing() && about->isVisible();
            if (About_Window::Existing())
                QTest::keyClick(about, Qt::Key_Escape);
        });
        window->HelpAboutBrastonwick()->trigger();
        About_Window::SetSplashMilliseconds(1);
        QVERIFY(noTimer);
        QVERIFY(stillOpen);
        QVERIFY(!About_Window::Existing());
    }

    // ---- Menus -----------------------------------------------------------------------------

    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");

        const auto row = [](const char *name, const char *parent, const char *caption, const char *shortcut) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << QString::fromLatin1(caption) << QKeySequence(QString::fromLatin1(shortcut));
        };
        row("FileMenu", "", "&File", "");
        row("FileQuit", "FileMenu", "&Quit", "Ctrl+Q");
        row("EditUndo", "EditMenu", "&Undo", "Ctrl+Z");
        row("EditCut", "EditMenu", "Cu&t", "Ctrl+X");
        row("EditCopy", "EditMenu", "&Copy", "Ctrl+C");
        row("EditPaste", "EditMenu", "&Paste", "Ctrl+V");
        row("EditClear", "EditMenu", "&Delete", "");
        row("EditSelectAll", "EditMenu", "Select &All", "Ctrl+A");
        row("VirtualMachineMenu", "", "&Virtual Machine", "");
        row("VirtualMachineAdd", "VirtualMachineMenu", "&Add", "");
        row("VirtualMachineAddVirtualMachine", "VirtualMachineAdd", "&Virtual Machine", "");
        row("VirtualMachineAddPath", "VirtualMachineAdd", "&Path", "");
        row("VirtualMachineAddRemoteHosts", "VirtualMachineAdd", "&Remote Hosts", "");
        row("VirtualMachineEdit", "VirtualMachineMenu", "&Edit", "");
        row("VirtualMachineEditGuestLogins", "VirtualMachineEdit", "&Guest Logins", "");
        row("VirtualMachineEditEncryptionPasswords", "VirtualMachineEdit", "&Encryption Passwords", "");
        row("VirtualMachineRemove", "VirtualMachineMenu", "&Remove", "");
        row("CommandBuild", "CommandMenu", "&Build", "Ctrl+Shift+B");
        row("CommandView", "CommandMenu", "&View", "Ctrl+Shift+V");
        row("LogDelete", "LogMenu", "&Delete", "");
        row("HelpAboutBrastonwick", "HelpMenu", "About Brastonwick", "");
        row("HelpSupport", "HelpMenu", "Support", "");
        row("HelpVMwareVIXAPI", "HelpMenu", "VMware VIX API", "");
        row("HelpVMwareVirtualDiskDevelopmentKit", "HelpMenu", "VMware Virtual Disk Development Kit", "");
        row("HelpVMwareOpenVirtualizationFormatTool", "HelpMenu", "VMware Open Virtualization Format Tool", "");
        row("HelpVMwarevSphereCommandLineInterface", "HelpMenu", "VMware vSphere Command-Line Interface", "");
    }

    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        static Brastonwick_Window *window = NewWindow();
        QAction *item = window->MenuItem(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
        QVERIFY(item->isVisible());
        if (parent.isEmpty()) {
            QVERIFY(window->menuBar()->actions().contains(item));
        } else {
            QMenu *menu = window->MenuItem(parent)->menu();
            QVERIFY(menu);
            QVERIFY(menu->actions().contains(item));
        }
        if (name == QLatin1String("FileQuit"))
            QCOMPARE(item->menuRole(), QAction::QuitRole);
    }

    void menuOrder()
    {
        Brastonwick_Window *window = NewWindow();
        QStringList bar;
        for (QAction *menu : window->menuBar()->actions())
            bar << menu->objectName();
        QCOMPARE(bar, QStringList({"FileMenu", "EditMenu", "VirtualMachineMenu", "CommandMenu", "LogMenu", "HelpMenu"}));
        QStringList help;
        for (QAction *item : window->HelpMenu()->menu()->actions())
            help << item->objectName();
        QCOMPARE(help, QStringList({"HelpAboutBrastonwick", "HelpSeparator0", "HelpSupport", "HelpSeparator1",
                                    "HelpVMwareVIXAPI", "HelpVMwareVirtualDiskDevelopmentKit",
                                    "HelpVMwareOpenVirtualizationFormatTool",
                                    "HelpVMwarevSphereCommandLineInterface"}));
        // Every other menu and submenu, item by item.
        const auto names = [window](QAction *menu) {
            QStringList items;
            for (QAction *item : menu->menu()->actions())
                items << item->objectName();
            return items;
        };
        QCOMPARE(names(window->FileMenu()), QStringList({"FileQuit"}));
        QCOMPARE(names(window->EditMenu()), QStringList({"EditUndo", "UntitledMenu1", "EditCut", "EditCopy",
                                                         "EditPaste", "EditClear", "UntitledMenu0",
                                                         "EditSelectAll"}));
        QCOMPARE(names(window->VirtualMachineMenu()), QStringList({"VirtualMachineAdd", "VirtualMachineEdit",
                                                                   "VirtualMachineSeparator",
                                                                   "VirtualMachineRemove"}));
        QCOMPARE(names(window->VirtualMachineAdd()), QStringList({"VirtualMachineAddVirtualMachine",
                                                                  "VirtualMachineAddPath",
                                                                  "VirtualMachineAddRemoteHosts"}));
        QCOMPARE(names(window->VirtualMachineEdit()), QStringList({"VirtualMachineEditGuestLogins",
                                                                   "VirtualMachineEditEncryptionPasswords"}));
        QCOMPARE(names(window->CommandMenu()), QStringList({"CommandBuild", "CommandView"}));
        QCOMPARE(names(window->LogMenu()), QStringList({"LogDelete"}));
        QVERIFY(window->UntitledMenu1()->isSeparator());
        QVERIFY(window->HelpSeparator1()->isSeparator());
        QVERIFY(window->HelpSeparator0()->isSeparator());
        QVERIFY(window->UntitledMenu0()->isSeparator());
        QVERIFY(window->VirtualMachineSeparator()->isSeparator());
    }

    void menuEnabling_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("remoteHostsEntry");    // the Add drop-down's "Remote Hosts"
        QTest::addColumn<bool>("vmrun");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<bool>("remoteHostsBefore");   // the menu item's state before
        // Expected: Add, Add > Remote Hosts, Edit, Remove, Build, View, Log > Delete.
        QTest::addColumn<QList<bool>>("expected");

        using L = QList<bool>;
        QTest::newRow("all enabled") << true << true << true << true << true << false << false
                                     << L{true, true, true, true, true, true, true};
        QTest::newRow("without vmrun") << true << true << true << false << false << false << true
                                       << L{true, false, true, true, true, true, true};
        QTest::newRow("without vmrun, a stale queue is not read") << true << true << true << false << false
                                                                  << true << true
                                                                  << L{true, false, true, true, true, true, true};
        QTest::newRow("import running keeps Remote Hosts as it was (on)") << false << true << true << true << true
                                                                          << false << true
                                                                          << L{false, true, true, false, true, true, true};
        QTest::newRow("import running keeps Remote Hosts as it was (off)") << false << true << true << true << true
                                                                           << false << false
                                                                           << L{false, false, true, false, true, true, true};
        QTest::newRow("empty inventory") << true << false << true << true << true << false << false
                                         << L{true, true, false, false, true, true, true};
        QTest::newRow("empty log") << true << true << false << true << true << false << false
                                   << L{true, true, true, true, true, false, false};
        QTest::newRow("an entry queued") << true << true << true << true << true << true << false
                                         << L{true, true, true, true, true, true, false};
    }

    void menuEnabling()
    {
        QFETCH(bool, add);
        QFETCH(bool, edit);
        QFETCH(bool, view);
        QFETCH(bool, remoteHostsEntry);
        QFETCH(bool, vmrun);
        QFETCH(bool, queued);
        QFETCH(bool, remoteHostsBefore);
        QFETCH(QList<bool>, expected);

        Brastonwick_Window *window = NewWindow();
        App()->vmRun_String = vmrun ? vmRun_String : QString();
        if (queued)
            App()->My_BrastonwickShell->Enqueue(7, {"/bin/true"});
        window->SetToolButtonEnabled("Add", add);
        window->SetToolButtonEnabled("Edit", edit);
        window->SetToolButtonEnabled("View", view);
        window->DropDownItem(window->Add_MenuItem(), "Remote Hosts")->setEnabled(remoteHostsEntry);
        window->VirtualMachineAddRemoteHosts()->setEnabled(remoteHostsBefore);

        // The platform raises the enabling before it shows a menu of the bar.
        emit window->VirtualMachineMenu()->menu()->aboutToShow();
        emit window->LogMenu()->menu()->aboutToShow();

        const QList<bool> actual{window->VirtualMachineAdd()->isEnabled(),
                                 window->VirtualMachineAddRemoteHosts()->isEnabled(),
                                 window->VirtualMachineEdit()->isEnabled(),
                                 window->VirtualMachineRemove()->isEnabled(),
                                 window->CommandBuild()->isEnabled(),
                                 window->CommandView()->isEnabled(),
                                 window->LogDelete()->isEnabled()};
        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
        QCOMPARE(actual, expected);
        // The items without a rule stay enabled.
        for (QAction *item : {window->VirtualMachineAddVirtualMachine(), window->VirtualMachineAddPath(),
                              window->VirtualMachineEditGuestLogins(), window->HelpAboutBrastonwick(),
                              window->HelpSupport(), window->FileQuit()})
            QVERIFY(item->isEnabled());
    }

    // Keyboard shortcuts follow the buttons at once, without a menu being opened.
    void shortcutsFollowTheButtons()
    {
        Brastonwick_Window *window = NewWindow();
        QVERIFY(!window->CommandView()->isEnabled());
        window->SetToolButtonEnabled("View", true);
        QVERIFY(window->CommandView()->isEnabled());
        window->SetToolButtonEnabled("Add", false);
        QVERIFY(!window->VirtualMachineAdd()->isEnabled());
        QVERIFY(!window->VirtualMachineRemove()->isEnabled());
        // After the queue has emptied, Delete comes back at the next menu use.
        App()->My_BrastonwickShell->Enqueue(3, {"/bin/true"});
        emit window->LogMenu()->menu()->aboutToShow();
        QVERIFY(!window->LogDelete()->isEnabled());
        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
        emit window->LogMenu()->menu()->aboutToShow();
        QVERIFY(window->LogDelete()->isEnabled());
    }

    void menuPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("Support") << "HelpSupport" << QUrl(QStringLiteral(BRASTONWICK_SUPPORT_URL));
        QTest::newRow("VIX API") << "HelpVMwareVIXAPI"
            << QUrl("https://communities.vmware.com/community/vmtn/developer/forums/automationapi");
        QTest::newRow("VDDK") << "HelpVMwareVirtualDiskDevelopmentKit"
            << QUrl("https://communities.vmware.com/community/vmtn/developer/forums/vddk");
        QTest::newRow("OVF Tool") << "HelpVMwareOpenVirtualizationFormatTool"
            << QUrl("https://communities.vmware.com/community/vmtn/automationtools/ovf");
        QTest::newRow("vSphere CLI") << "HelpVMwarevSphereCommandLineInterface"
            << QUrl("https://communities.vmware.com/community/vmtn/automationtools/vsphere_cli");
    }

    void menuPages()
    {
        QFETCH(QString, item);
        QFETCH(QUrl, page);
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        window->MenuItem(item)->trigger();
        QCOMPARE(WebPages::TakeOpened(), QList<QUrl>{page});
    }

    // The menu handlers reach the window's methods; the shortcuts work once the buttons allow.
    void menuCommandsReachTheirMethods()
    {
        Brastonwick_Window *window = NewWindow();
        MachineList(window)->AddRow({QString(), QStringLiteral("Ubuntu"), QStringLiteral("/vms"), QString()});
        AppendLogEntry(window, {QStringLiteral("2024-01-01 10:00:00"), QString(), QString(), QStringLiteral("List")});
        MachineList(window)->SetListIndex(-1);
        window->LogViewer()->SelectRow(-1);
        window->SetToolButtonEnabled("View", true);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select a Log Entry.")});
        window->VirtualMachineRemove()->trigger();
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select one or more Virtual Machines.")});
        window->VirtualMachineEditGuestLogins()->trigger();
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select one or more Virtual Machines.")});
        window->LogDelete()->trigger();
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select one or more Log entries.")});
        window->VirtualMachineAddPath()->trigger();
        QCOMPARE(Choosers::TakeStartFolders().size(), 1);

        // A disabled View lets the shortcut do nothing.
        window->SetToolButtonEnabled("View", false);
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // The Edit menu works on the focused control.
    void editMenuActsOnTheFocusedControl()
    {
        Brastonwick_Window *window = NewWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        CatalogueText(window)->setPlainText(QStringLiteral("Starts a virtual machine."));
        CatalogueText(window)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(CatalogueText(window)));
        window->EditSelectAll()->trigger();
        QCOMPARE(CatalogueText(window)->textCursor().selectedText(), QStringLiteral("Starts a virtual machine."));
        window->EditClear()->trigger();          // read-only: nothing is deleted
        QCOMPARE(CatalogueText(window)->toPlainText(), QStringLiteral("Starts a virtual machine."));
    }

    // ---- Opening ---------------------------------------------------------------------------

    // Without vmrun, declining the offer: Remote Hosts off for the run, no empty-inventory
    // message, Edit off for the empty inventory, and the update check still runs.
    void openingWithoutVmrun()
    {
        App()->vmRun_String.clear();
        App()->vmRunCandidates_List = {QStringLiteral("/usr/bin/vmrun"), QStringLiteral("/opt/vmrun")};
        Brastonwick_Window *window = NewWindow();
        MachineList(window)->DeleteAllRows();
        Alerts::QueueAnswer(false);             // declines the download offer
        window->Event_Open({});
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().Text, VmrunOffer());
        QVERIFY(records.first().Question);
        QVERIFY(records.first().Caution);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), ProgramVersion::ShortText());
        QVERIFY(!window->DropDownItem(window->Add_MenuItem(), "Remote Hosts")->isEnabled());
        QVERIFY(!window->VirtualMachineAddRemoteHosts()->isEnabled());
        QVERIFY(window->VirtualMachineAddPath()->isEnabled());
        QVERIFY(!window->ToolButtonEnabled("Edit"));
        QVERIFY(!window->ToolButtonEnabled("View"));
        QVERIFY(window->vDiskManager_String.isEmpty());
        QCOMPARE(Server->Requests(), 1);
        QVERIFY(WebPages::TakeOpened().isEmpty());
        // Quit stays reachable where there is no application menu.
        QCOMPARE(window->FileMenu()->isVisible(), !Brastonwick_MenuBar::PlatformHasApplicationMenu());
        QVERIFY(!App()->Quiting_Boolean);
    }

    void openingWithoutVDiskManager()
    {
        Brastonwick_Window *window = NewWindow();
        MachineList(window)->DeleteAllRows();
        QSignalSpy passes(App()->My_ListShell, &List_Shell::PassStarted);
        Alerts::QueueAnswer(false);
        const QString missing = Tools.filePath(QStringLiteral("missing/vmware-vdiskmanager"));
        window->Event_Open({missing});
        const QString offer = Download_Offer::Question(Download_Offer::Tool::vDiskManager, Download_Offer::Current(), {missing});
        QCOMPARE(Alerts::TakeTexts(), QStringList({offer, EmptyInventory}));
        QVERIFY(window->vDiskManager_String.isEmpty());
        QVERIFY(!window->ToolButtonEnabled("Edit"));
        QVERIFY(window->DropDownItem(window->Add_MenuItem(), "Remote Hosts")->isEnabled());
        // No listing for an empty inventory.
        QCOMPARE(passes.count(), 0);
        QCOMPARE(Server->Requests(), 1);
    }

    // With both tools and rows in both lists: no message, the first status listing starts, Edit
    // stays on and View comes on.
    void openingWithEverything()
    {
        const QString tool = Tools.filePath(QStringLiteral("VMware Fusion/vmware-vdiskmanager"));
        QDir().mkpath(QFileInfo(tool).path());
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        qputenv("FAKE_VMRUN_SLEEP", "3");

        Brastonwick_Window *window = NewWindow();
        MachineList(window)->DeleteAllRows();
        MachineList(window)->AddRow({QString(), QStringLiteral("Ubuntu"), QStringLiteral("/vms"), QString()});
        AppendLogEntry(window, {QStringLiteral("2024-01-01 10:00:00"), QString(), QString(), QStringLiteral("List")});
        QSignalSpy passes(App()->My_ListShell, &List_Shell::PassStarted);
        window->Event_Open({Tools.filePath(QStringLiteral("missing")), tool});
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(window->vDiskManager_String, QLatin1Char('"') + tool + QLatin1Char('"'));
        QCOMPARE(passes.count(), 1);                            // a listing pass has begun
        QVERIFY(window->ToolButtonEnabled("Edit"));
        QVERIFY(window->ToolButtonEnabled("View"));
        QVERIFY(window->CommandView()->isEnabled());
        QCOMPARE(Server->Requests(), 1);
        App()->My_ListShell->Stop();
        qunsetenv("FAKE_VMRUN_SLEEP");
    }

    // A second instance that is quitting opens nothing.
    void openingWhileQuitting()
    {
        Brastonwick_Window *window = NewWindow();
        App()->Quiting_Boolean = true;
        window->Event_Open({});
        App()->Quiting_Boolean = false;
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Brastonwick"));
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(Server->Requests(), 0);
    }

    // ---- Lists -----------------------------------------------------------------------------

    // The log's columns and the machine list's columns 1 to 3 keep no width of their own: they
    // share the list's width, at the designed size and when the window grows.
    void listColumnsShareTheListsWidth()
    {
        Brastonwick_Window *window = NewWindow();
        AppendLogEntry(window, {QStringLiteral("2026-12-30 04:05:06"), QStringLiteral("2026-12-30 04:05:07"),
                                QStringLiteral("2026-12-30 04:05:08"), QStringLiteral("Start")});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A failed entry's end time shows whole in bold: the Completed column takes at least
        // that room, the others share what it leaves.
        const QString date = QStringLiteral("2026-12-01 09:05:00");
        const int boldDate = LogList(window)->TextWidth(date, true);
        const auto verifyShared = [](ListBox *list, int firstShared, int wider = -1, int least = 0) {
            const int columns = list->columnCount();
            int total = 0;
            for (int column = 0; column < columns; ++column)
                total += list->ColumnWidth(column);
            QCOMPARE(total, list->viewport()->width());
            // Equal parts, the last one taking what the parts leave over.
            const int part = list->ColumnWidth(firstShared);
            for (int column = firstShared; column < columns - 1; ++column)
                if (column != wider)
                    QCOMPARE(list->ColumnWidth(column), part);
            QVERIFY(list->ColumnWidth(columns - 1) >= part);
            QVERIFY(list->ColumnWidth(columns - 1) < part + columns);
            if (wider >= 0) {
                QCOMPARE(list->ColumnWidth(wider), std::max(part, least));
            }
        };
        const auto verifyBoth = [&] {
            verifyShared(LogList(window), 0, Log_Entry::CompletedColumn, boldDate);
            verifyShared(MachineList(window), 1);
            QCOMPARE(MachineList(window)->ColumnWidth(0), MachineList(window)->HeaderHeight());
        };
        verifyBoth();
        if (QTest::currentTestFailed())
            return;
        const int designed = LogList(window)->ColumnWidth(0);
        // At the designed size the equal part is too narrow for it.
        QVERIFY2(designed < boldDate, qPrintable(QStringLiteral("%1 %2").arg(designed).arg(boldDate)));
        QFont bold = LogList(window)->font();
        bold.setBold(true);
        QVERIFY(QFontMetrics(bold).horizontalAdvance(date) < LogList(window)->ColumnWidth(Log_Entry::CompletedColumn));
        QVERIFY(LogList(window)->TextWidth(date, false) <= LogList(window)->TextWidth(date, true));

        // Opened on a larger screen, the window grows to twice its height.
        window->ApplyOpeningFrameRules({{1920, QRect(0, 30, 1920, 1050)}});
        QVERIFY(window->width() > 1300);
        QTRY_COMPARE(LogList(window)->width(), window->width());
        verifyBoth();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(LogList(window)->ColumnWidth(0) > designed);
        // A date and time is no longer cut short.
        const QFontMetrics metrics(LogList(window)->font());
        QVERIFY(LogList(window)->ColumnWidth(0) > metrics.horizontalAdvance(QStringLiteral("2026-12-30 04:05:06")) + 12);
        window->hide();
    }

    // ---- Saved frame -----------------------------------------------------------------------

    void savedFrameRestored()
    {
        WriteSavedFrame(150, 120, 1300, 820);
        const QList<ScreenArea> screens{{1920, QRect(0, 30, 1920, 1050)}};
        Brastonwick_Window *window = NewWindow();
        window->ApplyOpeningFrameRules(screens);
        QCOMPARE(window->maximumSize(), QSize(1920, 1050));
        QVERIFY(window->RestoreSavedFrame(screens));
        QCOMPARE(window->geometry(), QRect(150, 120, 1300, 820));

        // A frame reaching the available area's edge is ignored.
        WriteSavedFrame(0, 120, 1300, 820);
        window = NewWindow();
        window->ApplyOpeningFrameRules(screens);
        const QRect fitted = window->geometry();
        QVERIFY(window->RestoreSavedFrame(screens));
        QCOMPARE(window->geometry(), fitted);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void savedFullScreen()
    {
        WriteSavedFrame(-1, -1, -1, -1);
        App()->vmRun_String.clear();
        Brastonwick_Window *window = NewWindow();
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QVERIFY(window->isFullScreen());
        QCOMPARE(Alerts::TakeTexts(), QStringList{VmrunOffer()});
    }

    // A database that cannot be opened is told once, before the splash and the tool checks;
    // after a Shift start nothing is read and nothing is told.
    void unreadableDatabase()
    {
        QDir().mkpath(Brastonwick_Application::DataFolderPath());
        QFile file(Brastonwick_Application::DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();

        App()->vmRun_String.clear();
        Brastonwick_Window *window = NewWindow();
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).Text, CannotOpen);
        QVERIFY(records.at(0).Caution);
        QVERIFY(!records.at(0).Question);
        QCOMPARE(records.at(1).Text, VmrunOffer());
        QVERIFY(window->isVisible());

        App()->Shift_Boolean = true;
        window = NewWindow();
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QCOMPARE(Alerts::TakeTexts(), QStringList{VmrunOffer()});
    }

    void noDatabaseNoAlert()
    {
        App()->vmRun_String.clear();
        Brastonwick_Window *window = NewWindow();
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QCOMPARE(Alerts::TakeTexts(), QStringList{VmrunOffer()});
    }
};

BRASTONWICK_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

#include "main_window/Brastonwick_Window.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "commands/Command_Builder.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "inventory/Inventory.h"
#include "inventory/RemoteHost_FailureQuestion.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_MenuBar.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "main_window/Help_Window.h"
#include "main_window/WebPages.h"
#include "main_window/Window_Menus.h"
#include "main_window/Window_Opening.h"
#include "main_window/Window_SheetPresenter.h"
#include "main_window/Window_Splitters.h"
#include "platform/EdgeLocks.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <utility>

namespace {
QPointer<Brastonwick_Window> openWindow;
}

Brastonwick_Window::Brastonwick_Window(QWidget *parent, LogRestore logRestore)
    : QMainWindow(parent), My_LogRestore(logRestore)
{
    openWindow = this;
    My_Opening = new Window_Opening(*this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The designed size (content, toolbar and menu bar) is the window's maximum until the
    // opening raises it.
    ensurePolished();
    resize(sizeHint());
    setMaximumSize(sizeHint());
    // First placed in the middle of the main screen's free area, below any panel; the opening's
    // rules and the saved frame go on from there.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + std::max(0, (area.width() - width()) / 2),
             area.y() + std::max(0, (area.height() - height()) / 2));
    }
}

Brastonwick_Window::~Brastonwick_Window()
{
    if (openWindow == this)
        openWindow = nullptr;
    // The application asks the window that made the lists, while it exists.
    if (App()->ConfigurationSource() == static_cast<Configuration_Source *>(this)) {
        App()->SetConfigurationSource(nullptr);
        App()->SetLogListLookup({});
    }
    // The buttons outlive this part of the window while its children are destroyed.
    for (int position = 0; My_Toolbar && position < My_Toolbar->Count(); ++position)
        disconnect(My_Toolbar->Item(position), nullptr, this, nullptr);
}

Brastonwick_Window *Brastonwick_Window::Instance(LogRestore logRestore)
{
    if (!openWindow)
        openWindow = new Brastonwick_Window(nullptr, logRestore);
    return openWindow;
}

Brastonwick_Window *Brastonwick_Window::Existing() { return openWindow; }

void Brastonwick_Window::Layout()
{
    setWindowTitle(QStringLiteral("Brastonwick"));
    setObjectName(QStringLiteral("Brastonwick_Window"));
    My_MenuBar = Brastonwick_MenuBar::Instance();
    setMenuBar(My_MenuBar);
    Content = new QWidget(this);
    Content->setObjectName(QStringLiteral("Content"));
    // The content area's designed size; the window's own limits follow from it until the
    // opening raises the maximum.
    Content->setMinimumSize(DesignedWidth, DesignedHeight);
    Content->setMaximumSize(DesignedWidth, DesignedHeight);
    Content->resize(DesignedWidth, DesignedHeight);
    setCentralWidget(Content);
    My_EdgeLocks = new EdgeLocks(Content);
}

void Brastonwick_Window::CreateControls()
{
    if (ControlsCreated_Boolean)
        return;
    ControlsCreated_Boolean = true;
    _CreateControls0();
    CreateParts();

    // Each control's Open handler runs once all of them exist.
    VM_Listbox_Open();
    Log_Listbox_Open();
    // The store's unreadable log makes it one that cannot be opened; the opening tells that.
    if (My_LogRestore == LogRestore::WhileMade && !My_LogViewer->FinishRestore())
        My_Inventory->ForgetRestored();
    Y_Rectangle_Open();
    My_Toolbar_Open();
    Command_Listbox_Open();
    X_Rectangle_Open();
    CommandY_Rectangle_Open();
}

void Brastonwick_Window::_CreateControls0()
{
    using E = EdgeLocks::Edge;
    const auto place = [this](QWidget *control, const char *name, int left, int top, int width,
                              int height, int edges) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(left, top, width, height);
        My_EdgeLocks->Lock(control, edges);
    };

    VM_Listbox = new ListBox(Content);
    place(VM_Listbox, "VM_Listbox", 269, 0, 531, 397, E::Left | E::Top | E::Right | E::Bottom);
    VM_Listbox->SetColumnCount(4);
    VM_Listbox->SetHasHeading(true);
    VM_Listbox->SetColumnsResizable(true);
    VM_Listbox->SetMultipleSelection(true);
    VM_Listbox->SetRowsDraggable(true);
    VM_Listbox->CellTextPaint = [this](QPainter *g, int row, int column, const QRect &cell,
                                       CellTextStyle &style) {
        return VM_Listbox_CellTextPaint(g, row, column, cell, style);
    };
    VM_Listbox->KeyDown = [this](const QString &key) { return VM_Listbox_KeyDown(key); };
    connect(VM_Listbox, &ListBox::DropObject, this, &Brastonwick_Window::VM_Listbox_DropObject);
    connect(VM_Listbox, &ListBox::DoubleClick, this, &Brastonwick_Window::VM_Listbox_DoubleClick);

    Log_Listbox = new ListBox(Content);
    place(Log_Listbox, "Log_Listbox", 0, 401, 800, 199, E::Left | E::Right | E::Bottom);
    Log_Listbox->SetColumnCount(7);
    Log_Listbox->SetHasHeading(true);
    Log_Listbox->SetColumnsResizable(true);
    Log_Listbox->SetMultipleSelection(false);
    Log_Listbox->CellTextPaint = [this](QPainter *g, int row, int column, const QRect &cell,
                                        CellTextStyle &style) {
        return Log_Listbox_CellTextPaint(g, row, column, cell, style);
    };
    Log_Listbox->CellBackgroundPaint = [this](QPainter *g, int row, int column, const QRect &cell) {
        return Log_Listbox_CellBackgroundPaint(g, row, column, cell);
    };
    Log_Listbox->KeyDown = [this](const QString &key) { return Log_Listbox_KeyDown(key); };
    connect(Log_Listbox, &ListBox::DoubleClick, this, &Brastonwick_Window::Log_Listbox_DoubleClick);
    connect(Log_Listbox, &ListBox::Change, this, &Brastonwick_Window::Log_Listbox_Change);

    Y_Rectangle = new RectangleControl(Content);
    place(Y_Rectangle, "Y_Rectangle", 0, 397, 800, 4, E::Left | E::Right | E::Bottom);
    Y_Rectangle->MouseDown = [this](int x, int y) { return Y_Rectangle_MouseDown(x, y); };
    Y_Rectangle->MouseDrag = [this](int x, int y) { Y_Rectangle_MouseDrag(x, y); };

    My_Toolbar = new Brastonwick_Toolbar(this);
    addToolBar(Qt::TopToolBarArea, My_Toolbar);
    connect(My_Toolbar, &Brastonwick_Toolbar::Action, this, &Brastonwick_Window::My_Toolbar_Action);
    connect(My_Toolbar, &Brastonwick_Toolbar::DropDownMenuAction, this,
            &Brastonwick_Window::My_Toolbar_DropDownMenuAction);

    Command_Listbox = new ListBox(Content);
    place(Command_Listbox, "Command_Listbox", 0, 0, 265, 295, E::Left | E::Top | E::Bottom);
    Command_Listbox->SetColumnCount(1);
    Command_Listbox->SetHasHeading(true);
    Command_Listbox->SetColumnsResizable(false);
    Command_Listbox->SetMultipleSelection(false);
    Command_Listbox->SetHierarchical(true);
    Command_Listbox->KeyDown = [this](const QString &key) { return Command_Listbox_KeyDown(key); };
    connect(Command_Listbox, &ListBox::DoubleClick, this, &Brastonwick_Window::Command_Listbox_DoubleClick);
    connect(Command_Listbox, &ListBox::Change, this, &Brastonwick_Window::Command_Listbox_Change);
    connect(Command_Listbox, &ListBox::ExpandRow, this, &Brastonwick_Window::Command_Listbox_ExpandRow);

    X_Rectangle = new RectangleControl(Content);
    place(X_Rectangle, "X_Rectangle", 265, 0, 4, 397, E::Left | E::Top | E::Bottom);
    X_Rectangle->MouseDown = [this](int x, int y) { return X_Rectangle_MouseDown(x, y); };
    X_Rectangle->MouseDrag = [this](int x, int y) { X_Rectangle_MouseDrag(x, y); };

    Command_TextArea = new QPlainTextEdit(Content);
    place(Command_TextArea, "Command_TextArea", 0, 299, 265, 98, E::Left | E::Bottom);
    Command_TextArea->setReadOnly(true);
    Command_TextArea->setTabChangesFocus(true);
    Command_TextArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Command_TextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Command_TextArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = Command_TextArea->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Command_TextArea->setPalette(palette);

    CommandY_Rectangle = new RectangleControl(Content);
    place(CommandY_Rectangle, "CommandY_Rectangle", 0, 295, 265, 4, E::Left | E::Bottom);
    CommandY_Rectangle->MouseDown = [this](int x, int y) { return CommandY_Rectangle_MouseDown(x, y); };
    CommandY_Rectangle->MouseDrag = [this](int x, int y) { CommandY_Rectangle_MouseDrag(x, y); };

    // Tab order: the catalogue, its help text, the inventory, the log.
    for (QWidget *w : {static_cast<QWidget *>(Command_Listbox), static_cast<QWidget *>(Command_TextArea),
                       static_cast<QWidget *>(VM_Listbox), static_cast<QWidget *>(Log_Listbox)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Command_Listbox, Command_TextArea);
    setTabOrder(Command_TextArea, VM_Listbox);
    setTabOrder(VM_Listbox, Log_Listbox);

    My_Menus = std::make_unique<Window_Menus>(My_MenuBar, My_Toolbar, this);
    My_SheetPresenter = std::make_unique<Window_SheetPresenter>(this, Command_Listbox);
    My_Splitters = std::make_unique<Window_Splitters>(Window_Splitters::Controls{
        this, Content, Command_Listbox, CommandY_Rectangle, Command_TextArea, X_Rectangle, VM_Listbox,
        Y_Rectangle, Log_Listbox});
}

// Each part gets the controls and services it works with, never the window itself.
void Brastonwick_Window::CreateParts()
{
    const QHash<QString, int> buttons = My_Toolbar->CaptionPositions();
    const auto button = [this, &buttons](const char *caption) {
        return My_Toolbar->ItemByCaption(buttons, QLatin1String(caption));
    };
    My_Inventory = new Inventory({VM_Listbox, &VMs_FolderItem, button("Add"), button("Edit"), this}, this);
    Brastonwick_Application *app = App();
    Brastonwick_Shell *runner = app->My_BrastonwickShell;
    My_LogViewer = new Log_Viewer({Log_Listbox, button("View"), &vDiskManager_String, runner}, this);
    if (runner)
        ConnectRunner(runner);
    My_CommandBuilder = new Command_Builder({Command_Listbox, Command_TextArea, VM_Listbox, My_LogViewer, this,
                                             &vDiskManager_String, My_Inventory, &app->VMsPath_String},
                                            this);

    // What the application hands on to others: the log's row lookup and the records to save.
    app->SetConfigurationSource(this);
    QPointer<Log_Viewer> log = My_LogViewer;
    app->SetLogListLookup([log](int id) { return log ? log->LogListIndex(id) : -1; });
    ConnectDiscovery();
}

// The status poller reads the machine list through the inventory, and the inventory applies
// what the poller and the remote host import find.
void Brastonwick_Window::ConnectDiscovery()
{
    Brastonwick_Application *app = App();
    if (List_Shell *poller = app->My_ListShell) {
        const QPointer<Inventory> inventory = My_Inventory;
        poller->SetRows([inventory] { return inventory ? inventory->Rows() : QList<VM_Row>(); });
        connect(poller, &List_Shell::FilesTested, My_Inventory, &Inventory::SetNotFoundMarks);
        connect(poller, &List_Shell::Listed, My_Inventory, &Inventory::MarkListed);
    }
    if (ListRegisteredVM_Shell *import = app->My_ListRegisteredVMShell) {
        connect(import, &ListRegisteredVM_Shell::HostListed, My_Inventory, &Inventory::AddImportedHost);
        connect(import, &ListRegisteredVM_Shell::Finished, My_Inventory, &Inventory::ImportFinished);
        new RemoteHost_FailureQuestion(import, My_Inventory);
    }
}

void Brastonwick_Window::GatherConfiguration(const QString &quitTime, Configuration_Database::Contents *contents)
{
    if (My_Inventory)
        contents->VMs = My_Inventory->Rows();
    if (My_LogViewer)
        contents->Log = My_LogViewer->Records(quitTime, &contents->LogResults);
    contents->Windows.append(Configuration_Save::FrameOf(QStringLiteral("Brastonwick"), this));
    // A result window that was never made this run keeps the frame it had saved (the save
    // sees to that).
    if (const Result_Window *result = Result_Window::Existing())
        contents->Windows.append(Configuration_Save::FrameOf(QStringLiteral("Result"), result));
}

// The runner's reports go into the log, and the runner asks the log whether an entry's row is
// still there.
void Brastonwick_Window::ConnectRunner(Brastonwick_Shell *runner)
{
    Log_Viewer *log = My_LogViewer;
    connect(runner, &Brastonwick_Shell::EntryStarted, log, &Log_Viewer::StartEntry);
    connect(runner, &Brastonwick_Shell::ProgressChanged, log, &Log_Viewer::SetEntryProgress);
    connect(runner, &Brastonwick_Shell::OutputAppended, log, &Log_Viewer::AppendEntryResult);
    connect(runner, &Brastonwick_Shell::EntryFinished, log, &Log_Viewer::EndEntry);
    runner->SetEntryCheck([log = QPointer<Log_Viewer>(log)](int id) { return log && log->LogListIndex(id) >= 0; });
}

// ---- Toolbar buttons by caption, menus and splitters (their state is kept by the parts) ----

QAction *Brastonwick_Window::ToolButton(const QString &caption) const { return My_Menus->ToolButton(caption); }
bool Brastonwick_Window::ToolButtonEnabled(const QString &caption) const
{
    return My_Menus->ToolButtonEnabled(caption);
}
void Brastonwick_Window::SetToolButtonEnabled(const QString &caption, bool enabled)
{
    My_Menus->SetToolButtonEnabled(caption, enabled);
}
QAction *Brastonwick_Window::DropDownItem(QMenu *menu, const QString &caption) const
{
    return My_Menus->DropDownItem(menu, caption);
}
const QHash<QString, int> &Brastonwick_Window::ToolButton_Dictionary() const { return My_Menus->ToolButtons(); }
QMenu *Brastonwick_Window::Add_MenuItem() const { return My_Menus->AddMenu(); }
QMenu *Brastonwick_Window::Edit_MenuItem() const { return My_Menus->EditMenu(); }
QAction *Brastonwick_Window::MenuItem(const QString &name) const
{
    return My_Menus ? My_Menus->MenuItem(name) : nullptr;
}
void Brastonwick_Window::Event_EnableMenuItems() { My_Menus->Event_EnableMenuItems(); }
void Brastonwick_Window::My_Toolbar_Open() { My_Menus->My_Toolbar_Open(); }

int Brastonwick_Window::Drag_Integer() const { return My_Splitters->DragStart(); }
void Brastonwick_Window::Y_Rectangle_Open() { My_Splitters->Y_Rectangle_Open(); }
bool Brastonwick_Window::Y_Rectangle_MouseDown(int x, int y) { return My_Splitters->Y_Rectangle_MouseDown(x, y); }
void Brastonwick_Window::Y_Rectangle_MouseDrag(int x, int y) { My_Splitters->Y_Rectangle_MouseDrag(x, y); }
void Brastonwick_Window::X_Rectangle_Open() { My_Splitters->X_Rectangle_Open(); }
bool Brastonwick_Window::X_Rectangle_MouseDown(int x, int y) { return My_Splitters->X_Rectangle_MouseDown(x, y); }
void Brastonwick_Window::X_Rectangle_MouseDrag(int x, int y) { My_Splitters->X_Rectangle_MouseDrag(x, y); }
void Brastonwick_Window::CommandY_Rectangle_Open() { My_Splitters->CommandY_Rectangle_Open(); }
bool Brastonwick_Window::CommandY_Rectangle_MouseDown(int x, int y)
{
    return My_Splitters->CommandY_Rectangle_MouseDown(x, y);
}
void Brastonwick_Window::CommandY_Rectangle_MouseDrag(int x, int y)
{
    My_Splitters->CommandY_Rectangle_MouseDrag(x, y);
}

// ---- The window's opening and closing (the opening is its own part) -------------------------

QStringList Brastonwick_Window::DefaultVDiskManagerCandidates()
{
    return {QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmware-vdiskmanager"),
            QStringLiteral("/Library/Application Support/VMware Fusion/vmware-vdiskmanager"),
            QStringLiteral("/usr/bin/vmware-vdiskmanager")};
}

void Brastonwick_Window::Event_Open(const QStringList &candidates) { My_Opening->Event_Open(candidates); }

void Brastonwick_Window::FinishLogRestore()
{
    if (My_Opening)
        My_Opening->FinishLogRestore();
}

void Brastonwick_Window::ApplyOpeningFrameRules(const QList<ScreenArea> &screens)
{
    My_Opening->ApplyOpeningFrameRules(screens);
}

bool Brastonwick_Window::RestoreSavedFrame(const QList<ScreenArea> &screens)
{
    return My_Opening->RestoreSavedFrame(screens);
}

void Brastonwick_Window::CheckForUpdate() { My_Opening->CheckForUpdate(); }

bool Brastonwick_Window::Event_CancelClose()
{
    if (App()->Quiting_Boolean)
        return false;
    if (App()->CancelQuit())
        return true;
    // The quit routine has run and set the quitting flag, so this request passes straight on.
    App()->RequestQuit();
    return false;
}

void Brastonwick_Window::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose())
        event->ignore();
    else
        event->accept();
}

// ---- Control event handlers ----------------------------------------------------------------

void Brastonwick_Window::VM_Listbox_Open() { My_Inventory->Open(); }
void Brastonwick_Window::VM_Listbox_DropObject(const QStringList &paths) { My_Inventory->DropObject(paths); }

bool Brastonwick_Window::VM_Listbox_CellTextPaint(QPainter *g, int row, int column, const QRect &cell,
                                                  CellTextStyle &style)
{
    return My_Inventory->CellTextPaint(g, row, column, cell, style);
}

void Brastonwick_Window::VM_Listbox_DoubleClick() { My_Inventory->DoubleClick(); }
bool Brastonwick_Window::VM_Listbox_KeyDown(const QString &key) { return My_Inventory->KeyDown(key); }
void Brastonwick_Window::Log_Listbox_Open() { My_LogViewer->Open(); }

bool Brastonwick_Window::Log_Listbox_CellTextPaint(QPainter *g, int row, int column, const QRect &cell,
                                                   CellTextStyle &style)
{
    return My_LogViewer->CellTextPaint(g, row, column, cell, style);
}

bool Brastonwick_Window::Log_Listbox_CellBackgroundPaint(QPainter *g, int row, int column, const QRect &cell)
{
    return My_LogViewer->CellBackgroundPaint(g, row, column, cell);
}

void Brastonwick_Window::Log_Listbox_DoubleClick() { My_LogViewer->DoubleClick(); }
bool Brastonwick_Window::Log_Listbox_KeyDown(const QString &key) { return My_LogViewer->KeyDown(key); }
void Brastonwick_Window::Log_Listbox_Change() { My_LogViewer->Change(); }

void Brastonwick_Window::My_Toolbar_Action(int position)
{
    const QString caption = My_Toolbar->Caption(position);
    if (caption == QLatin1String("Build"))
        Build();
    else if (caption == QLatin1String("View"))
        View(true);
    else if (caption == QLatin1String("Help"))
        Help_Window::Instance()->ShowModalWithin(this);
}

void Brastonwick_Window::My_Toolbar_DropDownMenuAction(int position, QAction *item)
{
    const QString button = My_Toolbar->Caption(position);
    const QString choice = item ? item->text() : QString();
    if (button == QLatin1String("Add")) {
        if (choice == QLatin1String("Virtual Machine"))
            AddVirtualMachine();
        else if (choice == QLatin1String("Path"))
            AddPath();
        else if (choice == QLatin1String("Remote Hosts"))
            AddRemoteHosts();
    } else if (button == QLatin1String("Edit")) {
        if (choice == QLatin1String("Guest Logins"))
            EditGuestLogins();
        else if (choice == QLatin1String("Encryption Passwords"))
            EditEncryptionPasswords();
    }
}

void Brastonwick_Window::Command_Listbox_Open() { My_CommandBuilder->Open(); }
void Brastonwick_Window::Command_Listbox_DoubleClick() { My_CommandBuilder->DoubleClick(); }
void Brastonwick_Window::Command_Listbox_Change() { My_CommandBuilder->Change(); }
bool Brastonwick_Window::Command_Listbox_KeyDown(const QString &key) { return My_CommandBuilder->KeyDown(key); }
void Brastonwick_Window::Command_Listbox_ExpandRow(int row) { My_CommandBuilder->ExpandRow(row); }

// ---- Methods for the toolbar, the menus and other parts ------------------------------------

void Brastonwick_Window::AddVMs(const QString &folder, bool recursive) { My_Inventory->AddVMs(folder, recursive); }
void Brastonwick_Window::AddVM(const QString &item, bool verbose) { My_Inventory->AddVM(item, verbose); }

void Brastonwick_Window::ShowWindow(Sheet *dialog) { My_SheetPresenter->ShowWindow(dialog); }

// The log's actions never act on a log still to be restored (where the platform's menu bar
// stays usable beside the splash): it is restored first.
void Brastonwick_Window::Build()
{
    FinishLogRestore();
    My_CommandBuilder->Build();
}

void Brastonwick_Window::View(bool show)
{
    FinishLogRestore();
    My_LogViewer->View(show);
}

void Brastonwick_Window::EditGuestLogins() { My_Inventory->EditGuestLogins(); }
void Brastonwick_Window::Remove() { My_Inventory->Remove(); }
void Brastonwick_Window::AddVirtualMachine() { My_Inventory->AddVirtualMachine(); }
void Brastonwick_Window::AddPath() { My_Inventory->AddPath(); }
void Brastonwick_Window::AddRemoteHosts() { My_Inventory->AddRemoteHosts(); }
void Brastonwick_Window::EditEncryptionPasswords() { My_Inventory->EditEncryptionPasswords(); }
void Brastonwick_Window::Delete()
{
    FinishLogRestore();
    My_LogViewer->Delete();
}

// ---- Menus ---------------------------------------------------------------------------------

void Brastonwick_Window::AddMenuHandlers()
{
    using Handler = bool (Brastonwick_Window::*)();
    static const std::pair<const char *, Handler> handlers[] = {
        {"VirtualMachineEditGuestLogins", &Brastonwick_Window::_VirtualMachineEditGuestLogins_Action},
        {"CommandBuild", &Brastonwick_Window::_CommandBuild_Action},
        {"CommandView", &Brastonwick_Window::_CommandView_Action},
        {"VirtualMachineRemove", &Brastonwick_Window::_VirtualMachineRemove_Action},
        {"VirtualMachineAddPath", &Brastonwick_Window::_VirtualMachineAddPath_Action},
        {"VirtualMachineAddVirtualMachine", &Brastonwick_Window::_VirtualMachineAddVirtualMachine_Action},
        {"HelpAboutBrastonwick", &Brastonwick_Window::_HelpAboutBrastonwick_Action},
        {"VirtualMachineEditEncryptionPasswords", &Brastonwick_Window::_VirtualMachineEditEncryptionPasswords_Action},
        {"HelpVMwareOpenVirtualizationFormatTool", &Brastonwick_Window::_HelpVMwareOpenVirtualizationFormatTool_Action},
        {"HelpVMwareVirtualDiskDevelopmentKit", &Brastonwick_Window::_HelpVMwareVirtualDiskDevelopmentKit_Action},
        {"HelpVMwareVIXAPI", &Brastonwick_Window::_HelpVMwareVIXAPI_Action},
        {"HelpVMwarevSphereCommandLineInterface", &Brastonwick_Window::_HelpVMwarevSphereCommandLineInterface_Action},
        {"VirtualMachineAddRemoteHosts", &Brastonwick_Window::_VirtualMachineAddRemoteHosts_Action},
        {"LogDelete", &Brastonwick_Window::_LogDelete_Action},
        {"HelpSupport", &Brastonwick_Window::_HelpSupport_Action},
    };
    for (const auto &[name, handler] : handlers) {
        if (QAction *item = MenuItem(QLatin1String(name)))
            connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    }

    // The items follow the toolbar whenever a menu opens, and at once when a button changes, so
    // that the keyboard shortcuts match the buttons too.
    for (QMenu *menu : My_MenuBar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        connect(menu, &QMenu::aboutToShow, this, &Brastonwick_Window::Event_EnableMenuItems);
    for (int position = 0; position < My_Toolbar->Count(); ++position)
        connect(My_Toolbar->Item(position), &QAction::changed, this, &Brastonwick_Window::Event_EnableMenuItems);
    if (QAction *remoteHosts = DropDownItem(Add_MenuItem(), QStringLiteral("Remote Hosts")))
        connect(remoteHosts, &QAction::changed, this, &Brastonwick_Window::Event_EnableMenuItems);
    Event_EnableMenuItems();
}

bool Brastonwick_Window::_VirtualMachineEditGuestLogins_Action()
{
    EditGuestLogins();
    return true;
}

bool Brastonwick_Window::_CommandBuild_Action()
{
    Build();
    return true;
}

bool Brastonwick_Window::_CommandView_Action()
{
    View(true);
    return true;
}

bool Brastonwick_Window::_VirtualMachineRemove_Action()
{
    Remove();
    return true;
}

bool Brastonwick_Window::_VirtualMachineAddPath_Action()
{
    AddPath();
    return true;
}

bool Brastonwick_Window::_VirtualMachineAddVirtualMachine_Action()
{
    AddVirtualMachine();
    return true;
}

bool Brastonwick_Window::_HelpAboutBrastonwick_Action()
{
    // No splash timer: the window stays until a click or Escape.
    About_Window::Instance()->ShowModalWithin(this);
    return true;
}

bool Brastonwick_Window::_VirtualMachineEditEncryptionPasswords_Action()
{
    EditEncryptionPasswords();
    return true;
}

bool Brastonwick_Window::_HelpVMwareOpenVirtualizationFormatTool_Action()
{
    WebPages::Open(WebPages::Page::VMwareOpenVirtualizationFormatTool);
    return true;
}

bool Brastonwick_Window::_HelpVMwareVirtualDiskDevelopmentKit_Action()
{
    WebPages::Open(WebPages::Page::VMwareVirtualDiskDevelopmentKit);
    return true;
}

bool Brastonwick_Window::_HelpVMwareVIXAPI_Action()
{
    WebPages::Open(WebPages::Page::VMwareVIXAPI);
    return true;
}

bool Brastonwick_Window::_HelpVMwarevSphereCommandLineInterface_Action()
{
    WebPages::Open(WebPages::Page::VMwarevSphereCommandLineInterface);
    return true;
}

bool Brastonwick_Window::_VirtualMachineAddRemoteHosts_Action()
{
    AddRemoteHosts();
    return true;
}

bool Brastonwick_Window::_LogDelete_Action()
{
    Delete();
    return true;
}

bool Brastonwick_Window::_HelpSupport_Action()
{
    WebPages::Open(WebPages::Page::MakerSupport);
    return true;
}

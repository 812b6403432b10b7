#include "main_window/Brastonwick_Window.h"

#include "app/Brastonwick_Application.h"
#include "commands/Command_Builder.h"
#include "inventory/Inventory.h"
#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "platform/EdgeLocks.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"
#include "platform/Sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
QPointer<Brastonwick_Window> openWindow;
}

Brastonwick_Window::Brastonwick_Window(QWidget *parent) : QMainWindow(parent)
{
    openWindow = this;
    My_Inventory = new Inventory(this);
    My_LogViewer = new Log_Viewer(this);
    My_CommandBuilder = new Command_Builder(this);
    Layout();
    CreateControls();
}

Brastonwick_Window::~Brastonwick_Window()
{
    if (openWindow == this)
        openWindow = nullptr;
}

Brastonwick_Window *Brastonwick_Window::Instance()
{
    if (!openWindow)
        openWindow = new Brastonwick_Window;
    return openWindow;
}

Brastonwick_Window *Brastonwick_Window::Existing() { return openWindow; }

void Brastonwick_Window::Layout()
{
    setWindowTitle(QStringLiteral("Brastonwick"));
    setObjectName(QStringLiteral("Brastonwick_Window"));
    Content = new QWidget(this);
    Content->setObjectName(QStringLiteral("Content"));
    // The content area's designed size; the window's own limits follow from it.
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

    // Each control's Open handler runs once all of them exist.
    VM_Listbox_Open();
    Log_Listbox_Open();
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
    Y_Rectangle->setCursor(Qt::SplitVCursor);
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
    X_Rectangle->setCursor(Qt::SplitHCursor);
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
    CommandY_Rectangle->setCursor(Qt::SplitVCursor);
    CommandY_Rectangle->MouseDown = [this](int x, int y) { return CommandY_Rectangle_MouseDown(x, y); };
    CommandY_Rectangle->MouseDrag = [this](int x, int y) { CommandY_Rectangle_MouseDrag(x, y); };

    // Tab order: the catalogue, its help text, the inventory, the log.
    for (QWidget *w : {static_cast<QWidget *>(Command_Listbox), static_cast<QWidget *>(Command_TextArea),
                       static_cast<QWidget *>(VM_Listbox), static_cast<QWidget *>(Log_Listbox)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Command_Listbox, Command_TextArea);
    setTabOrder(Command_TextArea, VM_Listbox);
    setTabOrder(VM_Listbox, Log_Listbox);
}

// ---- Toolbar buttons by caption ------------------------------------------------------------

QAction *Brastonwick_Window::ToolButton(const QString &caption) const
{
    for (auto it = ToolButton_Dictionary.cbegin(); it != ToolButton_Dictionary.cend(); ++it)
        if (it.key().compare(caption, Qt::CaseInsensitive) == 0)
            return My_Toolbar->Item(it.value());
    return nullptr;
}

bool Brastonwick_Window::ToolButtonEnabled(const QString &caption) const
{
    QAction *button = ToolButton(caption);
    return button && button->isEnabled();
}

void Brastonwick_Window::SetToolButtonEnabled(const QString &caption, bool enabled)
{
    if (QAction *button = ToolButton(caption))
        button->setEnabled(enabled);
}

QAction *Brastonwick_Window::DropDownItem(QMenu *menu, const QString &caption) const
{
    if (!menu)
        return nullptr;
    for (QAction *item : menu->actions())
        if (item->text().compare(caption, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

// ---- The window's opening and closing ------------------------------------------------------

void Brastonwick_Window::Event_Open()
{
    if (App()->Quiting_Boolean)
        return;
    show();
}

bool Brastonwick_Window::Event_CancelClose()
{
    if (App()->Quiting_Boolean)
        return false;
    if (App()->CancelQuit())
        return true;
    QTimer::singleShot(0, App(), [] { App()->RequestQuit(); });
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

void Brastonwick_Window::Y_Rectangle_Open() { Y_Rectangle->SetFillColor(palette().color(QPalette::Window)); }
bool Brastonwick_Window::Y_Rectangle_MouseDown(int, int) { return false; }
void Brastonwick_Window::Y_Rectangle_MouseDrag(int, int) {}

void Brastonwick_Window::My_Toolbar_Open()
{
    ToolButton_Dictionary.clear();
    for (int position = 0; position < My_Toolbar->Count(); ++position) {
        const auto style = My_Toolbar->ItemStyle(position);
        if (style == Brastonwick_Toolbar::Space || style == Brastonwick_Toolbar::FlexibleSpace)
            continue;
        ToolButton_Dictionary.insert(My_Toolbar->Caption(position), position);
    }

    Add_MenuItem = new QMenu(this);
    Add_MenuItem->addAction(QStringLiteral("Virtual Machine"));
    Add_MenuItem->addAction(QStringLiteral("Path"));
    Add_MenuItem->addAction(QStringLiteral("Remote Hosts"));
    My_Toolbar->SetDropDownMenu(ToolButton_Dictionary.value(QStringLiteral("Add")), Add_MenuItem);

    Edit_MenuItem = new QMenu(this);
    Edit_MenuItem->addAction(QStringLiteral("Guest Logins"));
    Edit_MenuItem->addAction(QStringLiteral("Encryption Passwords"));
    My_Toolbar->SetDropDownMenu(ToolButton_Dictionary.value(QStringLiteral("Edit")), Edit_MenuItem);
}

void Brastonwick_Window::My_Toolbar_Action(int position)
{
    const QString caption = My_Toolbar->Caption(position);
    if (caption == QLatin1String("Build"))
        Build();
    else if (caption == QLatin1String("View"))
        View(true);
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

void Brastonwick_Window::X_Rectangle_Open() { X_Rectangle->SetFillColor(palette().color(QPalette::Window)); }
bool Brastonwick_Window::X_Rectangle_MouseDown(int, int) { return false; }
void Brastonwick_Window::X_Rectangle_MouseDrag(int, int) {}
void Brastonwick_Window::CommandY_Rectangle_Open() { CommandY_Rectangle->SetFillColor(palette().color(QPalette::Window)); }
bool Brastonwick_Window::CommandY_Rectangle_MouseDown(int, int) { return false; }
void Brastonwick_Window::CommandY_Rectangle_MouseDrag(int, int) {}

// ---- Methods for the toolbar, the menus and other parts ------------------------------------

void Brastonwick_Window::AddVMs(const QString &folder, bool recursive) { My_Inventory->AddVMs(folder, recursive); }
void Brastonwick_Window::AddVM(const QString &item, bool verbose) { My_Inventory->AddVM(item, verbose); }

void Brastonwick_Window::ShowWindow(Sheet *dialog)
{
    if (!dialog)
        return;
    Brastonwick_Application *app = App();
    // A sheet closed by any means other than its buttons reads as cancelled.
    app->Action_Integer = 1;

    QPushButton *defaultButton = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            defaultButton = button;
            break;
        }
    }
    if (defaultButton) {
        const int row = Command_Listbox->ListIndex();
        const bool selected = row >= 0 &&
            Command_Listbox->Cell(row, 0).compare(app->Command_String, Qt::CaseInsensitive) == 0;
        defaultButton->setText(selected ? QStringLiteral("Build") : app->Command_String);
    }
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags() | Qt::Sheet | Qt::Dialog);
    dialog->ShowAndWait(defaultButton);
}

void Brastonwick_Window::Build() { My_CommandBuilder->Build(); }
void Brastonwick_Window::View(bool show) { My_LogViewer->View(show); }
void Brastonwick_Window::EditGuestLogins() { My_Inventory->EditGuestLogins(); }
void Brastonwick_Window::Remove() { My_Inventory->Remove(); }
void Brastonwick_Window::AddVirtualMachine() { My_Inventory->AddVirtualMachine(); }
void Brastonwick_Window::AddPath() { My_Inventory->AddPath(); }
void Brastonwick_Window::AddRemoteHosts() { My_Inventory->AddRemoteHosts(); }
void Brastonwick_Window::EditEncryptionPasswords() { My_Inventory->EditEncryptionPasswords(); }
void Brastonwick_Window::Delete() { My_LogViewer->Delete(); }

#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPainter;
class QPlainTextEdit;
class Brastonwick_Toolbar;
class Command_Builder;
class EdgeLocks;
class Inventory;
class ListBox;
class Log_Viewer;
class RectangleControl;
class Sheet;
struct CellTextStyle;

// The program's main window: the command catalogue with its help text (left), the virtual
// machine inventory (right) and the log (bottom), three splitters, the toolbar and the menus.
// Its handlers route the controls' events to the parts that own the controls' contents.
class Brastonwick_Window : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 800;
    static constexpr int DesignedHeight = 600;

    explicit Brastonwick_Window(QWidget *parent = nullptr);
    ~Brastonwick_Window() override;

    // The open main window, made when none is open.
    static Brastonwick_Window *Instance();
    static Brastonwick_Window *Existing();      // the open one, or null

    // The controls.
    ListBox *VM_Listbox = nullptr;
    ListBox *Log_Listbox = nullptr;
    RectangleControl *Y_Rectangle = nullptr;
    Brastonwick_Toolbar *My_Toolbar = nullptr;
    ListBox *Command_Listbox = nullptr;
    RectangleControl *X_Rectangle = nullptr;
    QPlainTextEdit *Command_TextArea = nullptr;
    RectangleControl *CommandY_Rectangle = nullptr;
    QWidget *Content = nullptr;                 // the content area holding the seven controls

    // Fields.
    QString VMs_FolderItem;
    int Drag_Integer = 0;
    QMenu *Add_MenuItem = nullptr;
    QMenu *Edit_MenuItem = nullptr;
    QHash<QString, int> ToolButton_Dictionary;
    QString vDiskManager_String;

    // Toolbar buttons by caption (the one way other parts reach them).
    QAction *ToolButton(const QString &caption) const;
    bool ToolButtonEnabled(const QString &caption) const;
    void SetToolButtonEnabled(const QString &caption, bool enabled);
    // A drop-down item by its caption, e.g. Add > "Remote Hosts".
    QAction *DropDownItem(QMenu *menu, const QString &caption) const;

    // The parts behind the lists.
    Inventory *My_Inventory = nullptr;
    Log_Viewer *My_LogViewer = nullptr;
    Command_Builder *My_CommandBuilder = nullptr;

    // Makes the controls and raises their Open handlers; the window's own opening follows.
    void CreateControls();
    // The window's opening and its close request (true keeps the window open).
    void Event_Open();
    bool Event_CancelClose();

    // Control event handlers.
    void VM_Listbox_Open();
    void VM_Listbox_DropObject(const QStringList &paths);
    bool VM_Listbox_CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style);
    void VM_Listbox_DoubleClick();
    bool VM_Listbox_KeyDown(const QString &key);
    void Log_Listbox_Open();
    bool Log_Listbox_CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style);
    bool Log_Listbox_CellBackgroundPaint(QPainter *g, int row, int column, const QRect &cell);
    void Log_Listbox_DoubleClick();
    bool Log_Listbox_KeyDown(const QString &key);
    void Log_Listbox_Change();
    void Y_Rectangle_Open();
    bool Y_Rectangle_MouseDown(int x, int y);
    void Y_Rectangle_MouseDrag(int x, int y);
    void My_Toolbar_Open();
    void My_Toolbar_Action(int position);
    void My_Toolbar_DropDownMenuAction(int position, QAction *item);
    void Command_Listbox_Open();
    void Command_Listbox_DoubleClick();
    void Command_Listbox_Change();
    bool Command_Listbox_KeyDown(const QString &key);
    void Command_Listbox_ExpandRow(int row);
    void X_Rectangle_Open();
    bool X_Rectangle_MouseDown(int x, int y);
    void X_Rectangle_MouseDrag(int x, int y);
    void CommandY_Rectangle_Open();
    bool CommandY_Rectangle_MouseDown(int x, int y);
    void CommandY_Rectangle_MouseDrag(int x, int y);

    // Methods that the toolbar, the menus and other parts call.
    void AddVMs(const QString &folder, bool recursive);
    void AddVM(const QString &item, bool verbose);
    void ShowWindow(Sheet *dialog);
    void Build();
    void View(bool show);
    void EditGuestLogins();
    void Remove();
    void AddVirtualMachine();
    void AddPath();
    void AddRemoteHosts();
    void EditEncryptionPasswords();
    void Delete();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void _CreateControls0();

    EdgeLocks *My_EdgeLocks = nullptr;
    bool ControlsCreated_Boolean = false;
};

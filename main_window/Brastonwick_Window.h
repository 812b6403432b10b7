#pragma once

#include "app/Configuration_Source.h"
#include "platform/FrameFitting.h"
#include "platform/Sheet_Presenter.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPainter;
class QPlainTextEdit;
class Brastonwick_MenuBar;
class Brastonwick_Toolbar;
class Command_Builder;
class EdgeLocks;
class Inventory;
class ListBox;
class Brastonwick_Shell;
class Log_Viewer;
class RectangleControl;
class Sheet;
struct CellTextStyle;
struct SplitterArrangement;

// The program's main window: the command catalogue with its help text (left), the virtual
// machine inventory (right) and the log (bottom), three splitters, the toolbar and the menus.
// Its handlers route the controls' events to the parts that own the controls' contents.
class Brastonwick_Window : public QMainWindow, public Sheet_Presenter, public Configuration_Source
{
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 800;
    static constexpr int DesignedHeight = 600;

    // When the log list is filled from the store: while the window is made, with the other
    // lists, or once the window's opening has shown it (the program's own start: the window
    // appears without waiting for the log's long result texts; the splash keeps the window
    // blocked until the log is there).
    enum class LogRestore { WhileMade, AfterShown };

    explicit Brastonwick_Window(QWidget *parent = nullptr, LogRestore logRestore = LogRestore::WhileMade);
    ~Brastonwick_Window() override;

    // The open main window, made when none is open.
    static Brastonwick_Window *Instance(LogRestore logRestore = LogRestore::WhileMade);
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
    Brastonwick_MenuBar *My_MenuBar = nullptr;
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
    // Where vmware-vdiskmanager is looked for, in order.
    static QStringList DefaultVDiskManagerCandidates();

    // The window's opening (title, frame, splash, tool checks, first status listing, toolbar
    // states, update check) and its close request (true keeps the window open).
    void Event_Open(const QStringList &vDiskManagerCandidates = DefaultVDiskManagerCandidates());
    bool Event_CancelClose();
    // Fills the log from the store now when that is still to be done (the opening calls it once
    // the window is shown, the save before it gathers anything). A store whose log cannot be
    // read is one that cannot be opened: what was restored goes, and the alert says so.
    void FinishLogRestore();
    // What the quit's save writes of this window: the log restored first, then the machine
    // list's and the log's records and the frames of this window and of the result window.
    void FinishRestore() override { FinishLogRestore(); }
    void GatherConfiguration(const QString &quitTime, Configuration_Database::Contents *contents) override;
    // Makes the menu items follow the toolbar buttons and the execution queue.
    void Event_EnableMenuItems();

    // The opening frame rules and the restore of the saved frame, on the given screens.
    void ApplyOpeningFrameRules(const QList<ScreenArea> &screens);
    // False when the saved frame could not be read because the database could not be opened.
    bool RestoreSavedFrame(const QList<ScreenArea> &screens);
    // Asks for the newest version and offers its download.
    void CheckForUpdate();

    // Menu items by name, anywhere in the window's menu bar.
    QAction *MenuItem(const QString &name) const;
    QAction *HelpMenu() const { return MenuItem(QStringLiteral("HelpMenu")); }
    QAction *HelpVMwarevSphereCommandLineInterface() const { return MenuItem(QStringLiteral("HelpVMwarevSphereCommandLineInterface")); }
    QAction *HelpVMwareOpenVirtualizationFormatTool() const { return MenuItem(QStringLiteral("HelpVMwareOpenVirtualizationFormatTool")); }
    QAction *HelpVMwareVirtualDiskDevelopmentKit() const { return MenuItem(QStringLiteral("HelpVMwareVirtualDiskDevelopmentKit")); }
    QAction *HelpVMwareVIXAPI() const { return MenuItem(QStringLiteral("HelpVMwareVIXAPI")); }
    QAction *HelpSeparator1() const { return MenuItem(QStringLiteral("HelpSeparator1")); }
    QAction *HelpSupport() const { return MenuItem(QStringLiteral("HelpSupport")); }
    QAction *HelpSeparator0() const { return MenuItem(QStringLiteral("HelpSeparator0")); }
    QAction *HelpAboutBrastonwick() const { return MenuItem(QStringLiteral("HelpAboutBrastonwick")); }
    QAction *LogMenu() const { return MenuItem(QStringLiteral("LogMenu")); }
    QAction *LogDelete() const { return MenuItem(QStringLiteral("LogDelete")); }
    QAction *CommandMenu() const { return MenuItem(QStringLiteral("CommandMenu")); }
    QAction *CommandView() const { return MenuItem(QStringLiteral("CommandView")); }
    QAction *CommandBuild() const { return MenuItem(QStringLiteral("CommandBuild")); }
    QAction *VirtualMachineMenu() const { return MenuItem(QStringLiteral("VirtualMachineMenu")); }
    QAction *VirtualMachineRemove() const { return MenuItem(QStringLiteral("VirtualMachineRemove")); }
    QAction *VirtualMachineSeparator() const { return MenuItem(QStringLiteral("VirtualMachineSeparator")); }
    QAction *VirtualMachineEdit() const { return MenuItem(QStringLiteral("VirtualMachineEdit")); }
    QAction *VirtualMachineEditEncryptionPasswords() const { return MenuItem(QStringLiteral("VirtualMachineEditEncryptionPasswords")); }
    QAction *VirtualMachineEditGuestLogins() const { return MenuItem(QStringLiteral("VirtualMachineEditGuestLogins")); }
    QAction *VirtualMachineAdd() const { return MenuItem(QStringLiteral("VirtualMachineAdd")); }
    QAction *VirtualMachineAddRemoteHosts() const { return MenuItem(QStringLiteral("VirtualMachineAddRemoteHosts")); }
    QAction *VirtualMachineAddPath() const { return MenuItem(QStringLiteral("VirtualMachineAddPath")); }
    QAction *VirtualMachineAddVirtualMachine() const { return MenuItem(QStringLiteral("VirtualMachineAddVirtualMachine")); }
    QAction *EditMenu() const { return MenuItem(QStringLiteral("EditMenu")); }
    QAction *EditSelectAll() const { return MenuItem(QStringLiteral("EditSelectAll")); }
    QAction *UntitledMenu0() const { return MenuItem(QStringLiteral("UntitledMenu0")); }
    QAction *EditClear() const { return MenuItem(QStringLiteral("EditClear")); }
    QAction *EditPaste() const { return MenuItem(QStringLiteral("EditPaste")); }
    QAction *EditCopy() const { return MenuItem(QStringLiteral("EditCopy")); }
    QAction *EditCut() const { return MenuItem(QStringLiteral("EditCut")); }
    QAction *UntitledMenu1() const { return MenuItem(QStringLiteral("UntitledMenu1")); }
    QAction *EditUndo() const { return MenuItem(QStringLiteral("EditUndo")); }
    QAction *FileMenu() const { return MenuItem(QStringLiteral("FileMenu")); }
    QAction *FileQuit() const { return MenuItem(QStringLiteral("FileQuit")); }

    // The menu handlers; each returns true (handled).
    bool _VirtualMachineEditGuestLogins_Action();
    bool _CommandBuild_Action();
    bool _CommandView_Action();
    bool _VirtualMachineRemove_Action();
    bool _VirtualMachineAddPath_Action();
    bool _VirtualMachineAddVirtualMachine_Action();
    bool _HelpAboutBrastonwick_Action();
    bool _VirtualMachineEditEncryptionPasswords_Action();
    bool _HelpVMwareOpenVirtualizationFormatTool_Action();
    bool _HelpVMwareVirtualDiskDevelopmentKit_Action();
    bool _HelpVMwareVIXAPI_Action();
    bool _HelpVMwarevSphereCommandLineInterface_Action();
    bool _VirtualMachineAddRemoteHosts_Action();
    bool _LogDelete_Action();
    bool _HelpSupport_Action();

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
    // Captions the sheet's default button ("Build" when the selected catalogue row is what is
    // asked for, else what is asked for) and shows the sheet window-modal over this window.
    void ShowWindow(Sheet *dialog) override;
    void Build();
    void View(bool show);
    void EditGuestLogins();
    void Remove();
    void AddVirtualMachine();
    void AddPath();
    void AddRemoteHosts();
    void EditEncryptionPasswords();
    void Delete();

signals:
    // The log that was to be restored after the window was shown is there (or was unreadable).
    void LogRestored();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void _CreateControls0();
    void CreateParts();
    void ConnectDiscovery();
    void ConnectRunner(Brastonwick_Shell *runner);
    void AddMenuHandlers();
    // Asks whether to download VMware Fusion for a missing tool and, when the user agrees, takes
    // the offer up; true when the opening ends here (the offer taken, or a quit meanwhile).
    bool OfferDownload(const QString &question);
    // Opens VMware Fusion's download page, asks for a rerun and closes the window.
    void AcceptDownloadOffer();
    SplitterArrangement CurrentArrangement() const;
    void ApplyArrangement(const SplitterArrangement &arrangement);

    // Restores the log once the window has been exposed (drawn), or at once when it is.
    void RestoreLogWhenExposed();
    // The log's filling in steps once the window is shown, and what its end brings.
    void StartLogRestore();
    void LogRestoreEnded(bool restored);
    void CannotOpenAlert();

    EdgeLocks *My_EdgeLocks = nullptr;
    bool ControlsCreated_Boolean = false;
    LogRestore My_LogRestore = LogRestore::WhileMade;
    bool WaitingForExposure_Boolean = false;
    // The frame the opening had before it restored the saved one, for a store found unreadable
    // afterwards.
    bool FrameRestored_Boolean = false;
    QRect OpeningFrame_Rect;
    Qt::WindowStates OpeningStates;
};

#include "main_window/Brastonwick_MenuBar.h"

#include "app/Brastonwick_Application.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
QPointer<Brastonwick_MenuBar> theBar;

// Shortcuts are written with "Cmd"; Qt's "Ctrl" is the Command key on macOS.
QKeySequence Shortcut(QString text)
{
    return QKeySequence(text.replace(QLatin1String("Cmd"), QLatin1String("Ctrl")));
}

// The Edit menu's items act on the focused control the way its own keys would.
void EditFocusedControl(const char *operation)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (qstrcmp(operation, "clear") == 0) {
        if (auto *line = qobject_cast<QLineEdit *>(focus)) {
            if (!line->isReadOnly())
                line->del();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
            if (!plain->isReadOnly())
                plain->textCursor().removeSelectedText();
        } else if (auto *rich = qobject_cast<QTextEdit *>(focus)) {
            if (!rich->isReadOnly())
                rich->textCursor().removeSelectedText();
        }
        return;
    }
    const QByteArray signature = QByteArray(operation) + "()";
    if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focus, operation);
}
} // namespace

Brastonwick_MenuBar::Brastonwick_MenuBar(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("Brastonwick_MenuBar"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

Brastonwick_MenuBar *Brastonwick_MenuBar::Instance()
{
    if (!theBar)
        theBar = new Brastonwick_MenuBar;
    return theBar;
}

bool Brastonwick_MenuBar::PlatformHasApplicationMenu()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

QAction *Brastonwick_MenuBar::Item(const QString &name) const
{
    return findChild<QAction *>(name, Qt::FindChildrenRecursively);
}

QMenu *Brastonwick_MenuBar::Menu(const QString &name) const
{
    return findChild<QMenu *>(name, Qt::FindChildrenRecursively);
}

QMenu *Brastonwick_MenuBar::AddMenu(QWidget *parent, const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setMenuRole(QAction::NoRole);
    if (auto *bar = qobject_cast<QMenuBar *>(parent))
        bar->addMenu(menu);
    else if (auto *owner = qobject_cast<QMenu *>(parent))
        owner->addMenu(menu);
    return menu;
}

QAction *Brastonwick_MenuBar::AddItem(QMenu *menu, const QString &name, const QString &caption,
                                      const QString &shortcut, Kind kind)
{
    QAction *item = nullptr;
    if (kind == Kind::Separator || kind == Kind::ApplicationSeparator) {
        item = menu->addSeparator();
    } else {
        item = menu->addAction(caption);
        if (!shortcut.isEmpty())
            item->setShortcut(Shortcut(shortcut));
    }
    item->setObjectName(name);
    switch (kind) {
    case Kind::QuitItem:
        item->setMenuRole(QAction::QuitRole);
        break;
    case Kind::ApplicationItem:
        item->setMenuRole(QAction::AboutRole);
        break;
    case Kind::ApplicationSeparator:
        item->setMenuRole(QAction::ApplicationSpecificRole);
        break;
    default:
        item->setMenuRole(QAction::NoRole);
        break;
    }
    item->setEnabled(true);
    item->setVisible(true);
    return item;
}

void Brastonwick_MenuBar::Untitled0()
{
    QMenu *file = AddMenu(this, QStringLiteral("FileMenu"), QStringLiteral("&File"));
    QAction *quit = AddItem(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
                            QStringLiteral("Cmd+Q"), Kind::QuitItem);
    // The application's quit request; its quit routine decides.
    connect(quit, &QAction::triggered, this, [] { App()->RequestQuit(); });
}

void Brastonwick_MenuBar::Untitled1()
{
    QMenu *edit = AddMenu(this, QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    const auto editing = [this, edit](const char *name, const char *caption, const char *shortcut,
                                      const char *operation) {
        QAction *item = AddItem(edit, QLatin1String(name), QLatin1String(caption), QLatin1String(shortcut));
        connect(item, &QAction::triggered, this, [operation] { EditFocusedControl(operation); });
    };
    editing("EditUndo", "&Undo", "Cmd+Z", "undo");
    AddItem(edit, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), {}, Kind::Separator);
    editing("EditCut", "Cu&t", "Cmd+X", "cut");
    editing("EditCopy", "&Copy", "Cmd+C", "copy");
    editing("EditPaste", "&Paste", "Cmd+V", "paste");
    editing("EditClear", "&Delete", "", "clear");
    AddItem(edit, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), {}, Kind::Separator);
    editing("EditSelectAll", "Select &All", "Cmd+A", "selectAll");
}

void Brastonwick_MenuBar::Untitled2()
{
    QMenu *vm = AddMenu(this, QStringLiteral("VirtualMachineMenu"), QStringLiteral("&Virtual Machine"));
    QMenu *add = AddMenu(vm, QStringLiteral("VirtualMachineAdd"), QStringLiteral("&Add"));
    AddItem(add, QStringLiteral("VirtualMachineAddVirtualMachine"), QStringLiteral("&Virtual Machine"));
    AddItem(add, QStringLiteral("VirtualMachineAddPath"), QStringLiteral("&Path"));
    AddItem(add, QStringLiteral("VirtualMachineAddRemoteHosts"), QStringLiteral("&Remote Hosts"));
    QMenu *edit = AddMenu(vm, QStringLiteral("VirtualMachineEdit"), QStringLiteral("&Edit"));
    AddItem(edit, QStringLiteral("VirtualMachineEditGuestLogins"), QStringLiteral("&Guest Logins"));
    AddItem(edit, QStringLiteral("VirtualMachineEditEncryptionPasswords"), QStringLiteral("&Encryption Passwords"));
    AddItem(vm, QStringLiteral("VirtualMachineSeparator"), QStringLiteral("-"), {}, Kind::Separator);
    AddItem(vm, QStringLiteral("VirtualMachineRemove"), QStringLiteral("&Remove"));
}

void Brastonwick_MenuBar::Untitled3()
{
    QMenu *command = AddMenu(this, QStringLiteral("CommandMenu"), QStringLiteral("&Command"));
    AddItem(command, QStringLiteral("CommandBuild"), QStringLiteral("&Build"), QStringLiteral("Cmd+Shift+B"));
    AddItem(command, QStringLiteral("CommandView"), QStringLiteral("&View"), QStringLiteral("Cmd+Shift+V"));
}

void Brastonwick_MenuBar::Untitled4()
{
    QMenu *log = AddMenu(this, QStringLiteral("LogMenu"), QStringLiteral("&Log"));
    AddItem(log, QStringLiteral("LogDelete"), QStringLiteral("&Delete"));
}

void Brastonwick_MenuBar::Untitled5()
{
    QMenu *help = AddMenu(this, QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("HelpAboutBrastonwick"), QStringLiteral("About Brastonwick"), {},
            Kind::ApplicationItem);
    AddItem(help, QStringLiteral("HelpSeparator0"), QStringLiteral("-"), {}, Kind::ApplicationSeparator);
    AddItem(help, QStringLiteral("HelpSupport"), QStringLiteral("Support"));
    AddItem(help, QStringLiteral("HelpSeparator1"), QStringLiteral("-"), {}, Kind::Separator);
    AddItem(help, QStringLiteral("HelpVMwareVIXAPI"), QStringLiteral("VMware VIX API"));
    AddItem(help, QStringLiteral("HelpVMwareVirtualDiskDevelopmentKit"),
            QStringLiteral("VMware Virtual Disk Development Kit"));
    AddItem(help, QStringLiteral("HelpVMwareOpenVirtualizationFormatTool"),
            QStringLiteral("VMware Open Virtualization Format Tool"));
    AddItem(help, QStringLiteral("HelpVMwarevSphereCommandLineInterface"),
            QStringLiteral("VMware vSphere Command-Line Interface"));
}

#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The program's menu bar: File, Edit, Virtual Machine, Command, Log and Help, built in code.
// Every menu, item and separator carries its name as object name, by which the main window finds
// it and binds its handler. One bar serves the run; it is made on first use.
class Brastonwick_MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit Brastonwick_MenuBar(QWidget *parent = nullptr);

    // The bar, made when none exists.
    static Brastonwick_MenuBar *Instance();

    // A menu (its menu action), submenu, item or separator by name; null when none has it.
    QAction *Item(const QString &name) const;
    QMenu *Menu(const QString &name) const;

    // Whether the platform shows an application menu of its own (which takes Quit and About).
    static bool PlatformHasApplicationMenu();

private:
    enum class Kind { Item, Separator, QuitItem, ApplicationItem, ApplicationSeparator };

    QMenu *AddMenu(QWidget *parent, const QString &name, const QString &caption);
    QAction *AddItem(QMenu *menu, const QString &name, const QString &caption,
                     const QString &shortcut = {}, Kind kind = Kind::Item);

    void Untitled0();   // File
    void Untitled1();   // Edit
    void Untitled2();   // Virtual Machine
    void Untitled3();   // Command
    void Untitled4();   // Log
    void Untitled5();   // Help
};

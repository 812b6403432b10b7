#pragma once

#include <QObject>

class ListBox;
class Log_Viewer;
class QPlainTextEdit;
class Sheet_Presenter;

// The command catalogue behind the main window's Command_Listbox and its help text, and the
// builder that turns the selected command into a new log entry.
class Command_Builder : public QObject
{
    Q_OBJECT

public:
    // What the builder works with, all owned by the window that makes it: the catalogue and its
    // help text, the machine list whose selected rows (VM_Row) a command acts on, the log that
    // records a built command, and what shows the parameter sheets.
    struct Controls {
        ListBox *Commands = nullptr;
        QPlainTextEdit *HelpText = nullptr;
        ListBox *Machines = nullptr;
        Log_Viewer *Log = nullptr;
        Sheet_Presenter *Presenter = nullptr;
    };

    explicit Command_Builder(const Controls &controls, QObject *parent = nullptr);

    void Open();
    void DoubleClick();
    void Change();
    bool KeyDown(const QString &key);
    void ExpandRow(int row);
    void Build();

private:
    Controls My_Controls;
};

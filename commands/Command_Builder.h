#pragma once

#include <QObject>

class Brastonwick_Window;

// The command catalogue behind the main window's Command_Listbox and its help text, and the
// builder that turns the selected command into a new log entry.
class Command_Builder : public QObject
{
    Q_OBJECT

public:
    explicit Command_Builder(Brastonwick_Window *window);

    void Open();
    void DoubleClick();
    void Change();
    bool KeyDown(const QString &key);
    void ExpandRow(int row);
    void Build();

private:
    Brastonwick_Window *My_Window;
};

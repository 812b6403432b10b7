#pragma once

#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"

#include <QPlainTextEdit>
#include <QStringList>

// The start most window tests need: alerts, choosers and web pages in test mode, the
// application's open handler run (vmrun looked for only among the given candidates), and a new
// main window shown and exposed on the screen. Returns null when the window did not come up, so
// that a test writes QVERIFY(Window = OpenMainWindow()).
Brastonwick_Window *OpenMainWindow(const QStringList &vmrunCandidates = {});

// The main window keeps its controls to itself; a test reaches them here, by their names, as the
// user sees them: to read them, to select and click as the user does, and to set a list up as
// the store would have left it. What the program changes goes through the list's owner
// (the window's VMInventory(), LogViewer() and CommandBuilder()).
inline QWidget *ContentArea(const Brastonwick_Window *window)
{
    return window ? window->findChild<QWidget *>(QStringLiteral("Content"), Qt::FindDirectChildrenOnly) : nullptr;
}

// One of the seven controls of the content area, by name.
template <typename Control>
Control *WindowControl(const Brastonwick_Window *window, const char *name)
{
    const QWidget *content = ContentArea(window);
    return content ? content->findChild<Control *>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
}

inline ListBox *MachineList(const Brastonwick_Window *window) { return WindowControl<ListBox>(window, "VM_Listbox"); }
inline ListBox *LogList(const Brastonwick_Window *window) { return WindowControl<ListBox>(window, "Log_Listbox"); }
inline ListBox *CatalogueList(const Brastonwick_Window *window)
{
    return WindowControl<ListBox>(window, "Command_Listbox");
}
inline QPlainTextEdit *CatalogueText(const Brastonwick_Window *window)
{
    return WindowControl<QPlainTextEdit>(window, "Command_TextArea");
}
// "Y_Rectangle", "X_Rectangle" or "CommandY_Rectangle".
inline RectangleControl *SplitterBar(const Brastonwick_Window *window, const char *name)
{
    return WindowControl<RectangleControl>(window, name);
}
inline Brastonwick_Toolbar *MainToolbar(const Brastonwick_Window *window)
{
    return window ? window->findChild<Brastonwick_Toolbar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Appends a log entry of the given cells (the others empty) as a build does: through the log,
// with the log's next id. Answers its row.
inline int AppendLogEntry(const Brastonwick_Window *window, const QStringList &cells)
{
    Log_Entry::Row entry;
    entry.Cells = cells;
    return window->LogViewer()->AppendEntry(entry);
}

#pragma once

#include <QMenuBar>

class QAction;
class QMenu;
class Result_Toolbar;

// The result window's menu bar: Edit (the standard text commands, for the focused text area),
// Log and Command. The Log and Command items are the toolbar's own buttons (the same QActions).
class Result_MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    Result_MenuBar(Result_Toolbar *toolbar, QWidget *parent = nullptr);

    QMenu *EditMenu = nullptr;
    QAction *EditUndo = nullptr;
    QAction *EditCut = nullptr;
    QAction *EditCopy = nullptr;
    QAction *EditPaste = nullptr;
    QAction *EditClear = nullptr;
    QAction *EditSelectAll = nullptr;

    QMenu *LogMenu = nullptr;
    QAction *LogFirst = nullptr;
    QAction *LogPrevious = nullptr;
    QAction *LogNext = nullptr;
    QAction *LogLast = nullptr;

    QMenu *CommandMenu = nullptr;
    QAction *CommandCopy = nullptr;
    QAction *CommandExecute = nullptr;
    QAction *CommandCancel = nullptr;

private:
    void Untitled0();                           // Edit
    void Untitled1(Result_Toolbar *toolbar);    // Log
    void Untitled2(Result_Toolbar *toolbar);    // Command
};

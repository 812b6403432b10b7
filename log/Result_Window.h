#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

class ListBox;
class Log_Viewer;
class QAction;
class QPlainTextEdit;
class RectangleControl;
class TextFeed;
class Result_MenuBar;
class Result_Toolbar;
struct ScreenArea;

// The result window: one instance for the run, made hidden on first use, that shows one log
// entry at a time (the command text above a splitter, the result text below it, the command's
// caption in the title). Its close box hides it; it closes only when the application quits.
// It never fills itself: the log's View does, and while it is visible it follows the log list's
// selection.
class Result_Window : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 600;
    static constexpr int DesignedHeight = 400;

    // The one result window, made hidden (its opening runs then) when none exists.
    static Result_Window *Instance();
    static Result_Window *Existing();
    // The log whose selected entry the window shows, whose rows it walks through and to which
    // it hands the copy of an executed entry; the window opens centred over the log's window.
    // The log gives itself when it is made.
    static void SetLog(Log_Viewer *log);
    ~Result_Window() override;

    // The controls.
    QPlainTextEdit *Command_TextArea = nullptr;
    Result_Toolbar *My_Toolbar = nullptr;
    RectangleControl *Y_Rectangle = nullptr;
    QPlainTextEdit *Result_TextArea = nullptr;
    Result_MenuBar *My_MenuBar = nullptr;
    QWidget *Content = nullptr;                 // the area below the toolbar holding the controls

    // Fields.
    QHash<QString, int> ToolButton_Dictionary;  // caption -> position in My_Toolbar
    int Drag_Integer = 0;

    // The texts shown: both anew (the command text and the result text of the entry shown), the
    // result text anew, or a piece added at the end of the result text (of a running entry).
    // A piece goes in without setting the text again, and the view follows the end only while
    // it is at the end.
    void ShowTexts(const QString &commandText, const QString &resultText);
    void ShowResult(const QString &resultText);
    void AppendResult(const QString &text);
    // What waits of the result text goes in now (at the end of an entry).
    void FlushResult();
    TextFeed *ResultFeed() const { return Result_Feed; }

    // Toolbar buttons by caption.
    QAction *ToolButton(const QString &caption) const;
    bool ToolButtonEnabled(const QString &caption) const;
    void SetToolButtonEnabled(const QString &caption, bool enabled);

    // Control event handlers.
    void My_Toolbar_Open();
    void My_Toolbar_Action(int position);
    void Y_Rectangle_Open();
    bool Y_Rectangle_MouseDown(int x, int y);
    void Y_Rectangle_MouseDrag(int x, int y);

    // The window's opening: size limits, width and the saved frame.
    void Event_Open();
    // A close request: outside the application's quit the window only hides (true refuses the
    // close); the quit's own requests close it.
    bool Event_CancelClose(bool appQuitting);

    // Operations of the toolbar and the menus.
    void LogFirst();
    void LogPrevious();
    void LogNext();
    void LogLast();
    void Copy();
    void Execute();
    void Cancel();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Result_Window(QWidget *parent = nullptr);
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void RestoreFrame(const QList<ScreenArea> &screens);
    void ArrangeControls();

    TextFeed *Result_Feed = nullptr;
};

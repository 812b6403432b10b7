#include "log/Result_Window.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "log/CommandText_Mask.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "log/Result_MenuBar.h"
#include "log/Result_Toolbar.h"
#include "platform/FrameFitting.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"
#include "platform/TextFeed.h"
#include "platform/VisibleText.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdlib>
#include <optional>

namespace {
QPointer<Result_Window> theWindow;
QPointer<Log_Viewer> theLog;

const ListBox *LogList() { return theLog ? theLog->List() : nullptr; }

// The command runner, when vmrun was found.
Brastonwick_Shell *Runner() { return theLog ? theLog->Runner() : nullptr; }
} // namespace

Result_Window::Result_Window(QWidget *parent) : QMainWindow(parent)
{
    Layout();
    CreateControls();
}

Result_Window::~Result_Window()
{
    if (theWindow == this)
        theWindow = nullptr;
}

Result_Window *Result_Window::Instance()
{
    if (!theWindow) {
        theWindow = new Result_Window;
        theWindow->Event_Open();
    }
    return theWindow;
}

Result_Window *Result_Window::Existing() { return theWindow; }

void Result_Window::SetLog(Log_Viewer *log) { theLog = log; }

void Result_Window::Layout()
{
    setObjectName(QStringLiteral("Result_Window"));
    setWindowTitle(QStringLiteral("Brastonwick"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Content = new QWidget(this);
    Content->setObjectName(QStringLiteral("Content"));
    Content->setMinimumSize(DesignedWidth, DesignedHeight);
    Content->resize(DesignedWidth, DesignedHeight);
    setCentralWidget(Content);
    Content->installEventFilter(this);
}

void Result_Window::CreateControls()
{
    _CreateControls0();
    My_Toolbar_Open();
    Y_Rectangle_Open();

    // The designed size is the smallest and, until the window opens, the largest.
    const QSize designed = minimumSizeHint().expandedTo(QSize(DesignedWidth, DesignedHeight));
    setMinimumSize(designed);
    setMaximumSize(designed);
    resize(designed);

    // Placed centred over the log's window; the opening may still move it sideways.
    if (const ListBox *list = LogList()) {
        const QRect p = list->window()->geometry();
        setGeometry(QRect(QPoint(p.x() + (p.width() - width()) / 2, p.y() + (p.height() - height()) / 2),
                          size()));
    }
}

void Result_Window::_CreateControls0()
{
    const auto textArea = [this](const char *name) {
        auto *area = new QPlainTextEdit(Content);
        area->setObjectName(QString::fromLatin1(name));
        area->setReadOnly(true);
        area->setTabChangesFocus(true);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setFocusPolicy(Qt::StrongFocus);
        area->setAttribute(Qt::WA_MacShowFocusRect, false);
        QPalette palette = area->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        area->setPalette(palette);
        return area;
    };

    Command_TextArea = textArea("Command_TextArea");
    Command_TextArea->setGeometry(0, 0, DesignedWidth, 132);

    My_Toolbar = new Result_Toolbar(this);
    addToolBar(Qt::TopToolBarArea, My_Toolbar);
    connect(My_Toolbar, &Result_Toolbar::Action, this, &Result_Window::My_Toolbar_Action);

    Y_Rectangle = new RectangleControl(Content);
    Y_Rectangle->setObjectName(QStringLiteral("Y_Rectangle"));
    Y_Rectangle->setGeometry(0, 132, DesignedWidth, 4);
    Y_Rectangle->MouseDown = [this](int x, int y) { return Y_Rectangle_MouseDown(x, y); };
    Y_Rectangle->MouseDrag = [this](int x, int y) { Y_Rectangle_MouseDrag(x, y); };

    Result_TextArea = textArea("Result_TextArea");
    Result_TextArea->setGeometry(0, 136, DesignedWidth, 264);
    Result_Feed = new TextFeed(Result_TextArea, this);

    setTabOrder(Command_TextArea, Result_TextArea);

    My_MenuBar = new Result_MenuBar(My_Toolbar, this);
    setMenuBar(My_MenuBar);
}

// The text areas and the splitter span the width; the command text reaches down to the splitter,
// the result text from below it to the bottom. The splitter keeps its distance from the top.
// Laid out from the area's size itself, so that a frame set while the window is hidden holds too.
void Result_Window::ArrangeControls()
{
    const int width = Content->width();
    const int top = Y_Rectangle->y();
    const int below = top + Y_Rectangle->height();
    Command_TextArea->setGeometry(0, 0, width, top);
    Y_Rectangle->setGeometry(0, top, width, Y_Rectangle->height());
    Result_TextArea->setGeometry(0, below, width, Content->height() - below);
}

bool Result_Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Content && event->type() == QEvent::Resize)
        ArrangeControls();
    return QMainWindow::eventFilter(watched, event);
}

// ---- The texts shown -------------------------------------------------------------------------

void Result_Window::ShowTexts(const QString &commandText, const QString &resultText)
{
    Command_TextArea->setPlainText(VisibleText::Area(commandText));
    ShowResult(resultText);
}

void Result_Window::ShowResult(const QString &resultText) { Result_Feed->SetText(resultText); }

void Result_Window::AppendResult(const QString &text) { Result_Feed->Append(text); }

void Result_Window::FlushResult() { Result_Feed->Flush(); }

// ---- Toolbar buttons by caption ------------------------------------------------------------

QAction *Result_Window::ToolButton(const QString &caption) const
{
    return My_Toolbar->ItemByCaption(ToolButton_Dictionary, caption);
}

bool Result_Window::ToolButtonEnabled(const QString &caption) const
{
    QAction *button = ToolButton(caption);
    return button && button->isEnabled();
}

void Result_Window::SetToolButtonEnabled(const QString &caption, bool enabled)
{
    if (QAction *button = ToolButton(caption))
        button->setEnabled(enabled);
}

// ---- Control event handlers ----------------------------------------------------------------

void Result_Window::My_Toolbar_Open()
{
    ToolButton_Dictionary = My_Toolbar->CaptionPositions();
}

void Result_Window::My_Toolbar_Action(int position)
{
    const QString caption = My_Toolbar->Caption(position);
    const auto is = [&caption](const char *text) {
        return caption.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    if (is("First"))
        LogFirst();
    else if (is("Previous"))
        LogPrevious();
    else if (is("Next"))
        LogNext();
    else if (is("Last"))
        LogLast();
    else if (is("Copy"))
        Copy();
    else if (is("Execute"))
        Execute();
    else if (is("Cancel"))
        Cancel();
}

void Result_Window::Y_Rectangle_Open()
{
    Y_Rectangle->SetFillColor(palette().color(QPalette::Window));
    Y_Rectangle->setCursor(Qt::SplitVCursor);
}

bool Result_Window::Y_Rectangle_MouseDown(int, int y)
{
    Drag_Integer = y;
    return true;
}

void Result_Window::Y_Rectangle_MouseDrag(int, int y)
{
    const int d = std::abs(y - Drag_Integer);
    if (y < Drag_Integer) {
        if (Y_Rectangle->y() - d > 0) {
            Command_TextArea->resize(Command_TextArea->width(), Command_TextArea->height() - d);
            Y_Rectangle->move(Y_Rectangle->x(), Y_Rectangle->y() - d);
            Result_TextArea->setGeometry(Result_TextArea->x(), Result_TextArea->y() - d,
                                         Result_TextArea->width(), Result_TextArea->height() + d);
        }
    } else if (Y_Rectangle->y() + d < Content->height() - Y_Rectangle->height()) {
        Result_TextArea->setGeometry(Result_TextArea->x(), Result_TextArea->y() + d,
                                     Result_TextArea->width(), Result_TextArea->height() - d);
        Y_Rectangle->move(Y_Rectangle->x(), Y_Rectangle->y() + d);
        Command_TextArea->resize(Command_TextArea->width(), Command_TextArea->height() + d);
    }
}

// ---- The window's opening and closing ------------------------------------------------------

void Result_Window::Event_Open()
{
    const QList<ScreenArea> screens = FrameFitting::Screens();

    // The largest size grows to the screens the window may be on.
    setMaximumSize(FrameFitting::MaximumSize(maximumSize(), screens));

    // Twice as wide as high, centred on the first screen, when that fits.
    if (!screens.isEmpty()) {
        const QRect g = geometry();
        const WindowFrame fitted =
            FrameFitting::OpeningFrame({g.x(), g.y(), g.width(), g.height()}, screens.first());
        setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
    }

    RestoreFrame(screens);
}

void Result_Window::RestoreFrame(const QList<ScreenArea> &screens)
{
    if (App()->Shift_Boolean)
        return;
    const std::optional<Configuration_Database::Frame> found =
        Configuration_Database::Saved().Window(QStringLiteral("Result"));
    std::optional<WindowFrame> saved;
    if (found)
        saved = WindowFrame{found->Left, found->Top, found->Width, found->Height};
    if (!saved)
        return;

    if (FrameFitting::IsFullScreenMarker(*saved)) {
        // Still hidden: the window comes up in full screen when it is first shown.
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    if (FrameFitting::ScreenForSavedFrame(*saved, screens) >= 0)
        setGeometry(saved->Left, saved->Top, saved->Width, saved->Height);
}

bool Result_Window::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}

// Decided by the request itself: the quit's requests come once the quit is under way, while
// the quitting flag is set already while the quit routine still asks its questions.
void Result_Window::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(App()->QuitRequested()))
        event->ignore();
    else
        event->accept();
}

// ---- Navigation, Copy, Execute and Cancel --------------------------------------------------

void Result_Window::LogFirst()
{
    const ListBox *list = LogList();
    if (list && list->ListCount() > 0)
        theLog->SelectRow(0);
}

void Result_Window::LogPrevious()
{
    const ListBox *list = LogList();
    if (!list)
        return;
    const int row = list->ListIndex();
    if (row > 0)
        theLog->SelectRow(row - 1);
}

void Result_Window::LogNext()
{
    const ListBox *list = LogList();
    if (!list)
        return;
    const int row = list->ListIndex();
    if (row >= 0 && row < list->ListCount() - 1)
        theLog->SelectRow(row + 1);
}

void Result_Window::LogLast()
{
    const ListBox *list = LogList();
    if (list && list->ListCount() > 0)
        theLog->SelectRow(list->ListCount() - 1);
}

void Result_Window::Copy()
{
    const ListBox *list = LogList();
    const int row = list ? list->ListIndex() : -1;
    if (row < 0)
        return;
    const QString commandText = list->CellTag(row, Log_Entry::CommandColumn).toString();
    QGuiApplication::clipboard()->setText(CommandText_Mask::Lines(commandText));
}

void Result_Window::Execute()
{
    const ListBox *list = LogList();
    Brastonwick_Shell *runner = Runner();
    int row = list ? list->ListIndex() : -1;
    if (!runner || row < 0)
        return;
    // Once in the queue is enough.
    if (runner->IsQueued(theLog->EntryId(row)))
        return;

    const QString caption = list->Cell(row, Log_Entry::CommandColumn);
    if (!App()->MessageBoxQuestion(QStringLiteral("Execute the '%1' Command?").arg(caption), false))
        return;

    const QString hosts = list->CellHelpTag(row, Log_Entry::RemoteHostColumn);
    bool simultaneous = false;
    if (!hosts.isEmpty())
        simultaneous = App()->MessageBoxQuestion(
            QStringLiteral("Execute across all hosts simultaneously?") + QStringLiteral("\n\n") +
                QStringLiteral("Simultaneous execution is fast and the Virtual Machine sequence will be "
                               "followed but only within each Host.  If the Virtual Machine sequence "
                               "must be followed, regardless of the Host, then do not choose "
                               "simultaneous execution but be prepared for a longer runtime, "
                               "especially if there are many Hosts."),
            false);

    const int id = theLog->QueueEntry(row, simultaneous);
    if (runner->HeadId() == id)
        SetToolButtonEnabled(QStringLiteral("Cancel"), true);
}

void Result_Window::Cancel()
{
    const ListBox *list = LogList();
    Brastonwick_Shell *runner = Runner();
    const int row = list ? list->ListIndex() : -1;
    if (!runner || row < 0)
        return;
    const QString caption = list->Cell(row, Log_Entry::CommandColumn);
    if (!App()->MessageBoxQuestion(QStringLiteral("Cancel Execution of the '%1' Command?").arg(caption), false))
        return;
    // Read after the answer: the entry may have ended while the question was open.
    const int selected = list->ListIndex();
    if (selected < 0 || runner->HeadId() != theLog->EntryId(selected))
        return;
    SetToolButtonEnabled(QStringLiteral("Cancel"), false);
    runner->Cancel();
}

#include "log/Result_Window.h"

#include "app/Brastonwick_Application.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolBar>

namespace {
QPointer<Result_Window> theWindow;
}

Result_Window::Result_Window(QWidget *parent) : QMainWindow(parent)
{
    Command_TextArea = new QPlainTextEdit(this);
    Result_TextArea = new QPlainTextEdit(this);
    My_Toolbar = addToolBar(QStringLiteral("Result"));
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

void Result_Window::Event_Open() {}

void Result_Window::closeEvent(QCloseEvent *event)
{
    if (!App()->Quiting_Boolean) {
        hide();
        event->ignore();
        return;
    }
    event->accept();
}

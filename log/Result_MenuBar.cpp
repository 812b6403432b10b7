#include "log/Result_MenuBar.h"

#include "log/Result_Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>

namespace {
// The standard text commands act on the focused text area of the window.
QPlainTextEdit *FocusedTextArea() { return qobject_cast<QPlainTextEdit *>(QApplication::focusWidget()); }
} // namespace

Result_MenuBar::Result_MenuBar(Result_Toolbar *toolbar, QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("Result_MenuBar"));
    Untitled0();
    Untitled1(toolbar);
    Untitled2(toolbar);
}

void Result_MenuBar::Untitled0()
{
    EditMenu = addMenu(QStringLiteral("&Edit"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    const auto item = [this](const char *name, const QString &caption, const QString &shortcut,
                             void (*act)(QPlainTextEdit *)) {
        QAction *action = EditMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty())
            action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, [act] {
            if (QPlainTextEdit *area = FocusedTextArea())
                act(area);
        });
        return action;
    };
    EditUndo = item("EditUndo", QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"),
                    [](QPlainTextEdit *a) { a->undo(); });
    EditMenu->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    EditCut = item("EditCut", QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"),
                   [](QPlainTextEdit *a) { a->cut(); });
    EditCopy = item("EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"),
                    [](QPlainTextEdit *a) { a->copy(); });
    EditPaste = item("EditPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"),
                     [](QPlainTextEdit *a) { a->paste(); });
    EditClear = item("EditClear", QStringLiteral("&Delete"), QString(), [](QPlainTextEdit *a) {
        if (!a->isReadOnly())
            a->textCursor().removeSelectedText();
    });
    EditMenu->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    EditSelectAll = item("EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"),
                         [](QPlainTextEdit *a) { a->selectAll(); });
}

void Result_MenuBar::Untitled1(Result_Toolbar *toolbar)
{
    LogMenu = addMenu(QStringLiteral("&Log"));
    LogMenu->setObjectName(QStringLiteral("LogMenu"));
    LogFirst = toolbar->First_ToolButton;
    LogPrevious = toolbar->Previous_ToolButton;
    LogNext = toolbar->Next_ToolButton;
    LogLast = toolbar->Last_ToolButton;
    LogMenu->addActions({LogFirst, LogPrevious, LogNext, LogLast});
}

void Result_MenuBar::Untitled2(Result_Toolbar *toolbar)
{
    CommandMenu = addMenu(QStringLiteral("&Command"));
    CommandMenu->setObjectName(QStringLiteral("CommandMenu"));
    CommandCopy = toolbar->Copy_ToolButton;
    CommandExecute = toolbar->Execute_ToolButton;
    CommandCancel = toolbar->Cancel_ToolButton;
    CommandMenu->addActions({CommandCopy, CommandExecute, CommandCancel});
}

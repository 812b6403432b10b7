#pragma once

#include <QMainWindow>

class QPlainTextEdit;
class QToolBar;

// The result window: one hidden instance that shows one log entry at a time.
class Result_Window : public QMainWindow
{
    Q_OBJECT

public:
    // The one result window, made hidden (its opening runs then) when none exists.
    static Result_Window *Instance();
    static Result_Window *Existing();

    QPlainTextEdit *Command_TextArea = nullptr;
    QPlainTextEdit *Result_TextArea = nullptr;
    QToolBar *My_Toolbar = nullptr;

    void Event_Open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Result_Window(QWidget *parent = nullptr);
};

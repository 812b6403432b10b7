#pragma once

#include <QDialog>
#include <QString>

// The base of the help and about windows: a fixed sheet of the main window that a click on its
// background or the Escape key closes, and that is destroyed when it closes.
class Dismissable_Window : public QDialog
{
    Q_OBJECT

public:
    // Closes the window; true: the press is handled.
    virtual bool Event_MouseDown(int x, int y);
    // Escape (character 27) closes the window and is handled; any other key is not.
    virtual bool Event_KeyDown(const QString &key);

    // Shows the window as a window-modal sheet of parent and returns when it has closed (the
    // window no longer exists then).
    void ShowModalWithin(QWidget *parent);

protected:
    explicit Dismissable_Window(QWidget *parent = nullptr);
    // Title "Brastonwick", fixed size, no minimise, maximise or full-screen buttons.
    void ApplyFrame(const QSize &size, bool closeButton);

    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

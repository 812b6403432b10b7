#include "main_window/Dismissable_Window.h"

#include <QKeyEvent>
#include <QMouseEvent>

Dismissable_Window::Dismissable_Window(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

void Dismissable_Window::ApplyFrame(const QSize &size, bool closeButton)
{
    setWindowTitle(QStringLiteral("Brastonwick"));
    Qt::WindowFlags flags = Qt::Dialog | Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeButton)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(size);
}

bool Dismissable_Window::Event_MouseDown(int, int)
{
    close();
    return true;
}

bool Dismissable_Window::Event_KeyDown(const QString &key)
{
    if (key == QChar(27)) {
        close();
        return true;
    }
    return false;
}

void Dismissable_Window::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (Event_MouseDown(p.x(), p.y()))
        event->accept();
    else
        event->ignore();
}

void Dismissable_Window::keyPressEvent(QKeyEvent *event)
{
    const QString key = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    if (Event_KeyDown(key))
        event->accept();
    else
        event->ignore();
}

void Dismissable_Window::ShowModalWithin(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    exec();
}

#include "platform/Sheet.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

Sheet::Sheet(QWidget *parent) : QDialog(parent, FrameFlags)
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QPushButton *Sheet::DefaultButton() const
{
    return My_PushButton.isEmpty() ? nullptr : My_PushButton.first();
}

QPushButton *Sheet::AddPushButton(const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    const int index = int(My_PushButton.size());
    // Qt makes every dialog button an auto-default one, which lets a focused browse button take
    // Return; only button 0 may.
    button->setAutoDefault(false);
    button->setDefault(index == 0);
    My_PushButton.append(button);
    connect(button, &QPushButton::clicked, this, [this, index] { PushButton_Action(index); });
    return button;
}

void Sheet::ShowAndWait(QWidget *focus)
{
    // Whatever gave the sheet its parent keeps its frame as every sheet has it.
    if (windowFlags() != FrameFlags)
        setWindowFlags(FrameFlags);
    setWindowModality(Qt::WindowModal);
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (!isVisible())
        return;
    QEventLoop loop;
    QPointer<Sheet> guard(this);
    connect(this, &Sheet::Hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void Sheet::reject()
{
    // Escape and closing the window are the Cancel button.
    PushButton_Action(1);
}

void Sheet::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A parent that is minimised hides its sheet for the moment only.
    if (!event->spontaneous())
        emit Hidden();
}

void Sheet::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible() || !(windowState() & Qt::WindowMinimized))
        return;
    // A sheet is never minimised, nor its window with it: both come back at once.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
            if (window->windowState() & Qt::WindowMinimized)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            raise();
        activateWindow();
    });
}

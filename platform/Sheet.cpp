#include "platform/Sheet.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPointer>
#include <QPushButton>

Sheet::Sheet(QWidget *parent) : QDialog(parent)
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

#include "platform/RectangleControl.h"

#include <QMouseEvent>
#include <QPainter>

RectangleControl::RectangleControl(QWidget *parent) : QWidget(parent) {}

void RectangleControl::SetFillColor(const QColor &color)
{
    Fill_Color = color;
    update();
}

void RectangleControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Fill_Color);
}

void RectangleControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Dragging_Boolean = MouseDown && MouseDown(p.x(), p.y());
    event->accept();
}

void RectangleControl::mouseMoveEvent(QMouseEvent *event)
{
    if (Dragging_Boolean && MouseDrag) {
        const QPoint p = event->position().toPoint();
        MouseDrag(p.x(), p.y());
    }
    event->accept();
}

void RectangleControl::mouseReleaseEvent(QMouseEvent *event)
{
    Dragging_Boolean = false;
    event->accept();
}

#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// A plain filled rectangle that reports mouse presses and drags in its own coordinates. A
// MouseDown hook that returns true receives the following MouseDrag calls.
class RectangleControl : public QWidget
{
    Q_OBJECT

public:
    explicit RectangleControl(QWidget *parent = nullptr);

    void SetFillColor(const QColor &color);
    QColor FillColor() const { return Fill_Color; }

    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor Fill_Color = Qt::white;
    bool Dragging_Boolean = false;
};

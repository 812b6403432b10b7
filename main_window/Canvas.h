#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A transparent drawing surface whose painting and mouse presses are handled by its window.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr, int index = 0);

    int Index() const { return Index_Integer; }

    std::function<void(QPainter &)> Paint;
    // True: the press is handled and goes no further.
    std::function<bool(int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int Index_Integer;
};

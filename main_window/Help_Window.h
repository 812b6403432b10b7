#pragma once

#include "main_window/Dismissable_Window.h"

#include <QList>
#include <QRect>
#include <QSize>

class Canvas;
class QLabel;
class QPainter;

// The help window: a small fixed sheet with the maker's logo and VMware's logo on the left and
// five link captions on the right. A caption or a logo opens its web page and leaves the sheet
// open; a click elsewhere on the sheet, or Escape, closes it. Closing destroys it.
class Help_Window : public Dismissable_Window
{
    Q_OBJECT

public:
    static constexpr int LabelCount = 5;
    static constexpr int CanvasCount = 2;

    // The open help window, or a new, invisible one.
    static Help_Window *Instance();
    static Help_Window *Existing();

    QLabel *My_Label(int index) const;
    Canvas *My_Canvas(int index) const;

    bool My_Label_MouseDown(int index, int x, int y);
    void My_Label_Open(int index);
    bool My_Canvas_MouseDown(int index, int x, int y);
    void My_Canvas_Open(int index);
    void My_Canvas_Paint(int index, QPainter &g);

    // The designed frames of the controls.
    static QRect DesignedLabelFrame(int index);
    static QRect DesignedCanvasFrame(int index);
    static QString Caption(int index);
    // A label fitted to its caption's measured width, centred on its designed frame.
    static QRect FitLabel(const QRect &designed, double captionWidth);
    // A logo canvas fitted so that both logos share one height and keep their aspect ratios.
    static QRect FitCanvas(const QRect &designed, QSize makerLogo, QSize vendorLogo, int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Help_Window(QWidget *parent = nullptr);
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QList<QLabel *> Labels;
    QList<Canvas *> Canvases;
};

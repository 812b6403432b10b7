#pragma once

#include "main_window/Dismissable_Window.h"

#include <QRect>
#include <QSize>
#include <QString>

class Canvas;
class QLabel;
class QPainter;
class QTimer;

// The about window: the maker's logo above an empty line, the short version text and the
// maker's notice. Shown as a sheet of the main window, at start-up as a splash that closes
// itself after 4 seconds; a click or Escape closes it at once. It is closed, not hidden, so
// every showing builds a new one.
class About_Window : public Dismissable_Window
{
    Q_OBJECT

public:
    static constexpr int SplashMilliseconds = 4000;

    // The open about window, or a new, invisible one.
    static About_Window *Instance();
    static About_Window *Existing();

    Canvas *My_Canvas = nullptr;
    QLabel *My_Label = nullptr;
    QTimer *My_Timer = nullptr;                 // the splash timer, made by Splash

    // Makes the window close itself after the splash time.
    void Splash();
    void TimerAction();
    void My_Canvas_Paint(QPainter &g);
    void My_Label_Open();

    // The maker's notice line.
    static QString NoticeLine();
    // The label's text: an empty line, the version, the notice (its ampersand doubled).
    static QString ComposeText(const QString &shortVersion, const QString &notice);
    // Where the logo is drawn: the canvas's full height, its own aspect ratio, centred.
    static QRect LogoRect(QSize canvas, QSize picture);

    // Test seam: another splash time (0: the designed one).
    static void SetSplashMilliseconds(int milliseconds);
    static int SplashDelay();

private:
    explicit About_Window(QWidget *parent = nullptr);
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

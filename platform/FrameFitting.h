#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// A window frame as the window reports and takes it (its geometry).
struct WindowFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowFrame &) const = default;
};

// A screen: its full width and its available area (without panels, docks and menu bars).
struct ScreenArea {
    int FullWidth = 0;
    QRect Available;
};

// The rules that fit the main window to the attached screens when it opens, and that decide
// whether a saved frame may be restored. Pure functions over screens given as data.
class FrameFitting
{
public:
    // The attached screens, the main screen first.
    static QList<ScreenArea> Screens();

    // The maximum size grows to a screen's available size only when that screen is larger in
    // both directions than the maximum reached so far; screens are taken in order.
    static QSize MaximumSize(QSize maximum, const QList<ScreenArea> &screens);

    // On the main screen, a window whose doubled height fits the available width (less what the
    // panels take of the full width) becomes twice as wide as high, centred on the full width.
    static WindowFrame OpeningFrame(const WindowFrame &frame, const ScreenArea &mainScreen);

    // All four values -1: the window was in full-screen mode.
    static bool IsFullScreenMarker(const WindowFrame &saved);

    // The first screen whose available area holds the saved frame strictly inside it, -1 when
    // none does.
    static int ScreenForSavedFrame(const WindowFrame &saved, const QList<ScreenArea> &screens);
};

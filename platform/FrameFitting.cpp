#include "platform/FrameFitting.h"

#include <QGuiApplication>
#include <QScreen>

QList<ScreenArea> FrameFitting::Screens()
{
    QList<ScreenArea> screens;
    QScreen *main = QGuiApplication::primaryScreen();
    QList<QScreen *> ordered = QGuiApplication::screens();
    if (main) {
        ordered.removeAll(main);
        ordered.prepend(main);
    }
    for (QScreen *screen : ordered)
        screens.append({screen->geometry().width(), screen->availableGeometry()});
    return screens;
}

QSize FrameFitting::MaximumSize(QSize maximum, const QList<ScreenArea> &screens)
{
    for (const ScreenArea &screen : screens) {
        if (maximum.width() < screen.Available.width() && maximum.height() < screen.Available.height())
            maximum = screen.Available.size();
    }
    return maximum;
}

WindowFrame FrameFitting::OpeningFrame(const WindowFrame &frame, const ScreenArea &mainScreen)
{
    WindowFrame fitted = frame;
    const int available = mainScreen.Available.width();
    if (2 * frame.Height < available - (mainScreen.FullWidth - available)) {
        fitted.Width = 2 * frame.Height;
        fitted.Left = (mainScreen.FullWidth - fitted.Width) / 2;
    }
    return fitted;
}

bool FrameFitting::IsFullScreenMarker(const WindowFrame &saved)
{
    return saved.Left == -1 && saved.Top == -1 && saved.Width == -1 && saved.Height == -1;
}

int FrameFitting::ScreenForSavedFrame(const WindowFrame &saved, const QList<ScreenArea> &screens)
{
    for (int i = 0; i < screens.size(); ++i) {
        const QRect &a = screens.at(i).Available;
        if (a.left() < saved.Left && a.top() < saved.Top && saved.Width < a.width() &&
            saved.Height < a.height() && saved.Left + saved.Width < a.left() + a.width() &&
            saved.Top + saved.Height < a.top() + a.height())
            return i;
    }
    return -1;
}

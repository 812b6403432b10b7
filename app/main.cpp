#include "app/Brastonwick_Application.h"
#include "main_window/Brastonwick_Window.h"

int main(int argc, char **argv)
{
    Brastonwick_Application app(argc, argv);
    // Errors of the open handlers reach the unhandled-error log like errors in events.
    app.RunOpenHandler([&] { app.Event_Open(); });
    if (app.QuitRequested())
        return 0;                   // a second instance ends at once, silently
    Brastonwick_Window *window = Brastonwick_Window::Instance(Brastonwick_Window::LogRestore::AfterShown);
    app.RunOpenHandler([&] { window->Event_Open(); });
    if (app.QuitRequested())
        return 0;                   // the opening ended in a quit (a download offer accepted)
    return app.exec();
}

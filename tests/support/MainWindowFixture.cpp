#include "support/MainWindowFixture.h"

#include "app/Brastonwick_Application.h"
#include "main_window/Brastonwick_Window.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"

#include <QtTest>

Brastonwick_Window *OpenMainWindow(const QStringList &vmrunCandidates)
{
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    WebPages::SetTestMode(true);
    App()->Event_Open(vmrunCandidates);
    auto *window = new Brastonwick_Window;
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

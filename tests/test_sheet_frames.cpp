#include "TestMain.h"

#include "dialogs/Clone_Window.h"
#include "dialogs/Files_Window.h"
#include "dialogs/GUINoGUI_Window.h"
#include "dialogs/GuestFile_Window.h"
#include "dialogs/GuestPath_Window.h"
#include "dialogs/HardSoft_Window.h"
#include "dialogs/NoParameters_Window.h"
#include "dialogs/Path_Window.h"
#include "dialogs/Process_Window.h"
#include "dialogs/Program_Window.h"
#include "dialogs/Register_Window.h"
#include "dialogs/Runtime_Window.h"
#include "dialogs/Script_Window.h"
#include "dialogs/Share_Window.h"
#include "dialogs/ShowTree_Window.h"
#include "dialogs/Snapshot_Window.h"
#include "dialogs/VPFile_Window.h"
#include "dialogs/VPScript_Window.h"
#include "dialogs/Variable_Window.h"
#include "disk_dialogs/vDiskManager_Window.h"
#include "inventory/Host_Window.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/Password_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "support/MainWindowFixture.h"
#include "support/SheetFrame.h"
#include "support/SheetShowing.h"

#include <functional>

using SheetMaker = std::function<Sheet *()>;
Q_DECLARE_METATYPE(SheetMaker)

// Every sheet of the program, shown through the main window as the program shows it: a title
// and no box on its frame, on screen too; Escape cancels; minimising brings it straight back.
class TestSheetFrames : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(Window = OpenMainWindow());
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window));
    }

    void cleanupTestCase() { delete Window; }

    void everySheet_data()
    {
        QTest::addColumn<SheetMaker>("sheet");
        const auto row = [](const char *name, SheetMaker make) { QTest::newRow(name) << make; };
        row("NoParameters_Window", [] { return NoParameters_Window::Instance(); });
        row("Runtime_Window", [] { return Runtime_Window::Instance(); });
        row("GUINoGUI_Window", [] { return GUINoGUI_Window::Instance(); });
        row("HardSoft_Window", [] { return HardSoft_Window::Instance(); });
        row("ShowTree_Window", [] { return ShowTree_Window::Instance(); });
        row("Snapshot_Window", [] { return Snapshot_Window::Instance(); });
        row("Program_Window", [] { return Program_Window::Instance(); });
        row("Script_Window", [] { return Script_Window::Instance(); });
        row("Process_Window", [] { return Process_Window::Instance(); });
        row("GuestFile_Window", [] { return GuestFile_Window::Instance(); });
        row("GuestPath_Window", [] { return GuestPath_Window::Instance(); });
        row("Files_Window", [] { return Files_Window::Instance(); });
        row("Share_Window", [] { return Share_Window::Instance(); });
        row("Register_Window", [] { return Register_Window::Instance(); });
        row("Clone_Window", [] { return Clone_Window::Instance(); });
        row("Variable_Window", [] { return Variable_Window::Instance(); });
        row("VPScript_Window", [] { return VPScript_Window::Instance(); });
        row("Path_Window", [] { return Path_Window::Instance(); });
        row("VPFile_Window", [] { return VPFile_Window::Instance(); });
        row("vDiskManager_Window", [] { return vDiskManager_Window::Instance(); });
        row("Host_Window", [] { return Host_Window::Instance(); });
        row("LoginPassword_Window", [] { return LoginPassword_Window::Instance(); });
        row("Password_Window", [] { return Password_Window::Instance(); });
    }

    void everySheet()
    {
        QFETCH(SheetMaker, sheet);
        Sheet *shown = sheet();
        QVERIFY(shown);
        SheetFrame::Verify(shown, shown->height());
        if (QTest::currentTestFailed())
            return;
        SheetFrame::VerifyOnScreen(shown);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // Minimised by the window manager (with its main window, as some do), the sheet and its
    // window come back at once and the sheet still answers.
    void minimisingBringsTheSheetBack()
    {
        Sheet *sheet = NoParameters_Window::Instance();
        bool back = false;
        SheetShowing::Present(*Window, sheet, [&] {
            Window->setWindowState(Window->windowState() | Qt::WindowMinimized);
            sheet->setWindowState(sheet->windowState() | Qt::WindowMinimized);
            back = QTest::qWaitFor([&] { return !sheet->isMinimized() && !Window->isMinimized(); }, 5000);
            QTest::keyClick(sheet, Qt::Key_Escape);
        });
        QVERIFY(back);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(App()->Action_Integer, 1);
    }
};

BRASTONWICK_TEST_MAIN(TestSheetFrames)
#include "test_sheet_frames.moc"

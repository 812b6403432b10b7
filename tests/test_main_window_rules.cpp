#include "TestMain.h"

#include "main_window/About_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "main_window/Download_Offer.h"
#include "support/MainWindowFixture.h"
#include "platform/FrameFitting.h"
#include "main_window/Help_Window.h"
#include "main_window/SplitterRules.h"
#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/RectangleControl.h"
#include "platform/ListBox.h"

#include <QPlainTextEdit>

Q_DECLARE_METATYPE(SplitterArrangement)
Q_DECLARE_METATYPE(ScreenArea)
Q_DECLARE_METATYPE(QList<ScreenArea>)
Q_DECLARE_METATYPE(WindowFrame)

namespace {
// The designed arrangement with some controls changed; each change names a control and its box.
SplitterArrangement With(std::initializer_list<std::pair<SplitterBox SplitterArrangement::*, SplitterBox>> changes,
                         SplitterArrangement a = SplitterRules::Designed())
{
    for (const auto &[member, box] : changes)
        a.*member = box;
    return a;
}

using A = SplitterArrangement;

QString Describe(const SplitterArrangement &a)
{
    const auto box = [](const char *name, const SplitterBox &b) {
        return QStringLiteral("%1(%2,%3 %4x%5) ").arg(QLatin1String(name)).arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height);
    };
    return box("list", a.Command_Listbox) + box("cmdY", a.CommandY_Rectangle) + box("help", a.Command_TextArea) +
           box("X", a.X_Rectangle) + box("vm", a.VM_Listbox) + box("Y", a.Y_Rectangle) + box("log", a.Log_Listbox);
}

ScreenArea Screen(int fullWidth, int left, int top, int width, int height)
{
    return {fullWidth, QRect(left, top, width, height)};
}
} // namespace

// The pure rules of the main window's frame: splitter steps, screen fitting, the help and about
// windows' layout arithmetic, the version comparison and the encoded addresses.
class TestMainWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void splitterSteps_data();
    void splitterSteps();
    void splitterRefusedStepMovesAgainLater();
    void splittersThroughTheWindow();

    void maximumSize_data();
    void maximumSize();
    void openingFrame_data();
    void openingFrame();
    void savedFrameScreen_data();
    void savedFrameScreen();

    void helpLabelFitting_data();
    void helpLabelFitting();
    void helpCanvasFitting_data();
    void helpCanvasFitting();
    void aboutLogoRect_data();
    void aboutLogoRect();
    void aboutText();

    void versionComparison_data();
    void versionComparison();
    void makerAddressesAreEncoded();

    void downloadOffers_data();
    void downloadOffers();
};

Q_DECLARE_METATYPE(Download_Offer::Platform)
Q_DECLARE_METATYPE(Download_Offer::Tool)

// The offers of a missing tool name the platform's VMware product; on Linux the question lists
// where the tool was looked for. macOS keeps the texts as they always were.
void TestMainWindowRules::downloadOffers_data()
{
    using P = Download_Offer::Platform;
    using T = Download_Offer::Tool;
    QTest::addColumn<P>("platform");
    QTest::addColumn<T>("tool");
    QTest::addColumn<QStringList>("lookedAt");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("page");

    const QString vmrunNeeded = "vmRun was not found.  It is needed by Brastonwick and commands in the VMware VIX API, "
                                "which is used to control virtual machines and automate guest operations on virtual "
                                "machines.";
    const QString diskNeeded = "VMware-vDiskManager was not found.  It is needed by commands in the VMware Virtual Disk "
                               "Development Kit, which are used to create, manage and modify virtual disks.";
    const QString fusionAfter = "After downloading and installing VMware Fusion, please rerun Brastonwick.";
    const QString workstationAfter = "After downloading and installing VMware Workstation, please rerun Brastonwick.";
    const QString fusionPage = "https://www.vmware.com/go/downloadfusion";
    const QString workstationPage = "https://www.vmware.com/go/downloadworkstation";
    const QStringList vmrunPaths{"/Applications/VMware Fusion.app/Contents/Library/vmrun", "/usr/bin/vmrun"};
    const QStringList diskPaths{"/usr/bin/vmware-vdiskmanager"};

    QTest::newRow("macOS, vmrun") << P::MacOS << T::vmRun << vmrunPaths
        << vmrunNeeded + "\n\nvmRun is usually installed with VMware Fusion.  Would you like to download VMware Fusion?"
        << fusionAfter << fusionPage;
    QTest::newRow("macOS, vmware-vdiskmanager") << P::MacOS << T::vDiskManager << diskPaths
        << diskNeeded + "\n\nVMware-vDiskManager is usually installed with VMware Fusion.  Would you like to "
                        "download VMware Fusion?"
        << fusionAfter << fusionPage;
    QTest::newRow("Linux, vmrun") << P::Linux << T::vmRun << vmrunPaths
        << vmrunNeeded + "\n\nBrastonwick looked for it here:\n/Applications/VMware Fusion.app/Contents/Library/vmrun\n"
                         "/usr/bin/vmrun\n\nvmRun is usually installed with VMware Workstation.  Would you like to "
                         "download VMware Workstation?"
        << workstationAfter << workstationPage;
    QTest::newRow("Linux, vmware-vdiskmanager") << P::Linux << T::vDiskManager << diskPaths
        << diskNeeded + "\n\nBrastonwick looked for it here:\n/usr/bin/vmware-vdiskmanager\n\nVMware-vDiskManager is "
                        "usually installed with VMware Workstation.  Would you like to download VMware Workstation?"
        << workstationAfter << workstationPage;
    QTest::newRow("Linux, looked nowhere") << P::Linux << T::vmRun << QStringList()
        << vmrunNeeded + "\n\nvmRun is usually installed with VMware Workstation.  Would you like to download VMware "
                         "Workstation?"
        << workstationAfter << workstationPage;
}

void TestMainWindowRules::downloadOffers()
{
    QFETCH(Download_Offer::Platform, platform);
    QFETCH(Download_Offer::Tool, tool);
    QFETCH(QStringList, lookedAt);
    QFETCH(QString, question);
    QFETCH(QString, after);
    QFETCH(QString, page);
    QCOMPARE(Download_Offer::Question(tool, platform, lookedAt), question);
    QCOMPARE(Download_Offer::AfterDownload(platform), after);
    QCOMPARE(Download_Offer::PageAddress(platform), page);
#ifdef Q_OS_MACOS
    QCOMPARE(Download_Offer::Current(), Download_Offer::Platform::MacOS);
#else
    QCOMPARE(Download_Offer::Current(), Download_Offer::Platform::Linux);
#endif
}

void TestMainWindowRules::splitterSteps_data()
{
    QTest::addColumn<QString>("splitter");
    QTest::addColumn<SplitterArrangement>("start");
    QTest::addColumn<int>("step");          // negative: up or left
    QTest::addColumn<SplitterArrangement>("expected");

    const A d = SplitterRules::Designed();

    QTest::newRow("Y up 10") << "Y" << d << -10
        << With({{&A::Command_Listbox, {0, 0, 265, 285}}, {&A::CommandY_Rectangle, {0, 285, 265, 4}},
                 {&A::Command_TextArea, {0, 289, 265, 98}}, {&A::X_Rectangle, {265, 0, 4, 387}},
                 {&A::VM_Listbox, {269, 0, 531, 387}}, {&A::Y_Rectangle, {0, 387, 800, 4}},
                 {&A::Log_Listbox, {0, 391, 800, 209}}});
    QTest::newRow("Y down 10: the list takes it") << "Y" << d << 10
        << With({{&A::Command_Listbox, {0, 0, 265, 305}}, {&A::CommandY_Rectangle, {0, 305, 265, 4}},
                 {&A::Command_TextArea, {0, 309, 265, 98}}, {&A::X_Rectangle, {265, 0, 4, 407}},
                 {&A::VM_Listbox, {269, 0, 531, 407}}, {&A::Y_Rectangle, {0, 407, 800, 4}},
                 {&A::Log_Listbox, {0, 411, 800, 189}}});

    const A shortHelp = With({{&A::Command_Listbox, {0, 0, 265, 200}}, {&A::CommandY_Rectangle, {0, 200, 265, 4}},
                              {&A::Command_TextArea, {0, 204, 265, 40}}, {&A::X_Rectangle, {265, 0, 4, 244}},
                              {&A::VM_Listbox, {269, 0, 531, 244}}, {&A::Y_Rectangle, {0, 244, 800, 4}},
                              {&A::Log_Listbox, {0, 248, 800, 352}}});
    QTest::newRow("Y down 10: a short help text takes it") << "Y" << shortHelp << 10
        << With({{&A::Command_TextArea, {0, 204, 265, 50}}, {&A::X_Rectangle, {265, 0, 4, 254}},
                 {&A::VM_Listbox, {269, 0, 531, 254}}, {&A::Y_Rectangle, {0, 254, 800, 4}},
                 {&A::Log_Listbox, {0, 258, 800, 342}}}, shortHelp);

    const A tinyList = With({{&A::Command_Listbox, {0, 0, 265, 5}}, {&A::CommandY_Rectangle, {0, 5, 265, 4}},
                             {&A::Command_TextArea, {0, 9, 265, 388}}});
    QTest::newRow("Y up 5: a 5-point list leaves it to the help text") << "Y" << tinyList << -5
        << With({{&A::Command_TextArea, {0, 9, 265, 383}}, {&A::X_Rectangle, {265, 0, 4, 392}},
                 {&A::VM_Listbox, {269, 0, 531, 392}}, {&A::Y_Rectangle, {0, 392, 800, 4}},
                 {&A::Log_Listbox, {0, 396, 800, 204}}}, tinyList);
    const A tinyBoth = With({{&A::Command_Listbox, {0, 0, 265, 5}}, {&A::CommandY_Rectangle, {0, 5, 265, 4}},
                             {&A::Command_TextArea, {0, 9, 265, 5}}, {&A::X_Rectangle, {265, 0, 4, 14}},
                             {&A::VM_Listbox, {269, 0, 531, 14}}, {&A::Y_Rectangle, {0, 14, 800, 4}},
                             {&A::Log_Listbox, {0, 18, 800, 582}}});
    QTest::newRow("Y up 5: nothing left to give") << "Y" << tinyBoth << -5 << tinyBoth;
    const A upper = With({{&A::Command_Listbox, {0, 0, 265, 1}}, {&A::CommandY_Rectangle, {0, 1, 265, 4}},
                          {&A::Command_TextArea, {0, 5, 265, 2}}, {&A::X_Rectangle, {265, 0, 4, 7}},
                          {&A::VM_Listbox, {269, 0, 531, 7}}, {&A::Y_Rectangle, {0, 7, 800, 4}},
                          {&A::Log_Listbox, {0, 11, 800, 589}}});
    QTest::newRow("Y up 2: the upper area keeps 6 points") << "Y" << upper << -2 << upper;

    const A lowY = With({{&A::Command_Listbox, {0, 0, 265, 488}}, {&A::CommandY_Rectangle, {0, 488, 265, 4}},
                         {&A::Command_TextArea, {0, 492, 265, 98}}, {&A::X_Rectangle, {265, 0, 4, 590}},
                         {&A::VM_Listbox, {269, 0, 531, 590}}, {&A::Y_Rectangle, {0, 590, 800, 4}},
                         {&A::Log_Listbox, {0, 594, 800, 6}}});
    QTest::newRow("Y down 6 at 590: refused") << "Y" << lowY << 6 << lowY;
    // 98 is below 488 \ 4, so the help text area takes the space.
    QTest::newRow("Y down 5 at 590: the log keeps one point") << "Y" << lowY << 5
        << With({{&A::Command_TextArea, {0, 492, 265, 103}}, {&A::X_Rectangle, {265, 0, 4, 595}},
                 {&A::VM_Listbox, {269, 0, 531, 595}}, {&A::Y_Rectangle, {0, 595, 800, 4}},
                 {&A::Log_Listbox, {0, 599, 800, 1}}}, lowY);
    QTest::newRow("Y at the mouse-down point") << "Y" << d << 0 << d;

    const A leftX = With({{&A::Command_Listbox, {0, 0, 10, 295}}, {&A::CommandY_Rectangle, {0, 295, 10, 4}},
                          {&A::Command_TextArea, {0, 299, 10, 98}}, {&A::X_Rectangle, {10, 0, 4, 397}},
                          {&A::VM_Listbox, {14, 0, 786, 397}}});
    QTest::newRow("X left 10 at 10: refused") << "X" << leftX << -10 << leftX;
    QTest::newRow("X left 9 at 10: the catalogue keeps one point") << "X" << leftX << -9
        << With({{&A::Command_Listbox, {0, 0, 1, 295}}, {&A::CommandY_Rectangle, {0, 295, 1, 4}},
                 {&A::Command_TextArea, {0, 299, 1, 98}}, {&A::X_Rectangle, {1, 0, 4, 397}},
                 {&A::VM_Listbox, {5, 0, 795, 397}}}, leftX);
    const A rightX = With({{&A::Command_Listbox, {0, 0, 790, 295}}, {&A::CommandY_Rectangle, {0, 295, 790, 4}},
                           {&A::Command_TextArea, {0, 299, 790, 98}}, {&A::X_Rectangle, {790, 0, 4, 397}},
                           {&A::VM_Listbox, {794, 0, 6, 397}}});
    QTest::newRow("X right 6 at 790: refused") << "X" << rightX << 6 << rightX;
    QTest::newRow("X right 5 at 790: the inventory keeps one point") << "X" << rightX << 5
        << With({{&A::Command_Listbox, {0, 0, 795, 295}}, {&A::CommandY_Rectangle, {0, 295, 795, 4}},
                 {&A::Command_TextArea, {0, 299, 795, 98}}, {&A::X_Rectangle, {795, 0, 4, 397}},
                 {&A::VM_Listbox, {799, 0, 1, 397}}}, rightX);
    QTest::newRow("X right 20") << "X" << d << 20
        << With({{&A::Command_Listbox, {0, 0, 285, 295}}, {&A::CommandY_Rectangle, {0, 295, 285, 4}},
                 {&A::Command_TextArea, {0, 299, 285, 98}}, {&A::X_Rectangle, {285, 0, 4, 397}},
                 {&A::VM_Listbox, {289, 0, 511, 397}}});

    QTest::newRow("CommandY down 97: the help text keeps one point") << "CommandY" << d << 97
        << With({{&A::Command_Listbox, {0, 0, 265, 392}}, {&A::CommandY_Rectangle, {0, 392, 265, 4}},
                 {&A::Command_TextArea, {0, 396, 265, 1}}});
    QTest::newRow("CommandY down 98: refused") << "CommandY" << d << 98 << d;
    QTest::newRow("CommandY up 294: the list keeps one point") << "CommandY" << d << -294
        << With({{&A::Command_Listbox, {0, 0, 265, 1}}, {&A::CommandY_Rectangle, {0, 1, 265, 4}},
                 {&A::Command_TextArea, {0, 5, 265, 392}}});
    QTest::newRow("CommandY up 295: refused") << "CommandY" << d << -295 << d;
}

void TestMainWindowRules::splitterSteps()
{
    QFETCH(QString, splitter);
    QFETCH(SplitterArrangement, start);
    QFETCH(int, step);
    QFETCH(SplitterArrangement, expected);

    SplitterArrangement a = start;
    const int mouseDown = 2;
    const int p = mouseDown + step;
    bool moved = false;
    if (splitter == QLatin1String("Y"))
        moved = SplitterRules::DragY(a, p, mouseDown, 600);
    else if (splitter == QLatin1String("X"))
        moved = SplitterRules::DragX(a, p, mouseDown, 800);
    else
        moved = SplitterRules::DragCommandY(a, p, mouseDown, 600);
    QCOMPARE(Describe(a), Describe(expected));
    QCOMPARE(moved, !(expected == start));
}

// A refused step leaves the splitter short of its limit, and the next event that is within
// reach moves it again, measured from the same mouse-down point.
void TestMainWindowRules::splitterRefusedStepMovesAgainLater()
{
    SplitterArrangement a = SplitterRules::Designed();
    QVERIFY(!SplitterRules::DragCommandY(a, 2 + 150, 2, 600));
    QCOMPARE(a.CommandY_Rectangle.Top, 295);
    QVERIFY(SplitterRules::DragCommandY(a, 2 + 50, 2, 600));
    QCOMPARE(a.CommandY_Rectangle.Top, 345);
    QCOMPARE(a.Command_TextArea.Height, 48);
}

// Drags through the splitters' own mouse events move the real controls.
void TestMainWindowRules::splittersThroughTheWindow()
{
    auto *window = Brastonwick_Window::Instance();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(ContentArea(window)->size(), QSize(800, 600));

    QTest::mousePress(SplitterBar(window, "Y_Rectangle"), Qt::LeftButton, {}, QPoint(100, 2));
    QTest::mouseMove(SplitterBar(window, "Y_Rectangle"), QPoint(100, -8));
    QTest::mouseRelease(SplitterBar(window, "Y_Rectangle"), Qt::LeftButton, {}, QPoint(100, -8));
    QCOMPARE(window->Drag_Integer(), 2);
    QCOMPARE(SplitterBar(window, "Y_Rectangle")->geometry(), QRect(0, 387, 800, 4));
    QCOMPARE(LogList(window)->geometry(), QRect(0, 391, 800, 209));
    QCOMPARE(CatalogueList(window)->geometry(), QRect(0, 0, 265, 285));
    QCOMPARE(MachineList(window)->geometry(), QRect(269, 0, 531, 387));

    QTest::mousePress(SplitterBar(window, "X_Rectangle"), Qt::LeftButton, {}, QPoint(1, 50));
    QTest::mouseMove(SplitterBar(window, "X_Rectangle"), QPoint(31, 50));
    QTest::mouseRelease(SplitterBar(window, "X_Rectangle"), Qt::LeftButton, {}, QPoint(31, 50));
    QCOMPARE(SplitterBar(window, "X_Rectangle")->geometry(), QRect(295, 0, 4, 387));
    QCOMPARE(MachineList(window)->geometry(), QRect(299, 0, 501, 387));
    QCOMPARE(CatalogueText(window)->geometry(), QRect(0, 289, 295, 98));

    QTest::mousePress(SplitterBar(window, "CommandY_Rectangle"), Qt::LeftButton, {}, QPoint(10, 1));
    QTest::mouseMove(SplitterBar(window, "CommandY_Rectangle"), QPoint(10, -99));
    QTest::mouseRelease(SplitterBar(window, "CommandY_Rectangle"), Qt::LeftButton, {}, QPoint(10, -99));
    QCOMPARE(SplitterBar(window, "CommandY_Rectangle")->geometry(), QRect(0, 185, 295, 4));
    QCOMPARE(CatalogueList(window)->geometry(), QRect(0, 0, 295, 185));
    QCOMPARE(CatalogueText(window)->geometry(), QRect(0, 189, 295, 198));
    delete window;
}

void TestMainWindowRules::maximumSize_data()
{
    QTest::addColumn<QSize>("start");
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("one laptop screen") << QSize(800, 600) << QList<ScreenArea>{Screen(1440, 0, 23, 1440, 877)}
                                       << QSize(1440, 877);
    QTest::newRow("a second, larger screen") << QSize(800, 600)
        << QList<ScreenArea>{Screen(1440, 0, 23, 1440, 877), Screen(2560, 1440, 0, 2560, 1417)} << QSize(2560, 1417);
    QTest::newRow("a second screen wider but lower") << QSize(800, 600)
        << QList<ScreenArea>{Screen(1440, 0, 23, 1440, 877), Screen(2560, 1440, 0, 2560, 800)} << QSize(1440, 877);
    QTest::newRow("a screen smaller than the window") << QSize(800, 600)
        << QList<ScreenArea>{Screen(800, 0, 0, 800, 600)} << QSize(800, 600);
    QTest::newRow("no screen") << QSize(800, 600) << QList<ScreenArea>{} << QSize(800, 600);
}

void TestMainWindowRules::maximumSize()
{
    QFETCH(QSize, start);
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QSize, expected);
    QCOMPARE(FrameFitting::MaximumSize(start, screens), expected);
}

void TestMainWindowRules::openingFrame_data()
{
    QTest::addColumn<WindowFrame>("frame");
    QTest::addColumn<ScreenArea>("screen");
    QTest::addColumn<WindowFrame>("expected");

    QTest::newRow("1440 wide, all available") << WindowFrame{0, 40, 800, 600} << Screen(1440, 0, 23, 1440, 877)
                                              << WindowFrame{120, 40, 1200, 600};
    QTest::newRow("a dock takes 60 at the side") << WindowFrame{0, 40, 800, 600} << Screen(1440, 60, 23, 1380, 877)
                                                 << WindowFrame{120, 40, 1200, 600};
    QTest::newRow("1024 wide keeps the designed width") << WindowFrame{5, 40, 800, 600}
        << Screen(1024, 0, 0, 1024, 768) << WindowFrame{5, 40, 800, 600};
    QTest::newRow("exactly as wide as needed is not enough") << WindowFrame{5, 40, 800, 600}
        << Screen(1200, 0, 0, 1200, 1000) << WindowFrame{5, 40, 800, 600};
    QTest::newRow("odd remainder truncates") << WindowFrame{0, 0, 800, 600} << Screen(1441, 0, 0, 1441, 900)
                                             << WindowFrame{120, 0, 1200, 600};
}

void TestMainWindowRules::openingFrame()
{
    QFETCH(WindowFrame, frame);
    QFETCH(ScreenArea, screen);
    QFETCH(WindowFrame, expected);
    QCOMPARE(FrameFitting::OpeningFrame(frame, screen), expected);
}

void TestMainWindowRules::savedFrameScreen_data()
{
    QTest::addColumn<WindowFrame>("saved");
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<int>("expected");

    const QList<ScreenArea> one{Screen(1440, 0, 23, 1440, 877)};
    const QList<ScreenArea> two{Screen(1440, 0, 23, 1440, 877), Screen(1920, 1440, 0, 1920, 1080)};
    QTest::newRow("inside") << WindowFrame{100, 100, 1000, 600} << one << 0;
    QTest::newRow("left edge on the available edge") << WindowFrame{0, 100, 1000, 600} << one << -1;
    QTest::newRow("top edge on the menu bar's edge") << WindowFrame{100, 23, 1000, 600} << one << -1;
    QTest::newRow("as wide as the available area") << WindowFrame{1, 100, 1440, 600} << one << -1;
    QTest::newRow("right edge on the screen's edge") << WindowFrame{440, 100, 1000, 600} << one << -1;
    QTest::newRow("right edge one inside") << WindowFrame{439, 100, 1000, 600} << one << 0;
    QTest::newRow("bottom edge on the screen's edge") << WindowFrame{100, 300, 1000, 600} << one << -1;
    QTest::newRow("only on the second screen") << WindowFrame{1600, 100, 1000, 600} << two << 1;
    QTest::newRow("fits both: the first wins") << WindowFrame{100, 100, 1000, 600}
        << QList<ScreenArea>{Screen(1440, 0, 23, 1440, 877), Screen(1440, 0, 0, 1440, 900)} << 0;
    QTest::newRow("across both") << WindowFrame{1000, 100, 1000, 600} << two << -1;
    QTest::newRow("no screen") << WindowFrame{100, 100, 1000, 600} << QList<ScreenArea>{} << -1;
}

void TestMainWindowRules::savedFrameScreen()
{
    QFETCH(WindowFrame, saved);
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(int, expected);
    QCOMPARE(FrameFitting::ScreenForSavedFrame(saved, screens), expected);
    QVERIFY(FrameFitting::IsFullScreenMarker({-1, -1, -1, -1}));
    QVERIFY(!FrameFitting::IsFullScreenMarker({-1, -1, -1, 0}));
}

void TestMainWindowRules::helpLabelFitting_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("100.5") << 100.5 << QRect(382, 62, 121, 20);
    QTest::newRow("237.5 is wider than designed") << 237.5 << QRect(301, 62, 285, 20);
    QTest::newRow("50") << 50.0 << QRect(413, 62, 60, 20);
}

void TestMainWindowRules::helpLabelFitting()
{
    QFETCH(double, measured);
    QFETCH(QRect, expected);
    QCOMPARE(Help_Window::FitLabel(Help_Window::DesignedLabelFrame(0), measured), expected);
}

void TestMainWindowRules::helpCanvasFitting_data()
{
    QTest::addColumn<QSize>("maker");
    QTest::addColumn<QSize>("vendor");
    QTest::addColumn<QRect>("canvas0");
    QTest::addColumn<QRect>("canvas1");
    QTest::newRow("256x64 and 128x64") << QSize(256, 64) << QSize(128, 64) << QRect(21, 38, 272, 68)
                                       << QRect(89, 166, 136, 68);
    QTest::newRow("same ratio 0.1") << QSize(1000, 100) << QSize(500, 50) << QRect(22, 58, 270, 27)
                                    << QRect(22, 186, 270, 27);
    QTest::newRow("two squares overlap") << QSize(64, 64) << QSize(128, 128) << QRect(20, -65, 274, 274)
                                         << QRect(20, 63, 274, 274);
}

void TestMainWindowRules::helpCanvasFitting()
{
    QFETCH(QSize, maker);
    QFETCH(QSize, vendor);
    QFETCH(QRect, canvas0);
    QFETCH(QRect, canvas1);
    QCOMPARE(Help_Window::FitCanvas(Help_Window::DesignedCanvasFrame(0), maker, vendor, 0), canvas0);
    QCOMPARE(Help_Window::FitCanvas(Help_Window::DesignedCanvasFrame(1), maker, vendor, 1), canvas1);
}

void TestMainWindowRules::aboutLogoRect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("333x100") << QSize(333, 100) << QRect(173, 0, 213, 64);
    QTest::newRow("8.75 times as wide fills it") << QSize(875, 100) << QRect(0, 0, 560, 64);
    QTest::newRow("wider than the canvas") << QSize(1000, 100) << QRect(-40, 0, 640, 64);
}

void TestMainWindowRules::aboutLogoRect()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    QCOMPARE(About_Window::LogoRect(QSize(560, 64), picture), expected);
}

void TestMainWindowRules::aboutText()
{
    QCOMPARE(About_Window::ComposeText(QStringLiteral("Brastonwick 1.2.3"), QStringLiteral("A & B & C")),
             QStringLiteral("\nBrastonwick 1.2.3\nA && B & C"));
    QCOMPARE(About_Window::ComposeText(QString(), QStringLiteral("N")), QStringLiteral("\n\nN"));
    QCOMPARE(About_Window::NoticeLine().count(QLatin1Char('&')), 1);
}

void TestMainWindowRules::versionComparison_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("newer");
    // Against version 1.2.3.
    QTest::newRow("1.2.4") << QByteArray("1.2.4") << true;
    QTest::newRow("1.2.3") << QByteArray("1.2.3") << false;
    QTest::newRow("1.1.9") << QByteArray("1.1.9") << false;
    QTest::newRow("2.0 is newer") << QByteArray("2.0") << true;
    QTest::newRow("1.2.10 is newer") << QByteArray("1.2.10") << true;
    QTest::newRow("1.2.3.0 is the same") << QByteArray("1.2.3.0") << false;
    QTest::newRow("blanks and a line end") << QByteArray("  1.3.0\n") << true;
    QTest::newRow("letters") << QByteArray("abc") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a leading number with text after it") << QByteArray("1.2.4-beta") << true;
}

void TestMainWindowRules::versionComparison()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, newer);
    QCOMPARE(UpdateCheck::IsNewer(UpdateCheck::AnswerVersion(body), QVersionNumber(1, 2, 3)), newer);
    // 1.3.0 is newer than 1.2.10 component by component.
    QVERIFY(UpdateCheck::IsNewer(QVersionNumber(1, 3, 0), QVersionNumber(1, 2, 10)));
}

void TestMainWindowRules::makerAddressesAreEncoded()
{
    constexpr auto hex = WebPages::Encode("https://brastonwick.example/a?b=c");
    QCOMPARE(QByteArray(hex.data()), QByteArray("https://brastonwick.example/a?b=c").toBase64().toHex());
    QCOMPARE(WebPages::Decode(hex.data()), QStringLiteral("https://brastonwick.example/a?b=c"));
    for (int length = 0; length < 5; ++length) {
        const QByteArray text = QByteArray("abcd").left(length);
        QCOMPARE(WebPages::Decode(text.toBase64().toHex().constData()), QString::fromLatin1(text));
    }
    QCOMPARE(WebPages::Address(WebPages::Page::MakerSupport), QUrl(QStringLiteral(BRASTONWICK_SUPPORT_URL)));
    QCOMPARE(WebPages::Address(WebPages::Page::MakerDownload), QUrl(QStringLiteral(BRASTONWICK_DOWNLOAD_URL)));
    QCOMPARE(WebPages::Address(WebPages::Page::MakerHome), QUrl(QStringLiteral(BRASTONWICK_HOME_URL)));
    QCOMPARE(WebPages::VersionEndpoint(), QUrl(QStringLiteral(BRASTONWICK_VERSION_URL)));
}

BRASTONWICK_TEST_MAIN(TestMainWindowRules)
#include "test_main_window_rules.moc"

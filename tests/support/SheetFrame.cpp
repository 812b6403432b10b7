#include "support/SheetFrame.h"

#include "app/Brastonwick_Application.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Sheet.h"
#include "support/SheetShowing.h"

#include <QWindow>
#include <QtTest>

namespace {
constexpr Qt::WindowFlags Boxes = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// A title and nothing else on the frame.
bool TitleOnly(Qt::WindowFlags flags)
{
    return (flags & Qt::WindowType_Mask) == Qt::Dialog && (flags & Qt::CustomizeWindowHint) &&
           (flags & Qt::WindowTitleHint) && !(flags & Boxes) && !(flags & Qt::FramelessWindowHint);
}
} // namespace

void SheetFrame::Verify(const Sheet *sheet, int height)
{
    QCOMPARE(sheet->size(), QSize(Width, height));
    QCOMPARE(sheet->minimumSize(), QSize(Width, height));
    QCOMPARE(sheet->maximumSize(), QSize(Width, height));
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Brastonwick"));
    QVERIFY(TitleOnly(sheet->windowFlags()));
}

void SheetFrame::VerifyOnScreen(Sheet *sheet)
{
    Brastonwick_Window *window = Brastonwick_Window::Existing();
    QVERIFY2(window, "no main window to show the sheet");
    // What reaches the platform's window is what the window manager is asked for.
    Qt::WindowFlags shown, native;
    QWidget *parent = nullptr;
    bool modal = false;
    SheetShowing::Present(*window, sheet, [&] {
        shown = sheet->windowFlags();
        native = sheet->windowHandle() ? sheet->windowHandle()->flags() : Qt::WindowFlags();
        parent = sheet->parentWidget();
        modal = sheet->windowModality() == Qt::WindowModal;
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(TitleOnly(shown), "the sheet showed with other window flags");
    QVERIFY2(TitleOnly(native), "the sheet's window on screen has other flags");
    QCOMPARE(parent, static_cast<QWidget *>(window));
    QVERIFY(modal);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(App()->Action_Integer, 1);            // Escape cancelled it
}

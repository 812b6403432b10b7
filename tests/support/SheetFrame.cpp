#include "support/SheetFrame.h"

#include "platform/Sheet.h"

#include <QtTest>

void SheetFrame::Verify(const Sheet *sheet, int height)
{
    QCOMPARE(sheet->size(), QSize(Width, height));
    QCOMPARE(sheet->minimumSize(), QSize(Width, height));
    QCOMPARE(sheet->maximumSize(), QSize(Width, height));
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Brastonwick"));
    QVERIFY(!(sheet->windowFlags() & Qt::WindowCloseButtonHint));
}

#include "support/SheetDriver.h"

#include "dialogs/Parameter_Sheet.h"
#include "platform/Sheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The sheet on screen, if any: the one that came up last when sheets are nested.
Sheet *VisibleSheet()
{
    Sheet *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *sheet = qobject_cast<Sheet *>(window);
        if (sheet && sheet->isVisible())
            found = sheet;
    }
    if (auto *modal = qobject_cast<Sheet *>(QApplication::activeModalWidget()))
        found = modal;
    return found;
}

void CancelSheet(Sheet *sheet)
{
    if (sheet->My_PushButton.size() > 1)
        sheet->My_PushButton[1]->click();
    if (sheet->isVisible())
        static_cast<QDialog *>(sheet)->reject();
    if (sheet->isVisible())
        sheet->hide();
}
} // namespace

SheetDriver::SheetDriver(QList<Step> steps) : Steps(std::move(steps))
{
    connect(&Timer, &QTimer::timeout, this, [this] { Tick(); });
    Timer.start(1);
}

SheetDriver::~SheetDriver() = default;

void SheetDriver::Tick()
{
    if (Busy)
        return;                             // a step is still running (its own waits tick too)
    Sheet *sheet = VisibleSheet();
    if (!sheet)
        return;
    Showing showing{sheet, sheet->DefaultButton() ? sheet->DefaultButton()->text() : QString(), {}};
    if (auto *parameters = qobject_cast<Parameter_Sheet *>(sheet)) {
        for (QLineEdit *field : std::as_const(parameters->My_TextField))
            showing.Fields << field->text();
    } else {
        for (QLineEdit *field : sheet->findChildren<QLineEdit *>())
            showing.Fields << field->text();
    }
    Shown << showing;
    if (Steps.isEmpty()) {
        Overrun = true;
        CancelSheet(sheet);
        QTest::qFail(qPrintable(QStringLiteral("a sheet showed (%1 \"%2\") that the test did not expect or "
                                               "that stayed up after its last step; it was cancelled")
                                    .arg(QString::fromLatin1(sheet->metaObject()->className()), showing.Caption)),
                     __FILE__, __LINE__);
        return;
    }
    const Step step = Steps.takeFirst();
    Busy = true;
    step(sheet);
    Busy = false;
}

SheetDriver::Step SheetDriver::Confirm()
{
    return [](Sheet *sheet) { sheet->My_PushButton[0]->click(); };
}

SheetDriver::Step SheetDriver::Cancel()
{
    return [](Sheet *sheet) { sheet->My_PushButton[1]->click(); };
}

SheetDriver::Step SheetDriver::Escape()
{
    return [](Sheet *sheet) { QTest::keyClick(sheet, Qt::Key_Escape); };
}

SheetDriver::Step SheetDriver::Expect(Sheet *sheet, const std::function<void()> &steps)
{
    return [sheet, steps](Sheet *shown) {
        QCOMPARE(shown, sheet);
        steps();
    };
}

#include "support/SheetShowing.h"

#include "platform/Sheet.h"
#include "platform/Sheet_Presenter.h"

#include <QTimer>
#include <QtTest>
#include <memory>

void SheetShowing::Present(Sheet_Presenter &presenter, Sheet *sheet, const std::function<void()> &steps)
{
    QVERIFY2(!sheet->isVisible(), "the sheet was already open");

    // Shared with the timers, which may outlive this call when the sheet never shows.
    struct State {
        bool Shown = false;
        bool LeftOpen = false;
        bool Overrun = false;
    };
    const auto state = std::make_shared<State>();

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, sheet, [sheet, state] {
        if (sheet->isVisible()) {
            state->Overrun = true;
            sheet->hide();
        }
    });
    watchdog.start(AnswerMilliseconds);
    QTimer::singleShot(0, sheet, [sheet, steps, state] {
        if (!QTest::qWaitFor([sheet] { return sheet->isVisible(); }, ShowMilliseconds))
            return;
        state->Shown = true;
        steps();
        state->LeftOpen = sheet->isVisible();
        if (state->LeftOpen)
            sheet->hide();
    });
    presenter.ShowWindow(sheet);
    watchdog.stop();
    QVERIFY2(!state->Overrun, "nobody answered the sheet");
    QVERIFY2(state->Shown, "the sheet did not show");
    QVERIFY2(!state->LeftOpen, "the sheet stayed open");
}

#include "support/SheetKeys.h"

#include "dialogs/Parameter_Sheet.h"
#include "platform/Sheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit *FirstEnabledField(Sheet *sheet)
{
    if (auto *parameters = qobject_cast<Parameter_Sheet *>(sheet))
        for (QLineEdit *field : std::as_const(parameters->My_TextField))
            if (field->isEnabled())
                return field;
    return nullptr;
}
} // namespace

void SheetKeys::Press(Sheet *sheet, const QString &how, KeysAt keysAt)
{
    QWidget *typing = keysAt == KeysAt::Sheet || !sheet->focusWidget() ? static_cast<QWidget *>(sheet)
                                                                         : sheet->focusWidget();
    if (how == QLatin1String("button 0") || how == QLatin1String("OK")) {
        sheet->My_PushButton[0]->click();
    } else if (how == QLatin1String("Return")) {
        QTest::keyClick(typing, Qt::Key_Return);
    } else if (how == QLatin1String("Return in field")) {
        // Return in the field being typed into presses the default button.
        QLineEdit *field = FirstEnabledField(sheet);
        QWidget *target = field ? static_cast<QWidget *>(field) : sheet;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    } else if (how == QLatin1String("Return on Cancel")) {
        QTest::keyClick(sheet->My_PushButton[1], Qt::Key_Return);
    } else if (how == QLatin1String("Cancel")) {
        sheet->My_PushButton[1]->click();
    } else if (how == QLatin1String("Escape")) {
        QTest::keyClick(typing, Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        sheet->close();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such way out: ") + how));
    }
}

QWidget *SheetKeys::NextTab(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    while (next != from && (next->isWindow() || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}

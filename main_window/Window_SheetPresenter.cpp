#include "main_window/Window_SheetPresenter.h"

#include "app/Brastonwick_Application.h"
#include "platform/ListBox.h"
#include "platform/Sheet.h"
#include "platform/VisibleText.h"

#include <QPushButton>

Window_SheetPresenter::Window_SheetPresenter(QWidget *window, const ListBox *catalogue)
    : Window(window), Catalogue(catalogue)
{
}

void Window_SheetPresenter::ShowWindow(Sheet *dialog)
{
    if (!dialog)
        return;
    Brastonwick_Application *app = App();
    // A sheet closed by any means other than its buttons reads as cancelled.
    app->Action_Integer = 1;

    QPushButton *defaultButton = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            defaultButton = button;
            break;
        }
    }
    if (defaultButton) {
        const int row = Catalogue->ListIndex();
        const bool selected = row >= 0 &&
            Catalogue->Cell(row, 0).compare(app->Command_String, Qt::CaseInsensitive) == 0;
        // A name used as the caption shows its "&" as itself, never as a shortcut mark.
        defaultButton->setText(selected ? QStringLiteral("Build") : VisibleText::Caption(app->Command_String));
    }
    if (dialog->parentWidget() != Window)
        dialog->setParent(Window, (dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    dialog->ShowAndWait(defaultButton);
}

#include "dialogs/HostPath_Sheet.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"

#include <QLineEdit>

bool HostPath_Sheet::IsHostFolder(const QString &text)
{
    return !text.isEmpty() && App()->IsPath(HostPath::Resolve(text));
}

bool HostPath_Sheet::IsHostFile(const QString &text)
{
    return !text.isEmpty() && App()->IsFile(HostPath::Resolve(text));
}

QString HostPath_Sheet::ResolveBack(QLineEdit *field)
{
    const QString native = HostPath::Resolve(field->text());
    if (native != field->text())
        field->setText(native);
    return native;
}

void HostPath_Sheet::BrowseHost(QLineEdit *field, bool folder, const QString &defaultFolder)
{
    QString start = field->text().trimmed();
    if (start.isEmpty())
        start = defaultFolder;
    start = HostPath::Resolve(start);
    const QString chosen = folder ? App()->GetPath(start) : App()->GetFile(start);
    if (!chosen.isEmpty())
        field->setText(chosen);
}

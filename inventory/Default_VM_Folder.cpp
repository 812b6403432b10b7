#include "inventory/Default_VM_Folder.h"

#include "app/Brastonwick_Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

bool Default_VM_Folder::Find(QString *folder)
{
    Brastonwick_Application *app = App();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo::exists(documents)) {
        app->DocumentsHomePath_String = QDir::toNativeSeparators(documents);
        for (const QString &name : {QStringLiteral("Virtual Machines"), QStringLiteral("My Virtual Machines")}) {
            const QString candidate = documents + QLatin1Char('/') + name;
            if (QFileInfo::exists(candidate)) {
                *folder = QDir::toNativeSeparators(candidate);
                return true;
            }
        }
        *folder = app->DocumentsHomePath_String;
        return false;
    }
#ifdef Q_OS_MACOS
    // The folder that holds the application bundle (Brastonwick.app/Contents/MacOS/brastonwick).
    QDir above(QCoreApplication::applicationDirPath());
    above.cdUp();
    above.cdUp();
    above.cdUp();
    const QString fallback = above.absolutePath();
#else
    // Without a bundle the user's home folder stands in for the documents folder.
    const QString fallback = QDir::homePath();
#endif
    app->DocumentsHomePath_String = QDir::toNativeSeparators(fallback);
    *folder = app->DocumentsHomePath_String;
    return false;
}

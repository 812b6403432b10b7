#pragma once

#include <QString>
#include <QStringList>

// The file and folder choosers: application-modal, titled by the caller. In test mode nothing
// modal is shown: each call records its start folder and returns the next queued answer (an
// empty text, i.e. cancelled, when none is queued).
class Choosers
{
public:
    // An empty start folder means the platform's default.
    static QString ChooseFolder(const QString &title, const QString &startFolder);
    // nameFilters as QFileDialog takes them (e.g. "Virtual Machines (*.vmx *.vmtm)"); empty for any file.
    static QString ChooseFile(const QString &title, const QString &startFolder,
                              const QStringList &nameFilters = {});

    // Test seam.
    static void SetTestMode(bool on);
    static bool TestMode();
    static void QueueAnswer(const QString &path);
    static QStringList TakeStartFolders();
};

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

    // A file to write: may name a file that does not exist yet; never asks before an existing
    // file is named. The start is a folder, or a file whose folder the chooser opens with its
    // name filled in.
    static QString ChooseSaveFile(const QString &title, const QString &start);

    // Test seam.
    static void SetTestMode(bool on);
    static bool TestMode();
    static void QueueAnswer(const QString &path);
    static QStringList TakeStartFolders();
    // Which chooser each call since the last TakeKinds was: "folder", "file" or "save".
    static QStringList TakeKinds();
};

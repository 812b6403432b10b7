#pragma once

#include "dialogs/HostPath_Sheet.h"

// The sheet of the two file copies between host and guest. Its rows are the host file (the
// browse button "Host File", My_PushButton 2, and My_TextField 0, which starts with the
// documents folder) and the guest file (My_Label "Guest File" and My_TextField 1). Roles belong
// to indexes, wherever the rows stand.
//
// The direction is the rows' order: the row whose field comes first in the tab order is the
// source. The sheet is made host first (Copy File from Host to Guest); for Copy File from Guest to
// Host the caller exchanges the rows before showing it and exchanges them back right after.
//
// Both files are required. The host file is read as every host path of the sheets is
// (HostPath): "~" is the home folder, a relative path starts in the current folder. A host
// source must be an existing file; the host file, source or destination, is written back and
// handed on as the absolute, cleaned path it names. The answer is the source, the unit separator
// and the destination, each quoted when needed.
class Files_Window : public HostPath_Sheet
{
    Q_OBJECT

public:
    static Files_Window *Instance();

    // Moves the guest row on top (or, done again, back below): tops, labels, the browse button
    // and the tab order together.
    void ExchangeHostAndGuestRows();
    // Whether the host row comes first in the tab order (the copy goes from host to guest).
    bool HostFirst() const;

    // The values as typed; hostIsFile tells whether the host text names an existing file.
    static QString Problem(const QString &host, const QString &guest, bool hostFirst, bool hostIsFile);
    // The host text goes in as the path it names (HostPath::Resolve).
    static QString ParameterText(const QString &host, const QString &guest, bool hostFirst);

protected:
    void _CreateControls0() override;
    void Event_Open() override;
    QString Check() override;
    QString Answer() override;
    void Browse(int index) override;

private:
    friend class Parameter_Sheet;
    Files_Window() : HostPath_Sheet(121) {}

    // The host file field takes its start text when the sheet is made.
    void My_TextField_Open(int index);
};

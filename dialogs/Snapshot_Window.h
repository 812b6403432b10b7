#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Snapshot, Delete Snapshot and Revert to Snapshot: a snapshot name and the check
// box "and Delete Chidren" (checked and disabled as made). The caller tells the commands apart:
// for Snapshot it sets Name_Boolean (the name is required), for Delete Snapshot it enables the
// check box; it undoes either right after the sheet hides.
//
// The answer is the name, quoted when needed (an empty name adds nothing), then, while the box
// is enabled and checked, "anddeletechildren". Deleting with the children needs a name too: the
// option word must never take the place of the snapshot's name.
class Snapshot_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Snapshot_Window *Instance();

    // The snapshot name is required (Snapshot). Set by the caller only.
    bool Name_Boolean = false;

    // The values as typed and as the caller prepared them; the name is trimmed here as well.
    static QString Problem(const QString &name, bool nameRequired, bool deleteChildren);
    static QString ParameterText(const QString &name, bool deleteChildren);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Snapshot_Window() : Parameter_Sheet(120) {}

    bool DeleteChildren() const;
};

#pragma once

#include "dialogs/Parameter_Sheet.h"

// A parameter sheet that asks for a folder or a file on this computer. Every reading of such a
// text is read by HostPath::Resolve: the test whether it names an existing folder or file, the start
// folder of the chooser and the native path the sheet writes back and hands on, so the three
// always agree on what the text names.
class HostPath_Sheet : public Parameter_Sheet
{
    Q_OBJECT

protected:
    using Parameter_Sheet::Parameter_Sheet;

    // Whether the text names an existing folder, or an existing item that is not a folder.
    static bool IsHostFolder(const QString &text);
    static bool IsHostFile(const QString &text);

    // Replaces the field's text by the native path it names and returns that path.
    static QString ResolveBack(QLineEdit *field);

    // A browse button's work: a folder or file chooser that starts at what the field's trimmed
    // text names, or at the default folder when the field is empty. A chosen item replaces the
    // field's text whole, however long; a cancel changes nothing.
    static void BrowseHost(QLineEdit *field, bool folder, const QString &defaultFolder);
};

#pragma once

#include <QString>

// How the sheets read a folder or file typed on this computer, the same way for the path tests,
// the choosers' start folders and the text they hand back: a leading "~" is the home folder, a
// relative path is taken from the current folder, and the result is absolute and cleaned ("." and
// ".." and doubled separators removed, symbolic links left as they are) in native separators.
namespace HostPath {

// The native path of a text; an empty text stays empty.
QString Resolve(const QString &text);
// The same, with the home and the current folder given.
QString Resolve(const QString &text, const QString &home, const QString &current);

// A folder's native path followed by the separator that a file name is put after. The root
// folder, which already ends in it, stays as it is.
QString WithSeparator(const QString &folder);

} // namespace HostPath

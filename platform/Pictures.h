#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures in its resources: the toolbar icons and the logos. Each is loaded on
// first use and kept for the run.
class Pictures
{
public:
    // A picture by file name, e.g. "makerLogo.png"; null when it cannot be loaded.
    static QPixmap Picture(const QString &file);
    // The desktop's icon of that name when its theme has one, else our own picture.
    static QIcon ToolbarIcon(const QString &themeName, const QString &file);
};

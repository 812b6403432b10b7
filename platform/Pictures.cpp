#include "platform/Pictures.h"

#include <QHash>

// The resources live in a static library; nothing would pull them in without this.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace {
QHash<QString, QPixmap> &Loaded()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}
} // namespace

QPixmap Pictures::Picture(const QString &file)
{
    static const bool initialised = (InitResources(), true);
    Q_UNUSED(initialised);
    auto it = Loaded().find(file);
    if (it == Loaded().end())
        it = Loaded().insert(file, QPixmap(QStringLiteral(":/icons/") + file));
    return it.value();
}

QIcon Pictures::ToolbarIcon(const QString &themeName, const QString &file)
{
    return QIcon::fromTheme(themeName, QIcon(Picture(file)));
}

#include "dialogs/HostPath.h"

#include <QDir>

namespace HostPath {

QString Resolve(const QString &text)
{
    return Resolve(text, QDir::homePath(), QDir::currentPath());
}

QString Resolve(const QString &text, const QString &home, const QString &current)
{
    if (text.isEmpty())
        return {};
    QString path = QDir::fromNativeSeparators(text);
    if (path == QLatin1String("~"))
        path = QDir::fromNativeSeparators(home);
    else if (path.startsWith(QLatin1String("~/")))
        path = QDir::fromNativeSeparators(home) + path.mid(1);
    if (QDir::isRelativePath(path))
        path = QDir::fromNativeSeparators(current) + u'/' + path;
    path = QDir::cleanPath(path);
    // Above the root is the root.
    while (path.startsWith(QLatin1String("/..")) && (path.size() == 3 || path.at(3) == u'/'))
        path = path.size() == 3 ? QStringLiteral("/") : path.mid(3);
    return QDir::toNativeSeparators(path);
}

QString WithSeparator(const QString &folder)
{
    const QString separator = QDir::toNativeSeparators(QStringLiteral("/"));
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace HostPath

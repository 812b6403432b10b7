#include "inventory/RemoteHost_PasswordName.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool Escaped(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%') ||
           c.unicode() < 0x20 || c.unicode() == 0x7f;
}
} // namespace

QString RemoteHost_PasswordName::FileName(const QString &host)
{
    if (host.isEmpty())
        return {};
    QString name;
    name.reserve(host.size() + 4);
    for (const QChar c : host) {
        if (Escaped(c))
            name += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            name += c;
    }
    name += QStringLiteral(".txt");
    return name;
}

QString RemoteHost_PasswordName::PathIn(const QString &folder, const QString &host)
{
    const QString name = FileName(host);
    if (name.isEmpty())
        return {};
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString path = cleanFolder + QLatin1Char('/') + name;
    // The name holds no separator, but the resolved path is checked all the same.
    const QFileInfo info(QDir::cleanPath(path));
    if (info.fileName() != name || QDir::cleanPath(info.absolutePath()) != cleanFolder)
        return {};
    return QDir::toNativeSeparators(path);
}

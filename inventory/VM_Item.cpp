#include "inventory/VM_Item.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QString VmxExtension = QStringLiteral(".vmx");
const QString VmtmExtension = QStringLiteral(".vmtm");
const QString BundleExtension = QStringLiteral(".vmwarevm");
const QString Marker = QStringLiteral("displayname = \"");

QString WithoutFirst(const QString &text, const QString &part)
{
    const qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive);
    return at < 0 ? text : QString(text).remove(at, part.size());
}
} // namespace

bool VM_Item::IsVirtualMachineName(const QString &name)
{
    return name.endsWith(VmxExtension, Qt::CaseInsensitive) ||
           name.endsWith(VmtmExtension, Qt::CaseInsensitive) || IsBundleName(name);
}

bool VM_Item::IsBundleName(const QString &name)
{
    return name.endsWith(BundleExtension, Qt::CaseInsensitive);
}

QString VM_Item::FileManagerName(const QString &name)
{
    if (IsBundleName(name) && name.size() > BundleExtension.size())
        return name.left(name.size() - BundleExtension.size());
    return name;
}

QString VM_Item::ItemOf(const QString &path)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0 || !clean.endsWith(VmxExtension, Qt::CaseInsensitive))
        return path;
    const QString folder = clean.left(slash);
    const QString folderName = folder.section(QLatin1Char('/'), -1);
    if (!IsBundleName(folderName) || folderName.size() <= BundleExtension.size())
        return path;
    return QDir::toNativeSeparators(folder);
}

QString VM_Item::BaseName(const QString &name)
{
    return WithoutFirst(WithoutFirst(FileManagerName(name), VmxExtension), VmtmExtension);
}

QString VM_Item::ConfigurationFile(const QString &fullPath)
{
    const QString name = QFileInfo(fullPath).fileName();
    if (!IsBundleName(name))
        return fullPath;
    return fullPath + QLatin1Char('/') + FileManagerName(name) + VmxExtension;
}

QString VM_Item::DisplayNameValue(const QString &text)
{
    const qsizetype at = text.indexOf(Marker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype start = at + Marker.size();
    qsizetype end = text.size();
    const qsizetype quote = text.indexOf(QLatin1Char('"'), start);
    if (quote >= 0)
        end = quote;
    const qsizetype next = text.indexOf(Marker, start, Qt::CaseInsensitive);
    if (next >= 0 && next < end)
        end = next;
    return text.mid(start, end - start);
}

QString VM_Item::ShownName(const QString &baseName, const std::optional<QString> &configuration)
{
    if (!configuration)
        return baseName;
    const QString value = DisplayNameValue(*configuration);
    if (value.compare(baseName, Qt::CaseInsensitive) == 0)
        return value;
    return baseName + QStringLiteral(" (") + value + QLatin1Char(')');
}

std::optional<QString> VM_Item::ReadConfiguration(const QString &path)
{
    const QFileInfo info(path);
    // Only regular files: opening a pipe or a device would wait for ever.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(MaximumConfigurationBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.size() == MaximumConfigurationBytes && !file.atEnd()) {
        // Cut after the last whole line, so no character is split.
        const qsizetype lineEnd = bytes.lastIndexOf('\n');
        bytes.truncate(lineEnd < 0 ? 0 : lineEnd + 1);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

QString VM_Item::DisplayPath(const QString &fullPath, const QString &homePath)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(fullPath));
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    folder = slash < 0 ? QString() : folder.left(slash);

    QString home = QDir::cleanPath(QDir::fromNativeSeparators(homePath));
    while (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    if (!home.isEmpty()) {
        if (SamePath(folder, home))
            folder = QStringLiteral("~");
        else if (folder.startsWith(home + QLatin1Char('/'), PathCase()))
            folder = QLatin1Char('~') + folder.mid(home.size());
    }
    return QDir::toNativeSeparators(folder);
}

Qt::CaseSensitivity VM_Item::PathCase()
{
#ifdef Q_OS_MACOS
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString VM_Item::PathKey(const QString &path)
{
    return PathCase() == Qt::CaseSensitive ? path : path.toCaseFolded();
}

bool VM_Item::SamePath(const QString &a, const QString &b)
{
    return a.compare(b, PathCase()) == 0;
}

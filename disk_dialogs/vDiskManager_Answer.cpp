#include "disk_dialogs/vDiskManager_Answer.h"

#include "dialogs/HostPath.h"
#include "platform/CommandLine.h"
#include "platform/MessageText.h"

#include <algorithm>

namespace {

const QChar US(31);

// The names of the text fields in the empty-field message; the mount point's is its label's.
QString FieldName(int field, const vDiskManager_Answer::Values &values)
{
    switch (field) {
    case vDiskManager_Answer::Source: return QStringLiteral("Source");
    case vDiskManager_Answer::RemoteDisk: return QStringLiteral("Remote Disk");
    case vDiskManager_Answer::Target: return QStringLiteral("Target");
    case vDiskManager_Answer::MountPoint: return values.MountPointName;
    default: return QStringLiteral("Size");
    }
}

// A disk path, a mount point or a size as one word of the command line. Paths are always in
// double quotes (the builder fills placeholders in between them); the others only when needed.
QString QuotedPath(const QString &path)
{
    return CommandLine::Quote(path, true);
}

QString QuotedWord(const QString &text)
{
    return CommandLine::Quote(text, false);
}

} // namespace

bool vDiskManager_Answer::HoldsPlaceholder(const QString &path)
{
    return path.contains(QStringLiteral("<vmPath>"), Qt::CaseInsensitive) ||
           path.contains(QStringLiteral("<vmName>"), Qt::CaseInsensitive);
}

QString vDiskManager_Answer::LocalDiskPath(const QString &path)
{
    if (!HoldsPlaceholder(path))
        return HostPath::Resolve(path);
    if (path.startsWith(QStringLiteral("<vmPath>"), Qt::CaseInsensitive))
        return path;
    // The folders before the first placeholder are read as a host path; from the name in which
    // a placeholder stands on, the text stays as typed.
    qsizetype first = path.size();
    for (const QString &placeholder : {QStringLiteral("<vmPath>"), QStringLiteral("<vmName>")})
        if (const qsizetype at = path.indexOf(placeholder, 0, Qt::CaseInsensitive); at >= 0)
            first = std::min(first, at);
    const qsizetype nameStart = first > 0 ? path.lastIndexOf(u'/', first - 1) + 1 : 0;
    const QString folders = nameStart > 0 ? path.left(nameStart) : QStringLiteral(".");
    return HostPath::WithSeparator(HostPath::Resolve(folders)) + path.mid(nameStart);
}

QString vDiskManager_Answer::BrowseStart(const QString &fieldText, const QString &vmsPath)
{
    const QString start = fieldText.trimmed();
    return start.isEmpty() || HoldsPlaceholder(start) ? vmsPath : HostPath::Resolve(start);
}

QString vDiskManager_Answer::ProvideMessage(const QStringList &names)
{
    QString list;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            list += i == names.size() - 1 ? QStringLiteral("' and '") : QStringLiteral("', '");
        list += names.at(i);
    }
    return QStringLiteral("Please provide a '") + list + QStringLiteral("'.");
}

QString vDiskManager_Answer::NotVirtualDiskMessage(const QString &source)
{
    return MessageText::Fill(QStringLiteral("'^1' is not a Virtual Disk."), {source});
}

vDiskManager_Answer::Result vDiskManager_Answer::Confirm(const Values &values, const FileLookup &existingFile)
{
    Result result;
    result.Text = values.Text;
    const auto &on = values.Enabled;
    auto &text = result.Text;

    // Trim the enabled fields, and name them all when one of them is empty.
    QStringList names;
    bool anyEmpty = false;
    for (int field = 0; field < FieldCount; ++field) {
        if (!on[field])
            continue;
        text[field] = text[field].trimmed();
        anyEmpty = anyEmpty || text[field].isEmpty();
        names << FieldName(field, values);
    }
    if (anyEmpty) {
        result.Message = ProvideMessage(names);
        return result;
    }

    // The source must be a virtual disk: its ending always, and when it names a file of its own
    // (no placeholder), that file must exist. A local disk without placeholders is read as every
    // host path is (HostPath): "~" is the home folder, a relative path starts in the current one.
    std::optional<QString> sourceFile;
    if (on[Source]) {
        const QString &source = text[Source];
        bool disk = source.endsWith(QStringLiteral(".vmdk"), Qt::CaseInsensitive);
        if (disk && !HoldsPlaceholder(source)) {
            sourceFile = existingFile(HostPath::Resolve(source));
            disk = sourceFile.has_value();
        }
        if (!disk) {
            result.Message = NotVirtualDiskMessage(source);
            return result;
        }
    }

    // Local disks go on as the absolute paths they name, whether the file exists yet or not,
    // with their placeholders for the builder to fill in.
    if (sourceFile)
        text[Source] = *sourceFile;
    else if (on[Source])
        text[Source] = LocalDiskPath(text[Source]);
    if (on[Target])
        text[Target] = LocalDiskPath(text[Target]);

    QString options;
    if (values.AdapterTypeEnabled)
        options += QStringLiteral("-a ") + values.AdapterTypeTag + US;
    if (on[Size]) {
        if (values.Command.compare(QStringLiteral("Expand Disk"), Qt::CaseInsensitive) != 0)
            options += QStringLiteral("-s ");
        options += QuotedWord(text[Size] + values.Unit) + US;
    }
    if (values.DiskTypeEnabled)
        options += QStringLiteral("-t ") + QString::number(values.DiskType) + US;

    QString parameters;
    if (on[MountPoint])
        parameters = options + QuotedWord(text[MountPoint]);
    else if (on[RemoteDisk] && values.RemoteIsTarget)
        parameters = QuotedPath(text[Source]) + US + options + QStringLiteral("<vmHost> ") + QuotedPath(text[RemoteDisk]);
    else if (on[RemoteDisk])
        parameters = QuotedPath(text[RemoteDisk]) + US + options + QStringLiteral("<vmHost> -S ") + QuotedPath(text[Target]);
    else if (on[Source] && on[Target])
        parameters = QuotedPath(text[Source]) + US + options + QuotedPath(text[Target]);
    else if (on[Source])
        parameters = options + QuotedPath(text[Source]);
    else if (on[Target])
        parameters = options + QuotedPath(text[Target]);
    else
        parameters = options;

    if (values.DisableLogging)
        parameters.prepend(QStringLiteral("-q") + US);
    result.Parameters = parameters;
    return result;
}

QStringList vDiskManager_Answer::Commands()
{
    return {QStringLiteral("Create Disk"),     QStringLiteral("Defragment Disk"),   QStringLiteral("Shrink Disk"),
            QStringLiteral("Rename Disk"),     QStringLiteral("Prepare Disk"),      QStringLiteral("Convert Disk"),
            QStringLiteral("Expand Disk"),     QStringLiteral("Check Sparse Disk"), QStringLiteral("Check Disk Chain"),
            QStringLiteral("Allow Disk Deletion")};
}

QList<vDiskManager_Answer::Member> vDiskManager_Answer::CommandMembers(const QString &caption, bool remote,
                                                                       bool remoteIsSource)
{
    const auto is = [&caption](const char *name) {
        return caption.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const Member sourceBrowse{Kind::PushButton, 3}, source{Kind::TextField, 0};
    const Member targetBrowse{Kind::PushButton, 2}, target{Kind::TextField, 2};
    const Member diskTypeLabel{Kind::Label, 5}, diskType{Kind::PopupMenu, 2};
    const Member sizeLabel{Kind::Label, 4}, size{Kind::TextField, 4}, unit{Kind::PopupMenu, 1};

    if (is("Create Disk"))
        return {targetBrowse, target, {Kind::Label, 3}, {Kind::PopupMenu, 0}, sizeLabel, size, unit, diskTypeLabel,
                diskType};
    if (is("Defragment Disk") || is("Shrink Disk") || is("Check Sparse Disk") || is("Check Disk Chain") ||
        is("Allow Disk Deletion"))
        return {sourceBrowse, source};
    if (is("Prepare Disk"))
        return {{Kind::Label, 2}, {Kind::TextField, 3}};
    if (is("Rename Disk"))
        return {sourceBrowse, source, targetBrowse, target};
    if (is("Convert Disk") && !remote)
        return {sourceBrowse, source, targetBrowse, target, diskTypeLabel, diskType};
    if (is("Convert Disk")) {
        QList<Member> members{{Kind::Label, 0}, {Kind::RadioButton, 0}, {Kind::RadioButton, 1}, {Kind::Label, 1},
                              {Kind::TextField, 1}};
        if (remoteIsSource)
            members << targetBrowse << target;
        else
            members << sourceBrowse << source;
        return members << diskTypeLabel << diskType;
    }
    if (is("Expand Disk"))
        return {sourceBrowse, source, sizeLabel, size, unit};
    return {};
}

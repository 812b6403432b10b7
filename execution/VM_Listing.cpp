#include "execution/VM_Listing.h"

namespace {

const QString BundleMarker = QStringLiteral(".vmwarevm/");

bool HoldsControl(const QString &line)
{
    for (const QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QStringList Lines(const QString &output)
{
    QStringList lines = output.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

namespace VM_Listing {

QString Command(Kind kind)
{
    return kind == Kind::Running ? QStringLiteral("list") : QStringLiteral("listregisteredvm");
}

std::optional<QStringList> Accept(Kind kind, int exitCode, bool closed, const QString &output)
{
    if (exitCode != 0 || closed)
        return std::nullopt;
    QStringList lines = Lines(output);
    if (lines.isEmpty())
        return std::nullopt;

    const QString header = kind == Kind::Running ? QStringLiteral("Total running VMs: ")
                                                 : QStringLiteral("Total registered VMs: ");
    const QString &first = lines.first();
    if (!first.startsWith(header, Qt::CaseInsensitive) || first.size() == header.size())
        return std::nullopt;
    // The count may not exceed the lines there are, which also keeps it from overflowing.
    const qsizetype available = lines.size() - 1;
    qsizetype count = 0;
    for (qsizetype i = header.size(); i < first.size(); ++i) {
        const QChar c = first.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        count = count * 10 + (c.unicode() - '0');
        if (count > available)
            return std::nullopt;
    }
    if (count != available)
        return std::nullopt;

    lines.removeFirst();
    for (const QString &line : std::as_const(lines))
        if (line.isEmpty() || HoldsControl(line))
            return std::nullopt;
    return lines;
}

QString RunningPath(const QString &line)
{
    const qsizetype at = line.indexOf(BundleMarker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return line;
    return line.left(at + BundleMarker.size() - 1);
}

VM_Row RemoteRow(const QString &line, const QString &host)
{
    const qsizetype datastoreEnd = line.indexOf(QStringLiteral("] "));
    const QString rest = datastoreEnd < 0 ? line : line.mid(datastoreEnd + 2);
    VM_Row vm;
    vm.Host = host;
    vm.Path = line;
    vm.Name = rest.section(QLatin1Char('/'), -1);
    vm.DisplayName = vm.Name;
    const qsizetype vmx = vm.DisplayName.indexOf(QStringLiteral(".vmx"), 0, Qt::CaseInsensitive);
    if (vmx >= 0)
        vm.DisplayName.remove(vmx, 4);
    // The folder is what stands before the file name, less the "/" (or blank) between them.
    vm.DisplayPath = line.left(qMax<qsizetype>(0, line.size() - vm.Name.size() - 1));
    return vm;
}

QString FailureReason(const QString &output, const QString &errorText, int exitCode)
{
    for (const QString &line : Lines(output)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    if (!errorText.isEmpty())
        return errorText;
    if (exitCode != 0)
        return QStringLiteral("vmrun ended with exit code %1.").arg(exitCode);
    return QStringLiteral("vmrun listed no Virtual Machines.");
}

} // namespace VM_Listing

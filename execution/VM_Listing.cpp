#include "execution/VM_Listing.h"

#include "inventory/VM_Item.h"
#include "platform/MessageText.h"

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

QString FirstLine(const QString &output)
{
    for (const QString &line : Lines(output)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

// What an answer of a tool that ended well holds: the lines of a listing, or what keeps it from
// being one.
struct Reading {
    enum class Problem { None, NoAnswer, NoHeader, NoCount, CountMismatch, EmptyLine, ControlCharacter };
    Problem Fault = Problem::None;
    QStringList Listed;                 // the lines after the header
    QString FirstLine;
    QString Count;                      // the count's digits as written
};

Reading Read(VM_Listing::Kind kind, const QString &output)
{
    using Problem = Reading::Problem;
    Reading reading;
    QStringList lines = Lines(output);
    if (lines.isEmpty()) {
        reading.Fault = Problem::NoAnswer;
        return reading;
    }
    const QString header = kind == VM_Listing::Kind::Running ? QStringLiteral("Total running VMs: ")
                                                             : QStringLiteral("Total registered VMs: ");
    reading.FirstLine = lines.takeFirst();
    if (!reading.FirstLine.startsWith(header, Qt::CaseInsensitive)) {
        reading.Fault = Problem::NoHeader;
        return reading;
    }
    reading.Count = reading.FirstLine.mid(header.size());
    if (reading.Count.isEmpty()) {
        reading.Fault = Problem::NoCount;
        return reading;
    }
    // The count may not exceed the lines there are, which also keeps it from overflowing.
    const qsizetype available = lines.size();
    qsizetype count = 0;
    bool tooMany = false;
    for (const QChar c : std::as_const(reading.Count)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            reading.Fault = Problem::NoCount;
            return reading;
        }
        if (!tooMany)
            count = count * 10 + (c.unicode() - '0');
        tooMany = tooMany || count > available;
    }
    reading.Listed = lines;
    if (tooMany || count != available) {
        reading.Fault = Problem::CountMismatch;
        return reading;
    }
    for (const QString &line : std::as_const(lines)) {
        if (line.isEmpty()) {
            reading.Fault = Problem::EmptyLine;
            return reading;
        }
        if (HoldsControl(line)) {
            reading.Fault = Problem::ControlCharacter;
            return reading;
        }
    }
    return reading;
}

// "1 Virtual Machine", "2 Virtual Machines"; the number as written.
QString Machines(const QString &number)
{
    QString digits = number;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits + (digits == QStringLiteral("1") ? QStringLiteral(" Virtual Machine")
                                                   : QStringLiteral(" Virtual Machines"));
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
    Reading reading = Read(kind, output);
    if (reading.Fault != Reading::Problem::None)
        return std::nullopt;
    return reading.Listed;
}

QString RunningPath(const QString &line)
{
    const qsizetype at = line.indexOf(BundleMarker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return line;
    return line.left(at + BundleMarker.size() - 1);
}

QString PathKey(const QString &path, bool local)
{
    return local ? VM_Item::PathKey(path) : path.toCaseFolded();
}

QSet<QString> ListedKeys(Kind kind, const QStringList &lines, bool local)
{
    QSet<QString> keys;
    keys.reserve(lines.size());
    for (const QString &line : lines)
        keys.insert(PathKey(kind == Kind::Running ? RunningPath(line) : line, local));
    return keys;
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

// The child process's own account of a failure, ending as every alert's sentences do.
QString Sentence(const QString &text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

QString FailureReason(Kind kind, const Ending &ending)
{
    if (ending.TimedOut && !ending.ErrorText.isEmpty())
        return Sentence(ending.ErrorText);
    if (ending.ExitCode != 0 || !ending.ErrorText.isEmpty()) {
        for (const QString &text : {ending.Output, ending.ErrorOutput})
            if (const QString line = FirstLine(text); !line.isEmpty())
                return line;
        if (!ending.ErrorText.isEmpty())
            return Sentence(ending.ErrorText);
        return QStringLiteral("vmrun ended with exit code %1.").arg(ending.ExitCode);
    }

    using Problem = Reading::Problem;
    const Reading reading = Read(kind, ending.Output);
    switch (reading.Fault) {
    case Problem::NoAnswer:
        if (const QString line = FirstLine(ending.ErrorOutput); !line.isEmpty())
            return line;
        return QStringLiteral("vmrun listed no Virtual Machines.");
    case Problem::NoHeader:
        if (const QString line = reading.FirstLine.trimmed(); !line.isEmpty())
            return line;
        return QStringLiteral("vmrun listed no Virtual Machines.");
    case Problem::NoCount:
        return MessageText::Fill(QStringLiteral("vmrun gave no number of Virtual Machines in '^1'."),
                                 {reading.FirstLine.trimmed()});
    case Problem::CountMismatch:
        return MessageText::Fill(QStringLiteral("vmrun announced ^1 but listed ^2."),
                                 {Machines(reading.Count), QString::number(reading.Listed.size())});
    case Problem::EmptyLine:
        return QStringLiteral("vmrun listed an empty line among the Virtual Machines.");
    case Problem::ControlCharacter:
        return QStringLiteral("vmrun listed a line holding a control character.");
    case Problem::None:
        break;
    }
    return QStringLiteral("vmrun listed no Virtual Machines.");
}

} // namespace VM_Listing

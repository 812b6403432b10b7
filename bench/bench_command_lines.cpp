// Times the composing of command lines: Start for 1,000 virtual machines (half of them on 10
// remote hosts, with encryption options) and Create Disk for 1,000 local machines, each joined
// into one command text. The baseline is what a user would otherwise do: a bash loop that reads
// the same machines and quotes each path (and password) into the same line with printf %q, timed
// inside the shell from the loop's start to its end (the shell's own start left out, which the
// composing has no part of either).

#include "BenchClock.h"
#include "commands/Command_Line.h"
#include "commands/vDiskManager_Line.h"
#include "commands/vmRun_Line.h"
#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <cstdio>

namespace {

constexpr int Machines = 1000;
constexpr int Hosts = 10;
const QChar US = QChar(31);

// Composing takes at most the bash loop's time.
constexpr double Target = 1.0;

using BenchClock::Milliseconds;
using BenchClock::ShellMachine;

QList<ShellMachine> ShellMachines(const QList<VM_Row> &machines, const QHash<QString, QString> &hosts)
{
    QList<ShellMachine> list;
    for (const VM_Row &m : machines)
        list.append({hosts.value(m.Host).replace(US, QLatin1Char(' ')),
                     QStringLiteral("key %1").arg(list.size()), m.Path, m.DisplayName});
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QHash<QString, QString> hosts;
    for (int h = 0; h < Hosts; ++h) {
        const QString host = QStringLiteral("esx%1.example.com").arg(h);
        hosts.insert(host, QStringList{"-T esx", "-h " + host, "-P 902", "-u root",
                                       "-p " + CommandLine::Quote(QStringLiteral("secret %1").arg(h), true)}
                               .join(US));
    }
    QList<VM_Row> machines;
    for (int i = 0; i < Machines; ++i) {
        VM_Row m;
        m.DisplayName = QStringLiteral("Machine %1").arg(i);
        if (i % 2) {
            m.Host = QStringLiteral("esx%1.example.com").arg(i % Hosts);
            m.Path = QStringLiteral("[datastore1] Machine %1/Machine %1.vmx").arg(i);
        } else {
            m.Path = QStringLiteral("/home/a/Virtual Machines/Machine %1/Machine %1.vmx").arg(i);
        }
        m.Name = QStringLiteral("Machine %1.vmx").arg(i);
        m.EncryptionOption = QStringLiteral("-vp ") + CommandLine::Quote(QStringLiteral("key %1").arg(i), true);
        machines += m;
    }

    const QString vmRun = CommandLine::Quote(QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmrun"), false);
    QElapsedTimer clock;
    clock.start();
    QString text;
    for (const VM_Row &m : std::as_const(machines)) {
        const auto entry = !m.IsLocal() ? std::optional<QString>(hosts.value(m.Host)) : std::nullopt;
        const Command_Line::Result r = vmRun_Line::Compose({vmRun, QStringLiteral("start"), QStringLiteral("nogui")}, m, entry);
        if (!r.Ok())
            return 1;
        Command_Line::Append(text, r.Line);
    }
    const double start = Milliseconds(clock);
    int lines = 0;
    double startShell = -1;
    if (BenchClock::QuotingLoop(ShellMachines(machines, hosts), QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmrun"),
                                QStringLiteral("%q%s -vp %q start %q nogui"),
                                QStringLiteral("\"$tool\" \"$opts\" \"$pw\" \"$path\""), &lines, &startShell) < 0 ||
        lines != Machines || text.count(US) + 1 != Machines)
        return 1;
    bool met = BenchClock::Report("Start, 1,000 machines (500 on 10 remote hosts) beside the bash loop (timed inside)", start,
                                  startShell, Target);

    for (VM_Row &m : machines) {
        m.Host.clear();
        m.Path = QStringLiteral("/home/a/Virtual Machines/%1/%1.vmx").arg(m.DisplayName);
    }
    const QString vdm = CommandLine::Quote(
        QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmware-vdiskmanager"), false);
    const QString parameters = QStringList{"-a lsilogic", "-s 8GB", "-t 0",
                                           CommandLine::Quote(QStringLiteral("<vmPath>/New <vmName>.vmdk"), true)}
                                   .join(US);
    clock.restart();
    text.clear();
    for (const VM_Row &m : std::as_const(machines)) {
        const Command_Line::Result r =
            vDiskManager_Line::Compose({vdm, QStringLiteral("\\-c"), parameters}, m, std::nullopt,
                                       QStringLiteral("/home/a/Virtual Machines"), QStringLiteral("/tmp/Remote Host"));
        if (!r.Ok())
            return 1;
        Command_Line::Append(text, r.Line);
    }
    const double create = Milliseconds(clock);
    double createShell = -1;
    if (BenchClock::QuotingLoop(ShellMachines(machines, hosts),
                                QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmware-vdiskmanager"),
                                QStringLiteral("%q -c -a lsilogic -s 8GB -t 0 %q"),
                                QStringLiteral("\"$tool\" \"${path%/*}/New $name.vmdk\""), &lines, &createShell) < 0 ||
        lines != Machines || text.count(US) + 1 != Machines)
        return 1;
    met = BenchClock::Report("Create Disk, 1,000 machines beside the bash loop (timed inside)", create, createShell, Target) && met;
    return met ? 0 : 1;
}

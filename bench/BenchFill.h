#pragma once

// What the store benchmarks fill the lists with: machines (a third of them remote) and log
// entries with results of a given size, of varied tool output, as the program's own rows.

#include "app/Brastonwick_Application.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "platform/ListBox.h"

#include <QStringList>

namespace BenchFill {

inline void Machines(ListBox *list, int count, int hosts)
{
    const QChar us(31);
    for (int h = 0; h < hosts; ++h)
        App()->Host_Dictionary.SetValue(QStringLiteral("esx%1.example").arg(h),
                                        QStringList{"-T", "esx", "-h", QStringLiteral("https://esx%1.example/sdk").arg(h),
                                                    "-u", "root", "-p", "it's secret"}.join(us));
    for (int i = 0; i < count; ++i) {
        VM_Row vm;
        vm.DisplayName = QStringLiteral("Machine %1").arg(i);
        vm.DisplayPath = QStringLiteral("/home/user/Virtual Machines/%1").arg(vm.DisplayName);
        vm.Name = vm.DisplayName + QStringLiteral(".vmx");
        vm.Path = vm.DisplayPath + QLatin1Char('/') + vm.Name;
        vm.Host = i % 3 ? QString() : QStringLiteral("esx%1.example").arg(i % hosts);
        vm.EncryptionOption = QStringLiteral("-vp 'pw%1'").arg(i);
        vm.GuestLoginOption = QStringLiteral("-gu user -gp 'pw'");
        vm.HasCredentials = true;
        vm.Append(*list);
    }
}

// A small deterministic generator, so that every run makes the same varied texts.
struct Random {
    quint64 State;
    explicit Random(quint64 seed) : State(seed * 0x9E3779B97F4A7C15ull + 1) {}
    quint32 Next()
    {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return quint32(State >> 11);
    }
    int Below(int n) { return int(Next() % quint32(n)); }
    template <typename T, int N> const T &Pick(const T (&items)[N]) { return items[Below(N)]; }
};

inline const char *const Words[] = {"alpha", "build", "cache", "delta", "edge", "frontend", "gateway", "hadoop",
                                    "ingest", "jenkins", "kafka", "ldap", "mail", "nginx", "oracle", "proxy",
                                    "queue", "redis", "samba", "test", "ubuntu", "vault", "web", "xen", "yum", "zabbix"};

inline QString MachineName(Random &random)
{
    return QString::fromLatin1(random.Pick(Words)) + QLatin1Char('-') + QString::fromLatin1(random.Pick(Words)) +
           QString::number(random.Below(400));
}

inline QString MachinePath(Random &random, const QString &name)
{
    return QStringLiteral("/vmfs/volumes/datastore%1/%2/%2.vmx").arg(random.Below(12)).arg(name);
}

// One block of what vmrun or vmware-vdiskmanager print for a command, varied as real runs are.
inline void ToolOutput(Random &random, QString &text)
{
    static const char *const owners[] = {"root", "daemon", "www-data", "postgres", "user", "SYSTEM"};
    static const char *const programs[] = {"/usr/sbin/sshd -D", "/usr/lib/systemd/systemd-journald",
                                           "/usr/sbin/cron -f", "C:\\Windows\\System32\\svchost.exe -k netsvcs",
                                           "/usr/bin/python3 /opt/agent/run.py --interval 30",
                                           "/usr/sbin/nginx -g daemon off;", "/usr/lib/postgresql/15/bin/postgres"};
    switch (random.Below(7)) {
    case 0: {
        const int count = 1 + random.Below(9);
        text += QStringLiteral("Total running VMs: %1\n").arg(count);
        for (int i = 0; i < count; ++i)
            text += MachinePath(random, MachineName(random)) + QLatin1Char('\n');
        break;
    }
    case 1: {
        const int count = 1 + random.Below(6);
        text += QStringLiteral("Total snapshots: %1\n").arg(count);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("Before %1 update 2025-%2-%3 %4:%5\n")
                        .arg(QString::fromLatin1(random.Pick(Words)))
                        .arg(1 + random.Below(12), 2, 10, QLatin1Char('0'))
                        .arg(1 + random.Below(28), 2, 10, QLatin1Char('0'))
                        .arg(random.Below(24), 2, 10, QLatin1Char('0'))
                        .arg(random.Below(60), 2, 10, QLatin1Char('0'));
        break;
    }
    case 2: {
        const int count = 2 + random.Below(8);
        text += QStringLiteral("Process list: %1\n").arg(count);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("pid=%1, owner=%2, cmd=%3\n")
                        .arg(1 + random.Below(65000))
                        .arg(QString::fromLatin1(random.Pick(owners)), QString::fromLatin1(random.Pick(programs)));
        break;
    }
    case 3: {
        const QString disk = QStringLiteral("/home/user/vmware/%1/disk%2.vmdk").arg(MachineName(random)).arg(random.Below(8));
        text += QStringLiteral("Creating disk '%1'\n").arg(disk);
        for (int percent = random.Below(20); percent < 100; percent += 7 + random.Below(30))
            text += QStringLiteral("  Create: %1% done.\n").arg(percent);
        text += QStringLiteral("Virtual disk creation successful.\n");
        break;
    }
    case 4: {
        const int count = 1 + random.Below(10);
        text += QStringLiteral("Directory list: %1\n").arg(count);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("%1-%2.log\n").arg(QString::fromLatin1(random.Pick(Words))).arg(random.Below(100000));
        break;
    }
    case 5:
        text += QStringLiteral("Guest variable %1 = %2\n")
                    .arg(QString::fromLatin1(random.Pick(Words)))
                    .arg(quint64(random.Next()) * 977, 0, 16);
        break;
    default:
        text += QStringLiteral("The operation on %1 completed in %2.%3 s\n")
                    .arg(MachinePath(random, MachineName(random)))
                    .arg(random.Below(90))
                    .arg(random.Below(1000), 3, 10, QLatin1Char('0'));
        break;
    }
}

// A log entry with a result of about the given size, of varied tool output; one in twenty failed.
inline Log_Entry::Row LogRow(int i, int resultBytes)
{
    static const char *const captions[] = {"Start", "Stop", "Suspend", "Reset", "List Snapshots",
                                           "List Processes in Guest", "Create Disk", "List Directory in Guest",
                                           "Read Variable", "Revert to Snapshot"};
    Random random(quint64(i) + 1);
    const QChar us(31);
    const QString built = QStringLiteral("2025-%1-%2 %3:%4:%5")
                              .arg(1 + (i / 9000) % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + (i / 300) % 28, 2, 10, QLatin1Char('0'))
                              .arg((i / 12) % 24, 2, 10, QLatin1Char('0'))
                              .arg(i % 60, 2, 10, QLatin1Char('0'))
                              .arg(random.Below(60), 2, 10, QLatin1Char('0'));
    const bool several = i % 2;
    const QString first = MachineName(random), second = MachineName(random);
    const QString firstPath = MachinePath(random, first), secondPath = MachinePath(random, second);
    Log_Entry::Row row;
    row.Cells = {built, built, built, QString::fromLatin1(random.Pick(captions)), several ? QStringLiteral("...") : first,
                 several ? QStringLiteral("...") : firstPath, i % 3 ? QString() : QStringLiteral("esx%1.example").arg(i % 20)};
    row.CommandText = QStringLiteral("vmrun -T ws start ") + firstPath;
    if (several) {
        row.CommandText += us + QStringLiteral("vmrun -T ws start ") + secondPath;
        row.HelpTags[0] = first + QLatin1Char('\n') + second;
        row.HelpTags[1] = firstPath + QLatin1Char('\n') + secondPath;
    }
    QString &text = row.ResultText;
    text.reserve(resultBytes + 400);
    while (text.size() < resultBytes)
        ToolOutput(random, text);
    if (i % 20 == 7)
        text += QStringLiteral("Error: The virtual machine is not powered on: %1\n").arg(firstPath);
    return row;
}

inline void Log(ListBox *list, int count, int resultBytes)
{
    list->BeginAdding();
    for (int i = 0; i < count; ++i)
        Log_Entry::Append(*list, LogRow(i, resultBytes), i);
    list->EndAdding();
}

} // namespace BenchFill

#pragma once

// What the store benchmarks fill the lists with: machines (a third of them remote) and log
// entries with results of a given size, as the program's own rows.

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

inline Log_Entry::Row LogRow(int i, int resultBytes)
{
    static const QString line = QStringLiteral("Output line of a command, with some text to fill it.\n");
    const QChar us(31);
    Log_Entry::Row row;
    row.Cells = {QStringLiteral("2024-01-02 03:04:05"), QStringLiteral("2024-01-02 03:04:06"),
                 QStringLiteral("2024-01-02 03:04:09"), QStringLiteral("Start"),
                 i % 2 ? QStringLiteral("...") : QStringLiteral("Machine 1"),
                 i % 2 ? QStringLiteral("...") : QStringLiteral("/home/user/Virtual Machines"), QString()};
    row.CommandText = QStringLiteral("vmrun -T ws start '/home/user/a.vmx'") + us +
                      QStringLiteral("vmrun -T ws start '/home/user/b.vmx'");
    if (i % 2) {
        row.HelpTags[0] = QStringLiteral("Machine 1\nMachine 2");
        row.HelpTags[1] = QStringLiteral("/home/user/a\n/home/user/b");
    }
    row.ResultText = line.repeated(resultBytes / line.size() + 1).left(resultBytes - 8) +
                     QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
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

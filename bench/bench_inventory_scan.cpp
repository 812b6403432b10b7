// Times the inventory's folder scan and the adding of its rows, on a generated tree of 1,000
// virtual machines spread over 5,000 folders (with disks, logs and other files beside them).

#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "inventory/Inventory.h"
#include "inventory/VM_Scanner.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int TopFolders = 50;
constexpr int FoldersPerTop = 99;   // 50 + 50 * 99 = 5,000 folders
constexpr int Machines = 1000;      // one in every fifth folder

double Milliseconds(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

bool Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

// Returns the number of folders made, or -1.
int MakeTree(const QString &root)
{
    int folders = 0;
    int machines = 0;
    for (int t = 0; t < TopFolders; ++t) {
        const QString top = root + QStringLiteral("/Group %1").arg(t);
        if (!QDir().mkpath(top))
            return -1;
        ++folders;
        for (int s = 0; s < FoldersPerTop; ++s) {
            const QString folder = top + QStringLiteral("/Folder %1").arg(s);
            if (!QDir().mkpath(folder))
                return -1;
            if (++folders % 5 != 0 || machines == Machines)
                continue;
            const QString name = QStringLiteral("Machine %1").arg(machines++);
            const QByteArray vmx = ".encoding = \"UTF-8\"\nconfig.version = \"8\"\nvirtualHW.version = \"19\"\n"
                                   "displayName = \"" + name.toUtf8() + " Server\"\nguestOS = \"ubuntu-64\"\n" +
                                   QByteArray("ethernet0.present = \"TRUE\"\n").repeated(40);
            if (!Write(folder + QLatin1Char('/') + name + QStringLiteral(".vmx"), vmx) ||
                !Write(folder + QLatin1Char('/') + name + QStringLiteral(".vmdk"), "# Disk DescriptorFile\n") ||
                !Write(folder + QLatin1Char('/') + name + QStringLiteral(".nvram"), "x") ||
                !Write(folder + QStringLiteral("/vmware.log"), "log\n"))
                return -1;
        }
    }
    return machines == Machines ? folders : -1;
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));

    Brastonwick_Application app(argc, argv);
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    app.Event_Open({});

    const QString root = home.Path() + QStringLiteral("/tree");
    QElapsedTimer clock;
    clock.start();
    const int folders = MakeTree(root);
    if (folders < 0) {
        std::fprintf(stderr, "cannot build the tree under %s\n", qPrintable(root));
        return 1;
    }
    std::printf("tree: %d virtual machines in %d folders, made in %.0f ms\n", Machines, folders, Milliseconds(clock));

    auto *window = new Brastonwick_Window;
    ListBox *list = window->VM_Listbox;

    // The walk alone: every entry of every folder visited.
    QStringList items;
    clock.restart();
    VM_Scanner::Scan(root, true, [&items](const QString &item) { items << item; });
    const double scan = Milliseconds(clock);
    std::printf("scan: %lld entries handed over in %.1f ms\n", static_cast<long long>(items.size()), scan);

    // Adding what the walk found: name test, duplicate test over the rows, reading the name.
    clock.restart();
    for (const QString &item : items)
        window->AddVM(item, false);
    const double add = Milliseconds(clock);
    std::printf("add: %d rows added in %.1f ms\n", list->ListCount(), add);
    if (list->ListCount() != Machines)
        return 1;

    // Scanning the same tree again: every machine is found to be listed already.
    clock.restart();
    window->AddVMs(root, true);
    std::printf("rescan of a listed tree (no row added): %.1f ms\n", Milliseconds(clock));

    // The user's road: one folder scan that adds every row to an empty list.
    list->DeleteAllRows();
    clock.restart();
    window->AddVMs(root, true);
    std::printf("scan and add in one pass: %d rows in %.1f ms\n", list->ListCount(), Milliseconds(clock));

    delete window;
    return 0;
}

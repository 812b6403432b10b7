#include "inventory/VM_Scanner.h"

#include "inventory/VM_Item.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace {
QFileInfoList Entries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

struct Frame {
    QFileInfoList Entries;
    qsizetype Next = 0;
};
} // namespace

void VM_Scanner::Scan(const QString &folder, bool recursive, const Visitor &visit)
{
    const QFileInfo root(QDir::fromNativeSeparators(folder));
    const QString rootCanonical = root.canonicalFilePath();
    if (rootCanonical.isEmpty() || !root.isDir())
        return;
    QSet<QString> entered{rootCanonical};

    // An explicit stack instead of recursion: deep trees cannot exhaust the call stack, and each
    // subfolder is still walked where it is met, before the entries that follow it.
    std::vector<Frame> stack;
    stack.push_back({Entries(root.absoluteFilePath())});
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.Next >= frame.Entries.size()) {
            stack.pop_back();
            continue;
        }
        QFileInfo entry = frame.Entries.at(frame.Next++);
        if (entry.isSymLink()) {
            const QString target = entry.canonicalFilePath();
            if (target.isEmpty())
                continue; // dangling, or a loop of links
            entry = QFileInfo(target);
        }
        if (!entry.exists())
            continue;
        if (entry.isDir() && !VM_Item::IsBundleName(entry.fileName())) {
            if (!recursive)
                continue;
            const QString canonical = entry.canonicalFilePath();
            if (canonical.isEmpty() || entered.contains(canonical))
                continue;
            entered.insert(canonical);
            stack.push_back({Entries(entry.absoluteFilePath())});
            continue;
        }
        visit(QDir::toNativeSeparators(QDir::cleanPath(entry.absoluteFilePath())));
    }
}

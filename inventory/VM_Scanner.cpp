#include "inventory/VM_Scanner.h"

#include "inventory/VM_Item.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPair>
#include <QSet>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {
QFileInfoList Entries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

// A folder's identity: its device and inode, following links.
using FolderId = QPair<quint64, quint64>;

std::optional<FolderId> IdOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FolderId{quint64(info.st_dev), quint64(info.st_ino)};
}

struct Frame {
    QFileInfoList Entries;
    qsizetype Next = 0;
};
} // namespace

void VM_Scanner::Scan(const QString &folder, bool recursive, const Visitor &visit)
{
    const QFileInfo root(QDir::fromNativeSeparators(folder));
    const std::optional<FolderId> rootId = IdOf(root.absoluteFilePath());
    if (!rootId || !root.isDir())
        return;
    // Folders are told apart by device and inode: one stat each, and a folder reached again
    // through a link (or a loop of links) is walked once.
    QSet<FolderId> entered{*rootId};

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
            const std::optional<FolderId> id = IdOf(entry.absoluteFilePath());
            if (!id || entered.contains(*id))
                continue;
            entered.insert(*id);
            stack.push_back({Entries(entry.absoluteFilePath())});
            continue;
        }
        visit(QDir::toNativeSeparators(QDir::cleanPath(entry.absoluteFilePath())));
    }
}

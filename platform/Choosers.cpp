#include "platform/Choosers.h"

#include <QDir>
#include <QFileDialog>
#include <QQueue>

namespace {
bool testMode = false;
QQueue<QString> answers;
QStringList startFolders;
QStringList kinds;

QString Next(const QString &startFolder, const char *kind)
{
    startFolders.append(startFolder);
    kinds.append(QLatin1String(kind));
    return answers.isEmpty() ? QString() : answers.dequeue();
}
} // namespace

QString Choosers::ChooseFolder(const QString &title, const QString &startFolder)
{
    if (testMode)
        return Next(startFolder, "folder");
    QFileDialog dialog(nullptr, title, startFolder);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString Choosers::ChooseFile(const QString &title, const QString &startFolder,
                             const QStringList &nameFilters)
{
    if (testMode)
        return Next(startFolder, "file");
    QFileDialog dialog(nullptr, title, startFolder);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString Choosers::ChooseSaveFile(const QString &title, const QString &start)
{
    if (testMode)
        return Next(start, "save");
    QFileDialog dialog(nullptr, title, start);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

void Choosers::SetTestMode(bool on)
{
    testMode = on;
    answers.clear();
    startFolders.clear();
    kinds.clear();
}

bool Choosers::TestMode() { return testMode; }
void Choosers::QueueAnswer(const QString &path) { answers.enqueue(path); }

QStringList Choosers::TakeStartFolders()
{
    QStringList taken;
    taken.swap(startFolders);
    return taken;
}

QStringList Choosers::TakeKinds()
{
    QStringList taken;
    taken.swap(kinds);
    return taken;
}

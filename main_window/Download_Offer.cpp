#include "main_window/Download_Offer.h"

namespace {
QString Product(Download_Offer::Platform platform)
{
    return platform == Download_Offer::Platform::MacOS ? QStringLiteral("VMware Fusion")
                                                       : QStringLiteral("VMware Workstation");
}
} // namespace

Download_Offer::Platform Download_Offer::Current()
{
#ifdef Q_OS_MACOS
    return Platform::MacOS;
#else
    return Platform::Linux;
#endif
}

QString Download_Offer::Question(Tool tool, Platform platform, const QStringList &lookedAt)
{
    const bool vmRun = tool == Tool::vmRun;
    const QString name = vmRun ? QStringLiteral("vmRun") : QStringLiteral("VMware-vDiskManager");
    QString text = vmRun ? QStringLiteral("vmRun was not found.  It is needed by Brastonwick and commands in the "
                                          "VMware VIX API, which is used to control virtual machines and "
                                          "automate guest operations on virtual machines.")
                         : QStringLiteral("VMware-vDiskManager was not found.  It is needed by commands in the "
                                          "VMware Virtual Disk Development Kit, which are used to create, manage "
                                          "and modify virtual disks.");
    if (platform == Platform::Linux && !lookedAt.isEmpty())
        text += QStringLiteral("\n\nBrastonwick looked for it here:\n") + lookedAt.join(QLatin1Char('\n'));
    const QString product = Product(platform);
    return text + QStringLiteral("\n\n") + name + QStringLiteral(" is usually installed with ") + product +
           QStringLiteral(".  Would you like to download ") + product + QStringLiteral("?");
}

QString Download_Offer::AfterDownload(Platform platform)
{
    return QStringLiteral("After downloading and installing ") + Product(platform) +
           QStringLiteral(", please rerun Brastonwick.");
}

QString Download_Offer::PageAddress(Platform platform)
{
    return platform == Platform::MacOS ? QStringLiteral("https://www.vmware.com/go/downloadfusion")
                                       : QStringLiteral("https://www.vmware.com/go/downloadworkstation");
}

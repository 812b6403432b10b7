#pragma once

#include <QString>
#include <QStringList>

// The texts of the opening's offers to download a missing VMware tool, and the page a Yes opens.
// They name the VMware product of the platform: VMware Fusion on macOS, VMware Workstation on
// Linux, where the question also lists the paths that were looked at.
class Download_Offer
{
public:
    enum class Platform { MacOS, Linux };
    enum class Tool { vmRun, vDiskManager };

    // The platform this program was built for (any other than macOS is taken as Linux).
    static Platform Current();

    // The Yes/No question when the tool was not found at any of the paths.
    static QString Question(Tool tool, Platform platform, const QStringList &lookedAt);
    // The alert after Yes.
    static QString AfterDownload(Platform platform);
    // The product's download page.
    static QString PageAddress(Platform platform);
};

#include "main_window/WebPages.h"

#include <QByteArray>
#include <QDesktopServices>

namespace {
bool testMode = false;
QList<QUrl> opened;

// The maker's addresses, encoded while compiling: the plain texts stay out of the program.
constexpr auto SupportHex = WebPages::Encode(BRASTONWICK_SUPPORT_URL);
constexpr auto DownloadHex = WebPages::Encode(BRASTONWICK_DOWNLOAD_URL);
constexpr auto HomeHex = WebPages::Encode(BRASTONWICK_HOME_URL);
constexpr auto VersionHex = WebPages::Encode(BRASTONWICK_VERSION_URL);

QUrl Decoded(const char *hex) { return QUrl(WebPages::Decode(hex), QUrl::StrictMode); }
} // namespace

QString WebPages::Decode(const char *hex)
{
    return QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromHex(QByteArray(hex))));
}

QUrl WebPages::Address(Page page)
{
    switch (page) {
    case Page::MakerSupport:
        return Decoded(SupportHex.data());
    case Page::MakerDownload:
        return Decoded(DownloadHex.data());
    case Page::MakerHome:
        return Decoded(HomeHex.data());
    case Page::VMwareHome:
        return QUrl(QStringLiteral("https://www.vmware.com/"));
    case Page::VMwareFusionDownload:
        return QUrl(QStringLiteral("https://www.vmware.com/go/downloadfusion"));
    case Page::VMwareVIXAPI:
        return QUrl(QStringLiteral("https://communities.vmware.com/community/vmtn/developer/forums/automationapi"));
    case Page::VMwareVirtualDiskDevelopmentKit:
        return QUrl(QStringLiteral("https://communities.vmware.com/community/vmtn/developer/forums/vddk"));
    case Page::VMwareOpenVirtualizationFormatTool:
        return QUrl(QStringLiteral("https://communities.vmware.com/community/vmtn/automationtools/ovf"));
    case Page::VMwarevSphereCommandLineInterface:
        return QUrl(QStringLiteral("https://communities.vmware.com/community/vmtn/automationtools/vsphere_cli"));
    }
    return {};
}

QUrl WebPages::VersionEndpoint() { return Decoded(VersionHex.data()); }

void WebPages::Open(const QUrl &url)
{
    if (testMode) {
        opened.append(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void WebPages::SetTestMode(bool on)
{
    testMode = on;
    opened.clear();
}

QList<QUrl> WebPages::TakeOpened()
{
    QList<QUrl> taken;
    taken.swap(opened);
    return taken;
}

#pragma once

#include <QList>
#include <QUrl>
#include <array>
#include <cstddef>

// The web pages the program opens, and the one way it opens them. The maker's addresses are
// build settings; the program keeps them only as the hexadecimal text of their Base64 form and
// decodes them when they are used. In test mode a page is recorded instead of opened.
class WebPages
{
public:
    enum class Page {
        MakerSupport,
        MakerDownload,
        MakerHome,
        VMwareHome,
        VMwareFusionDownload,
        VMwareVIXAPI,
        VMwareVirtualDiskDevelopmentKit,
        VMwareOpenVirtualizationFormatTool,
        VMwarevSphereCommandLineInterface,
    };

    static QUrl Address(Page page);
    // The maker's version endpoint.
    static QUrl VersionEndpoint();

    // Opens a page in the default browser.
    static void Open(const QUrl &url);
    static void Open(Page page) { Open(Address(page)); }

    // Hexadecimal text of Base64 text back to the text.
    static QString Decode(const char *hex);

    // Test seam.
    static void SetTestMode(bool on);
    static QList<QUrl> TakeOpened();

    // Text to the hexadecimal text of its Base64 form, worked out while compiling.
    template <std::size_t N>
    static consteval std::array<char, ((N - 1 + 2) / 3) * 8 + 1> Encode(const char (&text)[N])
    {
        constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        constexpr char digits[] = "0123456789abcdef";
        constexpr std::size_t length = N - 1;
        std::array<char, ((N - 1 + 2) / 3) * 8 + 1> hex{};
        std::size_t out = 0;
        const auto put = [&](char c) {
            hex[out++] = digits[static_cast<unsigned char>(c) >> 4];
            hex[out++] = digits[static_cast<unsigned char>(c) & 15];
        };
        for (std::size_t i = 0; i < length; i += 3) {
            unsigned value = static_cast<unsigned char>(text[i]) << 16;
            if (i + 1 < length)
                value |= static_cast<unsigned char>(text[i + 1]) << 8;
            if (i + 2 < length)
                value |= static_cast<unsigned char>(text[i + 2]);
            put(alphabet[(value >> 18) & 63]);
            put(alphabet[(value >> 12) & 63]);
            put(i + 1 < length ? alphabet[(value >> 6) & 63] : '=');
            put(i + 2 < length ? alphabet[value & 63] : '=');
        }
        hex[out] = '\0';
        return hex;
    }
};

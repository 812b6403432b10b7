#include "platform/VisibleText.h"

#include <QList>

namespace {
bool IsDirectionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) ||      // embeddings and overrides, and their end
           (c >= 0x2066 && c <= 0x2069);        // isolates and their end
}
} // namespace

QString VisibleText::Cell(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));          // the control pictures block
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || IsDirectionControl(c))
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += ch;
    }
    return shown;
}

QString VisibleText::Area(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\n' || c == u'\t')
            shown += ch;
        else if (c == u'\r')
            continue;
        else if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if ((c >= 0x80 && c <= 0x9F) || IsDirectionControl(c))
            shown += QChar(QChar::ReplacementCharacter);
        else if (c == 0x2028 || c == 0x2029)
            shown += QLatin1Char('\n');
        else
            shown += ch;
    }
    return shown;
}

QString VisibleText::Caption(const QString &text)
{
    return Cell(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString VisibleText::ToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Each line its own paragraph, shown as a cell shows it, so no line can reverse another.
    QString tip;
    tip.reserve(text.size() + 64);
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        tip += QStringLiteral("<p style='white-space:pre; margin:0'>");
        tip += Cell(line.toString()).toHtmlEscaped();
        tip += QStringLiteral("</p>");
    }
    return tip;
}

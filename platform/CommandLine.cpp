#include "platform/CommandLine.h"

#include <algorithm>

namespace CommandLine {

namespace {

bool IsBare(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    switch (u) {
    case '_': case '@': case '%': case '+': case '=': case ':': case ',': case '.': case '/':
    case '-':
        return true;
    default:
        return false;
    }
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The characters a backslash escapes between double quotes.
bool IsEscapedInDoubleQuotes(QChar c)
{
    return c == u'$' || c == u'`' || c == u'"' || c == u'\\';
}

} // namespace

QString Quote(const QString &text, bool force)
{
    // An empty text stays empty unless forced: an optional value that was left out must not
    // become an empty argument of its own.
    if (!force && std::all_of(text.cbegin(), text.cend(), IsBare))
        return text;

    QString quoted;
    quoted.reserve(text.size() + 8);
    quoted += u'"';
    for (const QChar c : text) {
        if (IsEscapedInDoubleQuotes(c))
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

std::optional<QStringList> Split(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;        // a word has begun, even an empty quoted one
    const qsizetype n = line.size();

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (IsBlank(c)) {
            if (inWord) {
                words += word;
                word.clear();
                inWord = false;
            }
        } else if (c == u'\\') {
            if (i + 1 >= n)
                return std::nullopt;                    // trailing lone backslash
            const QChar next = line.at(++i);
            if (next == u'\n')
                continue;                               // line continuation: both removed
            word += next;
            inWord = true;
        } else if (c == u'\'') {
            const qsizetype end = line.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;                    // unterminated single quote
            word += QStringView(line).mid(i + 1, end - i - 1);
            inWord = true;
            i = end;
        } else if (c == u'"') {
            inWord = true;
            bool closed = false;
            for (++i; i < n; ++i) {
                const QChar d = line.at(i);
                if (d == u'"') {
                    closed = true;
                    break;
                }
                if (d == u'\\' && i + 1 < n) {
                    const QChar next = line.at(i + 1);
                    if (next == u'\n') {
                        ++i;                            // line continuation
                        continue;
                    }
                    if (IsEscapedInDoubleQuotes(next)) {
                        word += next;
                        ++i;
                        continue;
                    }
                }
                word += d;                              // any other backslash stays
            }
            if (!closed)
                return std::nullopt;                    // unterminated double quote
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words += word;
    return words;
}

} // namespace CommandLine

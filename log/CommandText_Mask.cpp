#include "log/CommandText_Mask.h"

#include "platform/Separators.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

const QString CommandText_Mask::Mask = QStringLiteral("********");

namespace {

constexpr QChar UnitSeparator = Separators::Unit;

struct Word {
    qsizetype Start = 0;        // first character of the word in the line
    qsizetype End = 0;          // one past its last character
    QString Value;              // the word with its quotes and escapes removed
};

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool IsEscapedInDoubleQuotes(QChar c)
{
    return c == u'$' || c == u'`' || c == u'"' || c == u'\\' || c == u'\n';
}

// The words of a line and where each stands, by the rules of CommandLine::Split. An unterminated
// quote or a trailing backslash makes the rest of the line one word, so that whatever follows a
// password option is still hidden.
QList<Word> Words(const QString &line)
{
    QList<Word> words;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && IsBlank(line.at(i)))
            ++i;
        if (i >= n)
            break;
        Word word;
        word.Start = i;
        bool broken = false;
        while (i < n && !IsBlank(line.at(i)) && !broken) {
            const QChar c = line.at(i);
            if (c == u'\\') {
                if (i + 1 >= n) {
                    broken = true;
                    break;
                }
                if (line.at(i + 1) != u'\n')
                    word.Value += line.at(i + 1);
                i += 2;
            } else if (c == u'\'') {
                const qsizetype end = line.indexOf(u'\'', i + 1);
                if (end < 0) {
                    broken = true;
                    break;
                }
                word.Value += QStringView(line).mid(i + 1, end - i - 1);
                i = end + 1;
            } else if (c == u'"') {
                bool closed = false;
                for (++i; i < n; ++i) {
                    const QChar d = line.at(i);
                    if (d == u'"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    if (d == u'\\' && i + 1 < n && IsEscapedInDoubleQuotes(line.at(i + 1))) {
                        if (line.at(i + 1) != u'\n')
                            word.Value += line.at(i + 1);
                        ++i;
                        continue;
                    }
                    word.Value += d;
                }
                if (!closed)
                    broken = true;
            } else {
                word.Value += c;
                ++i;
            }
        }
        if (broken) {
            word.End = n;
            word.Value = line.mid(word.Start);
            words.append(word);
            break;
        }
        word.End = i;
        words.append(word);
    }
    return words;
}

// vmrun's authentication options, each followed by its value.
bool IsOption(const QString &word)
{
    static const QStringList options = {
        QStringLiteral("-T"),  QStringLiteral("-h"),  QStringLiteral("-P"),
        QStringLiteral("-u"),  QStringLiteral("-p"),  QStringLiteral("-vp"),
        QStringLiteral("-gu"), QStringLiteral("-gp")};
    return options.contains(word);              // byte for byte: -P is the port
}

bool IsPasswordOption(const QString &word)
{
    return word == QLatin1String("-p") || word == QLatin1String("-gp") ||
           word == QLatin1String("-vp");
}

} // namespace

QString CommandText_Mask::Line(const QString &line)
{
    const QList<Word> words = Words(line);
    if (words.isEmpty())
        return line;
    if (QFileInfo(words.first().Value).fileName() == QLatin1String("vmware-vdiskmanager"))
        return line;

    QList<const Word *> hidden;
    for (qsizetype w = 1; w < words.size() && IsOption(words.at(w).Value); w += 2) {
        if (w + 1 < words.size() && IsPasswordOption(words.at(w).Value))
            hidden.append(&words.at(w + 1));
    }
    if (hidden.isEmpty())
        return line;

    QString masked;
    masked.reserve(line.size());
    qsizetype from = 0;
    for (const Word *word : hidden) {
        masked += QStringView(line).mid(from, word->Start - from);
        masked += Mask;
        from = word->End;
    }
    masked += QStringView(line).mid(from);
    return masked;
}

QString CommandText_Mask::Text(const QString &commandText)
{
    QStringList lines = commandText.split(UnitSeparator);
    for (QString &line : lines)
        line = Line(line);
    return lines.join(UnitSeparator);
}

QString CommandText_Mask::Lines(const QString &commandText)
{
    QString text = Text(commandText);
    text.replace(UnitSeparator, QLatin1Char('\n'));
    return text;
}

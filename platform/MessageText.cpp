#include "platform/MessageText.h"

#include "platform/VisibleText.h"

QString MessageText::Fill(const QString &text, const QStringList &values)
{
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('^') && i + 1 < text.size()) {
            const int number = text.at(i + 1).digitValue();
            if (number >= 1 && number <= values.size()) {
                filled += VisibleText::Cell(values.at(number - 1));
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

#include "execution/Result_Text.h"

#include "log/CommandText_Mask.h"
#include "log/Log_Entry.h"

const QString Result_Text::LineEnding = QStringLiteral("\n");
const QString Result_Text::ErrorNote = QStringLiteral("Errors occured while executing this Command.");

QString Result_Text::Header(const QString &time, const QString &line)
{
    return time + LineEnding + CommandText_Mask::Line(line);
}

QString Result_Text::SimultaneousHeader(const QString &time)
{
    return time + LineEnding +
           QStringLiteral("Simultaneous execution across all hosts is in progress . . .");
}

QString Result_Text::NextLine(const QString &time, const QString &line)
{
    return LineEnding + LineEnding + Header(time, line);
}

QString Result_Text::Tail(const QString &output, Closing closing, int exitCode, const QString &errorText)
{
    qsizetype end = output.size();
    while (end > 0 && (output.at(end - 1) == u'\n' || output.at(end - 1) == u'\r'))
        --end;

    QString tail;
    tail.reserve(end + errorText.size() + 32);
    if (end > 0) {
        tail += LineEnding;
        tail += QStringView(output).left(end);
    }
    switch (closing) {
    case Closing::Canceled:
        break;
    case Closing::Unresponsive:
        tail += LineEnding + LineEnding + QStringLiteral("Error: Unresponsive");
        break;
    case Closing::None:
        if (exitCode != 0) {
            if (!errorText.isEmpty())
                tail += LineEnding + errorText;
            tail += LineEnding + LineEnding + QStringLiteral("ErrorCode: ") + QString::number(exitCode);
        }
        break;
    }
    return tail;
}

QString Result_Text::Canceled()
{
    return LineEnding + LineEnding + QStringLiteral("Error: Canceled");
}

QString Result_Text::Progress(int done, int total, qint64 seconds)
{
    return QStringLiteral("Executing: %1 of %2 done, %3 s").arg(done).arg(total).arg(seconds);
}

bool Result_Text::HasMarker(const QString &resultText)
{
    return Log_Entry::IsFailed(resultText);
}

#pragma once

#include <QString>
#include <QStringList>

// The system log (syslog). Tests capture what would be written instead.
class SystemLog
{
public:
    static void Error(const QString &text);
    static void SetCapture(bool on);
    static QStringList TakeCaptured();
};

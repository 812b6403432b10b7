#include "platform/SystemLog.h"

#include <syslog.h>

namespace {
bool capture = false;
QStringList captured;
}

void SystemLog::Error(const QString &text)
{
    if (capture) {
        captured.append(text);
        return;
    }
    openlog("Brastonwick", LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", text.toUtf8().constData());
    closelog();
}

void SystemLog::SetCapture(bool on)
{
    capture = on;
    captured.clear();
}

QStringList SystemLog::TakeCaptured()
{
    QStringList taken;
    taken.swap(captured);
    return taken;
}

#include "platform/Clock.h"

namespace Clock {

namespace {

std::function<QDateTime()> &TestNow()
{
    static std::function<QDateTime()> now;
    return now;
}

} // namespace

QDateTime Now()
{
    const auto &now = TestNow();
    return now ? now() : QDateTime::currentDateTime();
}

void SetNowForTests(std::function<QDateTime()> now)
{
    TestNow() = std::move(now);
}

QString DateTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString NowText()
{
    return DateTimeText(Now());
}

QString FileNameText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

} // namespace Clock

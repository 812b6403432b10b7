#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The program's one clock and its one time-stamp form. Every time stamp the program writes
// (log entries, result texts, file names) takes the time from Now() and its text from
// DateTimeText(), so tests can set the time.
namespace Clock {

// The current local time, or the test's time when one is set.
QDateTime Now();

// Makes Now() answer from the given function; an empty function restores the real clock.
void SetNowForTests(std::function<QDateTime()> now);

// Year-month-day hours:minutes:seconds on a 24-hour clock, e.g. "2026-12-29 22:53:28".
QString DateTimeText(const QDateTime &time);

// DateTimeText(Now()).
QString NowText();

// The same time for a file name, without blanks or colons, e.g. "2026-12-29_22-53-28".
QString FileNameText(const QDateTime &time);

} // namespace Clock

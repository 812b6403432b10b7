#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVersionNumber>

// Asks the maker's version endpoint for the newest version: one GET over HTTPS with the
// certificate checks on, no redirect to a less safe scheme, at most a few KB read, and a time
// limit during which the event loop keeps running. Every failure is silent.
class UpdateCheck
{
public:
    static constexpr int DefaultTimeoutMilliseconds = 10000;
    static constexpr qint64 MaximumAnswerBytes = 4096;

    enum class Result { NewerVersion, NoNewerVersion, Failed };

    // The version number an answer begins with (blanks around it ignored); null when none.
    static QVersionNumber AnswerVersion(const QByteArray &body);
    // Compared component by component, trailing zeros ignored.
    static bool IsNewer(const QVersionNumber &answer, const QVersionNumber &own);

    // Sends the request and waits for it; NewerVersion only for a status 200 whose body names a
    // version newer than own.
    static Result Check(const QVersionNumber &own);

    // Test seams: another endpoint (empty: the maker's) and another time limit (0: the default).
    // A test endpoint may be local and plain http; the built-in one is asked only over https.
    static void SetEndpoint(const QUrl &url);
    static QUrl Endpoint();
    static void SetBuiltInEndpoint(const QUrl &url);    // empty: the one built into the program
    // Whether an endpoint may be asked: a valid address, and https when it is the built-in one.
    static bool Usable(const QUrl &url, bool builtIn);
    static void SetTimeoutMilliseconds(int milliseconds);
    static int TimeoutMilliseconds();
};

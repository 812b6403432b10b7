#include "main_window/UpdateCheck.h"

#include "main_window/WebPages.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {
QUrl endpointOverride;
QUrl builtInOverride;
int timeoutOverride = 0;
} // namespace

QVersionNumber UpdateCheck::AnswerVersion(const QByteArray &body)
{
    static const QRegularExpression leading(QStringLiteral("^\\d+(\\.\\d+)*"));
    const QString text = QString::fromUtf8(body).trimmed();
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return {};
    return QVersionNumber::fromString(match.captured(0));
}

bool UpdateCheck::IsNewer(const QVersionNumber &answer, const QVersionNumber &own)
{
    if (answer.isNull())
        return false;
    return QVersionNumber::compare(answer.normalized(), own.normalized()) > 0;
}

UpdateCheck::Result UpdateCheck::Check(const QVersionNumber &own)
{
    const QUrl url = Endpoint();
    if (!Usable(url, endpointOverride.isEmpty()))
        return Result::Failed;

    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Brastonwick/") + QStringLiteral(BRASTONWICK_VERSION));

    QPointer<QNetworkReply> reply = manager.get(request);
    // The network layer, too, holds no more than that before it is read.
    reply->setReadBufferSize(MaximumAnswerBytes + 1);
    QByteArray body;
    bool tooLong = false;
    const auto readSome = [&] {
        if (!reply)
            return;
        body += reply->read(MaximumAnswerBytes + 1 - body.size());
        if (body.size() > MaximumAnswerBytes) {
            tooLong = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, readSome);

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, [&] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(TimeoutMilliseconds());
    if (!reply->isFinished())
        loop.exec();
    limit.stop();

    if (!reply || !reply->isFinished()) {
        // The wait ended without an answer (the application is quitting).
        if (reply)
            reply->abort();
        return Result::Failed;
    }
    if (!tooLong && reply->isOpen())
        readSome();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong || reply->error() != QNetworkReply::NoError || status != 200)
        return Result::Failed;
    return IsNewer(AnswerVersion(body), own) ? Result::NewerVersion : Result::NoNewerVersion;
}

void UpdateCheck::SetEndpoint(const QUrl &url) { endpointOverride = url; }

QUrl UpdateCheck::Endpoint()
{
    if (!endpointOverride.isEmpty())
        return endpointOverride;
    return builtInOverride.isEmpty() ? WebPages::VersionEndpoint() : builtInOverride;
}

void UpdateCheck::SetBuiltInEndpoint(const QUrl &url) { builtInOverride = url; }

bool UpdateCheck::Usable(const QUrl &url, bool builtIn)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return !builtIn || url.scheme() == QLatin1String("https");
}

void UpdateCheck::SetTimeoutMilliseconds(int milliseconds) { timeoutOverride = milliseconds; }

int UpdateCheck::TimeoutMilliseconds()
{
    return timeoutOverride > 0 ? timeoutOverride : DefaultTimeoutMilliseconds;
}

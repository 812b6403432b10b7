#pragma once

// Shared by the main window's test programs: a local stand-in for the maker's version endpoint.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"

// A certificate of its own for 127.0.0.1 (valid 2000 to 2100) and its key, for the local
// endpoint that speaks TLS. Nothing trusts it unless a test says so.
inline const char TestCertificatePem[] = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABPmPE78L3qjeqmWy
jbP1UIQn+UAe4yyxHhA+zVj60VVfiL6w7Q4+kGXo8nYoLuG1P4wATbP6yWgnaWUQ
6vV86ESjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUXjdSlPs0kvk7NKZxJU7297GdRqkwCgYIKoZIzj0EAwIDSAAwRQIgXMuL
LIt7wL5AvMA9xTNs+T4XewYVxY+S3+VBY0GSSdwCIQC5ydknHtE/3wwKVBag210v
oWPGxAf4zmkRNl2VYkvnDA==
-----END CERTIFICATE-----
)";
inline const char TestKeyPem[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgMFkikTvvaITGMGy4
ocRBAngfcNmDXdRKVMB+7XrDQ/2hRANCAAT5jxO/C96o3qplso2z9VCEJ/lAHuMs
sR4QPs1Y+tFVX4i+sO0OPpBl6PJ2KC7htT+MAE2z+sloJ2llEOr1fOhE
-----END PRIVATE KEY-----
)";

// Answers every GET on 127.0.0.1 with a status, a body and, for a redirect, a location, or never
// answers at all; over TLS with the certificate above when made secure.
class VersionServer : public QObject
{
public:
    explicit VersionServer(QObject *parent = nullptr, bool secure = false) : QObject(parent), Server(secure)
    {
        Server.listen(QHostAddress::LocalHost, 0);
        connect(&Server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = Server.nextPendingConnection()) {
                socket->setParent(this);
                Sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            }
        });
    }

    // A status of 0: keep the connection open and never answer.
    void Answer(int status, const QByteArray &body, const QByteArray &location = {})
    {
        Status = status;
        Body = body;
        Location = location;
    }

    QUrl Url() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/version")
                        .arg(Server.Secure ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(Server.serverPort()));
    }
    int Requests() const { return int(RequestLines.size()); }
    QList<QByteArray> RequestLines;

private:
    class Listener : public QTcpServer
    {
    public:
        explicit Listener(bool secure) : Secure(secure) {}
        const bool Secure;

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            if (!Secure) {
                QTcpServer::incomingConnection(descriptor);
                return;
            }
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(QSslCertificate(QByteArray(TestCertificatePem)));
            socket->setPrivateKey(QSslKey(QByteArray(TestKeyPem), QSsl::Ec));
            addPendingConnection(socket);
            socket->startServerEncryption();
        }
    };

    void Read(QTcpSocket *socket)
    {
        Pending[socket] += socket->readAll();
        const QByteArray &request = Pending[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        RequestLines.append(request.left(request.indexOf("\r\n")));
        Pending.remove(socket);
        if (Status == 0)
            return;
        const QByteArray reason = Status == 200 ? "OK" : Location.isEmpty() ? "Not Found" : "Found";
        const QByteArray location = Location.isEmpty() ? QByteArray() : "Location: " + Location + "\r\n";
        socket->write("HTTP/1.1 " + QByteArray::number(Status) + ' ' + reason + "\r\n" + location +
                      "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(Body.size()) +
                      "\r\nConnection: close\r\n\r\n" + Body);
        socket->disconnectFromHost();
    }

    Listener Server;
    QList<QPointer<QTcpSocket>> Sockets;
    QHash<QTcpSocket *, QByteArray> Pending;
    int Status = 200;
    QByteArray Body;
    QByteArray Location;
};

// No modal alert, chooser or browser, and a local version endpoint that answers the program's
// own version.
inline VersionServer *PrepareMainWindowTests(QObject *parent)
{
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    WebPages::SetTestMode(true);
    auto *server = new VersionServer(parent);
    server->Answer(200, QByteArray(BRASTONWICK_VERSION));
    UpdateCheck::SetEndpoint(server->Url());
    return server;
}

#pragma once

// Shared by the main window's test programs: a local stand-in for the maker's version endpoint.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"

// Answers every GET on 127.0.0.1 with a status and a body, or never answers at all.
class VersionServer : public QObject
{
public:
    explicit VersionServer(QObject *parent = nullptr) : QObject(parent)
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
    void Answer(int status, const QByteArray &body)
    {
        Status = status;
        Body = body;
    }

    QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/version").arg(Server.serverPort())); }
    int Requests() const { return int(RequestLines.size()); }
    QList<QByteArray> RequestLines;

private:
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
        const QByteArray reason = Status == 200 ? "OK" : "Not Found";
        socket->write("HTTP/1.1 " + QByteArray::number(Status) + ' ' + reason + "\r\n" +
                      "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(Body.size()) +
                      "\r\nConnection: close\r\n\r\n" + Body);
        socket->disconnectFromHost();
    }

    QTcpServer Server;
    QList<QPointer<QTcpSocket>> Sockets;
    QHash<QTcpSocket *, QByteArray> Pending;
    int Status = 200;
    QByteArray Body;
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

#include "TestMain.h"
#include "test_main_window_support.h"

#include "main_window/Brastonwick_Window.h"
#include "main_window/ProgramVersion.h"
#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"

#include <QElapsedTimer>
#include <QTimer>

// The update check against a local server that answers 200 with a body, 404, letters, too much,
// or never.
class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

private:
    VersionServer *Server = nullptr;

private slots:
    void initTestCase()
    {
        Server = PrepareMainWindowTests(this);
    }

    void init()
    {
        Server->RequestLines.clear();
        UpdateCheck::SetTimeoutMilliseconds(0);
    }

    void defaults()
    {
        QCOMPARE(UpdateCheck::TimeoutMilliseconds(), 10000);
        UpdateCheck::SetEndpoint({});
        QCOMPARE(UpdateCheck::Endpoint(), QUrl(QStringLiteral(BRASTONWICK_VERSION_URL)));
        QCOMPARE(UpdateCheck::Endpoint().scheme(), QStringLiteral("https"));
        UpdateCheck::SetEndpoint(Server->Url());
    }

    void usableEndpoints_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<bool>("usable");
        QTest::newRow("built-in https") << "https://brastonwick.example/version" << true << true;
        QTest::newRow("built-in http") << "http://brastonwick.example/version" << true << false;
        QTest::newRow("built-in ftp") << "ftp://brastonwick.example/version" << true << false;
        QTest::newRow("built-in without a host") << "https:///version" << true << false;
        QTest::newRow("local test http") << "http://127.0.0.1:8080/version" << false << true;
        QTest::newRow("test without a host") << "http:///version" << false << false;
        QTest::newRow("nothing") << "" << false << false;
    }

    void usableEndpoints()
    {
        QFETCH(QString, url);
        QFETCH(bool, builtIn);
        QFETCH(bool, usable);
        QCOMPARE(UpdateCheck::Usable(QUrl(url), builtIn), usable);
    }

    void builtInEndpointOnlyOverHttps()
    {
        // A built-in endpoint that is not https is never asked, not even once.
        UpdateCheck::SetEndpoint({});
        UpdateCheck::SetBuiltInEndpoint(Server->Url());
        QCOMPARE(Server->Url().scheme(), QStringLiteral("http"));
        Server->Answer(200, "99.0");
        const UpdateCheck::Result result = UpdateCheck::Check(ProgramVersion::Number());
        QTest::qWait(50);
        const int requests = Server->Requests();
        UpdateCheck::SetBuiltInEndpoint({});
        UpdateCheck::SetEndpoint(Server->Url());
        QCOMPARE(result, UpdateCheck::Result::Failed);
        QCOMPARE(requests, 0);
        // The same server as a test endpoint is asked.
        QCOMPARE(UpdateCheck::Check(ProgramVersion::Number()), UpdateCheck::Result::NewerVersion);
        QCOMPARE(Server->Requests(), 1);
        Server->Answer(200, QByteArray(BRASTONWICK_VERSION));
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expected");

        const auto newer = int(UpdateCheck::Result::NewerVersion);
        const auto notNewer = int(UpdateCheck::Result::NoNewerVersion);
        const auto failed = int(UpdateCheck::Result::Failed);
        const QVersionNumber own = ProgramVersion::Number();
        const QByteArray next = QVersionNumber(own.majorVersion(), own.minorVersion(), own.microVersion() + 1)
                                    .toString().toUtf8();
        QTest::newRow("newer") << 200 << next << newer;
        QTest::newRow("a new major version") << 200 << QByteArray::number(own.majorVersion() + 1) + ".0" << newer;
        QTest::newRow("the same") << 200 << QByteArray(BRASTONWICK_VERSION) << notNewer;
        QTest::newRow("the same with a line end") << 200 << QByteArray(BRASTONWICK_VERSION "\n") << notNewer;
        QTest::newRow("older") << 200 << QByteArray("0.0.1") << notNewer;
        QTest::newRow("letters") << 200 << QByteArray("letters") << notNewer;
        QTest::newRow("404 whatever the body") << 404 << next << failed;
        QTest::newRow("more than a few KB") << 200 << next + QByteArray(8192, ' ') << failed;
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, expected);
        Server->Answer(status, body);
        QCOMPARE(int(UpdateCheck::Check(ProgramVersion::Number())), expected);
        QCOMPARE(Server->Requests(), 1);
        QCOMPARE(Server->RequestLines.first(), QByteArray("GET /version HTTP/1.1"));
    }

    // No answer: the check gives up at its time limit while the event loop keeps running.
    void neverAnswering()
    {
        Server->Answer(0, {});
        UpdateCheck::SetTimeoutMilliseconds(400);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(UpdateCheck::Check(ProgramVersion::Number()), UpdateCheck::Result::Failed);
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= 350 && waited < 3000, qPrintable(QString::number(waited)));
        QVERIFY(ticks >= 5);
        QCOMPARE(Server->Requests(), 1);
    }

    void noServer()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();                           // nothing listens there now
        UpdateCheck::SetEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1/version").arg(port)));
        QCOMPARE(UpdateCheck::Check(ProgramVersion::Number()), UpdateCheck::Result::Failed);
        UpdateCheck::SetEndpoint(Server->Url());
    }

    // Over TLS the certificate is checked, and a redirect to plain HTTP is not followed.
    void secureEndpoint()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS library");
        VersionServer secure(nullptr, true);
        VersionServer plain;
        const QVersionNumber own = ProgramVersion::Number();
        const QByteArray newer = QVersionNumber(own.majorVersion() + 1, 0).toString().toUtf8();
        secure.Answer(200, newer);
        plain.Answer(200, newer);
        UpdateCheck::SetEndpoint(secure.Url());

        // A certificate that nothing vouches for: no request is sent.
        QCOMPARE(UpdateCheck::Check(own), UpdateCheck::Result::Failed);
        QCOMPARE(secure.Requests(), 0);

        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(QSslCertificate(QByteArray(TestCertificatePem)));
        QSslConfiguration::setDefaultConfiguration(trusting);

        QCOMPARE(UpdateCheck::Check(own), UpdateCheck::Result::NewerVersion);
        QCOMPARE(secure.Requests(), 1);

        secure.Answer(302, {}, plain.Url().toEncoded());
        QCOMPARE(UpdateCheck::Check(own), UpdateCheck::Result::Failed);
        QCOMPARE(secure.Requests(), 2);
        QCOMPARE(plain.Requests(), 0);

        QSslConfiguration::setDefaultConfiguration(original);
        UpdateCheck::SetEndpoint(Server->Url());
    }

    // The window asks about a newer version without an icon; No keeps everything running.
    void windowAsksAndNoKeepsRunning()
    {
        auto *window = Brastonwick_Window::Instance();
        window->show();
        const QVersionNumber own = ProgramVersion::Number();
        Server->Answer(200, QVersionNumber(own.majorVersion() + 1, 0).toString().toUtf8());
        Alerts::TakeRecords();
        Alerts::QueueAnswer(false);
        window->CheckForUpdate();
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().Text,
                 QStringLiteral("A new version of Brastonwick is available.  Would you like to download it?"));
        QVERIFY(records.first().Question);
        QVERIFY(!records.first().Caution);
        QVERIFY(window->isVisible());
        QVERIFY(WebPages::TakeOpened().isEmpty());
        QVERIFY(!App()->Quiting_Boolean);

        Server->Answer(200, QByteArray(BRASTONWICK_VERSION));
        window->CheckForUpdate();
        QVERIFY(Alerts::TakeRecords().isEmpty());
        Server->Answer(404, QVersionNumber(own.majorVersion() + 1, 0).toString().toUtf8());
        window->CheckForUpdate();
        QVERIFY(Alerts::TakeRecords().isEmpty());
        delete window;
    }
};

BRASTONWICK_TEST_MAIN(TestMainWindowUpdate)
#include "test_main_window_update.moc"

// The desktop's e-mail portal on a session bus of the test's own, with a stand-in portal that records what
// it receives (the attachment as an open file) and answers as the test says.
#include "ScriptedUi.h"
#include "core/mail/MailResult.h"
#include "gui/reports/MailHandoff.h"
#include "gui/reports/MailPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The connection name for the portal's own bus connection. It is separate from the default session
// connection used by the code under test, so the two talk as separate peers.
const QString BusName = QStringLiteral("kelvadra-test-portal");

} // namespace

// org.freedesktop.portal.Email as a desktop offers it, answering every request with response.
class FakeEmailPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")

public:
    // The code sent in the Response signal. portalAnswers_data pairs 0, 1 and 2 with the expected
    // MailResult.
    uint response = 0;
    QVariantMap options;
    QList<QByteArray> attachments;
    // Counts ComposeEmail calls. init resets it to zero before each test.
    int requests = 0;

public slots:
    // The first argument, the parent window handle, is ignored.
    QDBusObjectPath ComposeEmail(const QString &, const QVariantMap &received)
    {
        ++requests;
        options = received;
        // Cleared here so a test only sees the attachments of its own request.
        attachments.clear();
        QList<QDBusUnixFileDescriptor> fds;
        // The attachment_fds entry arrives as a QDBusArgument holding an array of Unix
        // descriptors, which is streamed into fds. A descriptor QFile cannot open is skipped.
        received.value(QStringLiteral("attachment_fds")).value<QDBusArgument>() >> fds;
        for (const QDBusUnixFileDescriptor &fd : fds) {
            QFile file;
            if (file.open(fd.fileDescriptor(), QIODevice::ReadOnly))
                attachments << file.readAll();
        }
        // The request path follows the portal convention. The caller's unique name without its
        // leading ':' and with dots as underscores, so ":1.42" becomes "1_42", is joined with the
        // caller's handle_token. The caller listens on that path for the answer.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, received.value(QStringLiteral("handle_token")).toString());
        // The answer comes after the reply, as from a real portal.
        QDBusConnection bus = connection();
        // The code is copied now, so a later change to response by the test cannot alter this
        // answer.
        const uint code = response;
        // A zero timer sends the signal from the event loop after this method has returned its
        // reply. The bus is captured by value, and the lambda is mutable because send is not
        // const.
        QTimer::singleShot(0, this, [bus, path, code]() mutable {
            QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                             QStringLiteral("Response"));
            signal << code << QVariantMap();
            bus.send(signal);
        });
        return QDBusObjectPath(path);
    }
};

class TstMailPortal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void portalAnswers_data();
    void portalAnswers();
    void noPortalNoAnswer();
    void handOffThroughThePortal();

private:
    // Subject, body, attachment path and recipient are filled in. The remaining fields are left
    // empty.
    MailMessage message() const
    {
        return BuildMailMessage({QStringLiteral("Savings, rev 2"),
                                 QStringLiteral("Dear Joe,\nsee attached."),
                                 m_pdf,
                                 QStringLiteral("joe@plant.example"),
                                 {},
                                 {},
                                 {}});
    }

    // A private session bus, so the test never touches the desktop's own bus.
    QProcess m_daemon;
    // Holds the PDF. In handOffThroughThePortal its folder also serves as the only entry on PATH.
    QTemporaryDir m_dir;
    QString m_pdf;
    FakeEmailPortal m_portal;
};

void TstMailPortal::initTestCase()
{
    // --print-address=1 writes the bus address to standard output. --nofork keeps the daemon as
    // this process's child, so cleanupTestCase can kill it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon (package dbus-daemon) is needed");
    // The address line may take a moment to appear, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(m_daemon.canReadLine());
    const QByteArray address = m_daemon.readLine().trimmed();
    // Before anything asks for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // A separate named connection lets the portal object answer calls made by the code under test
    // over the same bus.
    QDBusConnection portalBus = QDBusConnection::connectToBus(QString::fromUtf8(address), BusName);
    QVERIFY(portalBus.isConnected());
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    // ExportAllSlots makes ComposeEmail callable over the bus.
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal,
                                     QDBusConnection::ExportAllSlots));

    m_pdf = m_dir.filePath(QStringLiteral("Plant A.pdf"));
    QFile pdf(m_pdf);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    // The file is closed when pdf goes out of scope. portalAnswers compares these exact bytes with
    // what the portal read.
    pdf.write("%PDF-1.4 the report\n");
}

void TstMailPortal::cleanupTestCase()
{
    // The named connection is dropped before the daemon is killed.
    QDBusConnection::disconnectFromBus(BusName);
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TstMailPortal::init()
{
    QDBusConnection portalBus(BusName);
    // noPortalNoAnswer unregisters the object, so it is registered again before each test. The
    // return value is not checked, because the path is usually still registered.
    portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &m_portal,
                             QDBusConnection::ExportAllSlots);
    m_portal.requests = 0;
}

void TstMailPortal::portalAnswers_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<MailResult>("result");
    QTest::newRow("sent to the mail program") << 0u << MailResult::Success;
    QTest::newRow("user cancelled") << 1u << MailResult::UserAbort;
    QTest::newRow("failed") << 2u << MailResult::Failure;
}

void TstMailPortal::portalAnswers()
{
    QFETCH(uint, response);
    QFETCH(MailResult, result);
    m_portal.response = response;
    // The optional is engaged only when a portal answered.
    const std::optional<MailResult> answer = ComposeThroughPortal(message());
    QVERIFY(answer);
    QCOMPARE(*answer, result);
    QCOMPARE(m_portal.requests, 1);
    QCOMPARE(m_portal.options.value("address").toString(), QStringLiteral("joe@plant.example"));
    QCOMPARE(m_portal.options.value("subject").toString(), QStringLiteral("Savings, rev 2"));
    QCOMPARE(m_portal.options.value("body").toString(), QStringLiteral("Dear Joe,\nsee attached."));
    // The attachment reached the portal as an open descriptor whose contents equal the file
    // written in initTestCase.
    QCOMPARE(m_portal.attachments, QList<QByteArray>{"%PDF-1.4 the report\n"});
}

void TstMailPortal::noPortalNoAnswer()
{
    // The service name stays owned, but the object path is gone, so the call has nothing to answer
    // it.
    QDBusConnection(BusName).unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QVERIFY(!ComposeThroughPortal(message()));
}

void TstMailPortal::handOffThroughThePortal()
{
    // No programs at all: the portal alone carries the message, and a failure there is told.
    const QByteArray oldPath = qgetenv("PATH");
    // PATH now names only the temporary folder, which holds nothing but the PDF, so no mail
    // program can be found.
    qputenv("PATH", m_dir.path().toLocal8Bit());
    ScriptedUi ui;
    ui.realPrograms = true;
    m_portal.response = 0;
    QCOMPARE(HandOffMail(message(), ui, m_dir.path()), MailResult::Success);
    QVERIFY(ui.messages.isEmpty());
    m_portal.response = 2;
    // A failing portal answer must produce exactly one OK message containing this text.
    ui.expect(MsgAnswer::Ok, QStringLiteral("[EMAIL FAILURE]"));
    QCOMPARE(HandOffMail(message(), ui, m_dir.path()), MailResult::Failure);
    QVERIFY(ui.scriptDone());
    // PATH is restored for the slots that run after this one.
    qputenv("PATH", oldPath);
}

QTEST_MAIN(TstMailPortal)
#include "tst_mailportal.moc"

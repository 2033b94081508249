#include "gui/reports/MailPortal.h"

#include "core/mail/MailResult.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantMap>
#include <memory>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString ObjectPath = QStringLiteral("/org/freedesktop/portal/desktop");

// How long the portal may take to open the mail program (it may first ask which one).
constexpr int CallTimeoutMs = 10000;
constexpr int ResponseTimeoutMs = 120000;

} // namespace

// Receives the portal's answer to one request.
class PortalResponse : public QObject
{
    Q_OBJECT

public:
    std::optional<uint> response;

public slots:
    void Response(uint code, const QVariantMap &)
    {
        response = code;
        emit answered();
    }

signals:
    void answered();
};

std::optional<MailResult> ComposeThroughPortal(const MailMessage &message)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();

    // The request's object path is known before the call, so its answer cannot slip past us.
    const QString token = QStringLiteral("kelvadra%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    PortalResponse receiver;
    bus.connect(Service, requestPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                &receiver, SLOT(Response(uint, QVariantMap)));

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    if (!message.recipients.isEmpty())
        options.insert(QStringLiteral("address"), PlainAddress(message.recipients.first()));
    if (message.subject)
        options.insert(QStringLiteral("subject"), *message.subject);
    if (message.noteText)
        options.insert(QStringLiteral("body"),
                       QString(*message.noteText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The portal takes open files, not paths: the mail program may not see our folders.
    std::vector<std::unique_ptr<QFile>> files;
    QList<QDBusUnixFileDescriptor> descriptors;
    for (const MailAttachment &attachment : message.files) {
        auto file = std::make_unique<QFile>(attachment.pathName);
        if (!file->open(QIODevice::ReadOnly))
            return MailResult::Failure;
        descriptors.append(QDBusUnixFileDescriptor(file->handle()));
        files.push_back(std::move(file));
    }
    if (!descriptors.isEmpty())
        options.insert(QStringLiteral("attachment_fds"), QVariant::fromValue(descriptors));

    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, ObjectPath, QStringLiteral("org.freedesktop.portal.Email"), QStringLiteral("ComposeEmail"));
    call << QString() << options;

    // Wait with the windows painted but taking no input.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, CallTimeoutMs));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    timer.start(CallTimeoutMs + 1000);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!watcher.isFinished() || watcher.isError())
        return std::nullopt; // no portal, or none with e-mail
    // Portals older than the request tokens choose the path themselves.
    const QString givenPath = QDBusPendingReply<QDBusObjectPath>(watcher).value().path();
    if (!givenPath.isEmpty() && givenPath != requestPath)
        bus.connect(Service, givenPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                    &receiver, SLOT(Response(uint, QVariantMap)));

    QObject::connect(&receiver, &PortalResponse::answered, &loop, &QEventLoop::quit);
    timer.start(ResponseTimeoutMs);
    if (!receiver.response)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A portal that took the request but never answered has the message: the mail program is on its way.
    if (!receiver.response || *receiver.response == 0)
        return MailResult::Success;
    return *receiver.response == 1 ? MailResult::UserAbort : MailResult::Failure;
}

#include "MailPortal.moc"

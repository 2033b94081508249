#include "gui/reports/MailHandoff.h"

#include "core/files/RegularFile.h"
#include "core/files/TempFolder.h"
#include "core/mail/DesktopExec.h"
#include "core/mail/MailCommandLine.h"
#include "core/mail/MailResult.h"
#include "gui/app/UiDoor.h"
#include "gui/reports/MailPortal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int QueryTimeoutMs = 5000;
// xdg-email may wait for the mail program it starts; after this it is left to run.
constexpr int XdgEmailTimeoutMs = 20000;
constexpr int XdgEmailNoTool = 3;
constexpr qint64 MaxDesktopFileSize = 1 << 20;

// The file of a desktop entry: its id names a file among the applications, where a "-" may stand for a
// subfolder ("kde4-kmail.desktop" in kde4/).
QString DesktopFilePath(const QString &id)
{
    QString name = id;
    for (qsizetype dash = -1;;) {
        const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
        if (!path.isEmpty())
            return path;
        dash = name.indexOf(u'-', dash + 1);
        if (dash < 0)
            return QString();
        name[dash] = u'/';
    }
}

// The command of the default mail program's desktop entry, or none.
std::optional<MailCommand> DefaultProgramCommand(const MailMessage &message, UiDoor &ui, const QString &messageFile)
{
    const ProgramRun query =
        ui.runProgram(QStringLiteral("xdg-mime"),
                      {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")},
                      QueryTimeoutMs);
    if (!query.finished || query.exitCode != 0)
        return std::nullopt;
    const QString id = QString::fromUtf8(query.output).section(u'\n', 0, 0).trimmed();
    // A desktop file id names a file among the applications, never a path of its own.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(u'/') || id.startsWith(u'.'))
        return std::nullopt;
    const std::optional<QByteArray> entry = ReadRegularFile(DesktopFilePath(id), MaxDesktopFileSize);
    if (!entry)
        return std::nullopt;
    const QStringList exec = DesktopExecArguments(*entry);
    return ComposeCommand(MailProgramOf(id, exec), exec, message, messageFile);
}

} // namespace

QString MailMessageFile(const QString &tempFolder)
{
    return QDir(tempFolder).filePath(QStringLiteral("Kelvadra_Message.txt"));
}

MailResult HandOffMail(const MailMessage &message, UiDoor &ui, const QString &tempFolder)
{
    bool tried = false; // a way was there but failed

    const QString messageFile = MailMessageFile(tempFolder);
    if (const std::optional<MailCommand> command = DefaultProgramCommand(message, ui, messageFile)) {
        tried = true;
        QString error;
        const bool textReady =
            !command->messageFileText || WritePrivateFile(messageFile, command->messageFileText->toUtf8(), &error);
        if (textReady && ui.startProgram(command->program, command->arguments))
            return MailResult::Success;
    }

    if (const std::optional<MailResult> portal = ComposeThroughPortal(message)) {
        if (MailHandedOver(*portal))
            return *portal;
        tried = true;
    }

    const ProgramRun xdgEmail =
        ui.runProgram(QStringLiteral("xdg-email"), XdgEmailArguments(message), XdgEmailTimeoutMs);
    if (xdgEmail.started) {
        if (!xdgEmail.finished || xdgEmail.exitCode == 0)
            return MailResult::Success;
        // xdg-email is installed with us, so it is there even when the desktop has no mail program; then it
        // ends with "a required tool could not be found", which is no mail program's failure.
        if (xdgEmail.exitCode != XdgEmailNoTool)
            tried = true;
    }

    // No mail program shows an error of its own here, so the failure is ours to tell.
    if (tried) {
        ui.message(MsgIcon::Error, MailErrorText(MailResult::Failure), MsgButtons::Ok);
        return MailResult::Failure;
    }
    const QString attachment = message.files.isEmpty() ? QString() : message.files.first().pathName;
    const QString folder = QFileInfo(attachment).absolutePath();
    ui.message(MsgIcon::Information,
               QCoreApplication::translate("EmailReportDialog",
                                           "No e-mail program was found. The report is saved as \"%1\" in the folder "
                                           "\"%2\", which opens now, so that you can attach it to a message yourself.",
                                           "NoMailProgram")
                   .arg(QFileInfo(attachment).fileName(), QDir::toNativeSeparators(folder)),
               MsgButtons::Ok);
    ui.openUrl(QUrl::fromLocalFile(folder));
    return MailResult::NotAvailable;
}

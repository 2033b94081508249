#pragma once

#include "core/mail/MailMessage.h"

#include <QString>
#include <QStringList>
#include <optional>

// Mail programs whose compose window we can fill, attachment included, from their own command line.
enum class MailProgram { Unknown, Thunderbird, KMail, Evolution, Claws };

// Which program a desktop entry starts: from its file name (org.mozilla.Thunderbird.desktop) or its command.
MailProgram MailProgramOf(const QString &desktopId, const QStringList &execArguments);

// A program to start with its arguments; when messageFileText is set, it must first be written to the message
// file that the arguments name.
struct MailCommand
{
    QString program;
    QStringList arguments;
    std::optional<QString> messageFileText;
};

// The command that opens program's compose window with message filled in. execArguments is the entry's
// command without field codes; messageFile is where a text that cannot travel on the command line goes.
// None for an unknown program or an empty command.
std::optional<MailCommand> ComposeCommand(MailProgram program, const QStringList &execArguments,
                                          const MailMessage &message, const QString &messageFile);

// xdg-email's arguments for message: one mailto URI, never a user's text as an argument of its own.
QStringList XdgEmailArguments(const MailMessage &message);

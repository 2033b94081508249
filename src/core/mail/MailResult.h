#pragma once

#include <QString>

class Prompter;

// Results of handing a message to the mail program, numbered as the system mail interface numbers them.
enum MailResultCode : int {
    MailNotAvailable = -1, // no mail interface or program at all
    MailSuccess = 0,
    MailUserAbort = 1,
    MailFailure = 2,
    MailLogonFailure = 3,
};

// The name of a result ("SUCCESS", "USER_ABORT" …, "UNKNOWN" for a number without a name).
QString MailResultName(int result);

// "Error detected while sending mail [" + the result's name + "]".
QString MailErrorText(int result);

// Whether the message reached the mail program's compose window, or the user chose not to send it there.
inline bool MailHandedOver(int result)
{
    return result == MailSuccess || result == MailUserAbort;
}

// Shows the error of a result above 3; below, the mail program has shown what there was to show.
void ReportMailResult(Prompter &prompter, int result);

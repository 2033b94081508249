#pragma once

#include <QString>

class Prompter;

// Results of handing a message to the mail program, numbered as the system mail interface numbers them;
// it has more numbers than these, which a MailResult holds as they come (MailResult(11)).
enum class MailResult : int {
    NotAvailable = -1, // no mail interface or program at all
    Success = 0,
    UserAbort = 1,
    Failure = 2,
    LogonFailure = 3,
};

// The name of a result ("SUCCESS", "USER_ABORT" …, "UNKNOWN" for a number without a name).
QString MailResultName(MailResult result);

// "Error detected while sending mail [" + the result's name + "]".
QString MailErrorText(MailResult result);

// Whether the message reached the mail program's compose window, or the user chose not to send it there.
inline bool MailHandedOver(MailResult result)
{
    return result == MailResult::Success || result == MailResult::UserAbort;
}

// Shows the error of a result above 3; below, the mail program has shown what there was to show.
void ReportMailResult(Prompter &prompter, MailResult result);

/*
 * Turns a mail result number into a translated name and an error text, and decides which results
 * reach the user. The table lists each name with QT_TRANSLATE_NOOP3, so translation tools can find
 * the literals. The texts are translated only when a name is asked for, in the "TTranslationForm"
 * context. Results beyond the table take the "UNKNOWN" entry.
 */
#include "core/mail/MailResult.h"

#include "core/Prompter.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// The pair that QT_TRANSLATE_NOOP3 initialises: the untranslated name, and the disambiguation
// handed on to translate.
struct ResultName
{
    const char *source;
    const char *key;
};

// Indexed by result 0 … 26; 20 and 21 share a name.
const ResultName Names[] = {
    QT_TRANSLATE_NOOP3("TTranslationForm", "SUCCESS", "IDS_19"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "USER_ABORT", "IDS_23"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "EMAIL FAILURE", "IDS_24"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "LOGON FAILURE", "IDS_30"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "DISK FULL", "IDS_34"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "INSUFFICIENT MEMORY", "IDS_35"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "ACCESS DENIED", "IDS_36"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "UNKNOWN", "IDS_71"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "TOO MANY SESSIONS", "IDS_37"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "TOO MANY FILES", "IDS_38"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "TOO MANY RECIPIENTS", "IDS_39"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "ATTACHMENT NOT FOUND", "IDS_40"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "ATTACHMENT OPEN FAILURE", "IDS_48"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "ATTACHMENT WRITE FAILURE", "IDS_49"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "UNKNOWN RECIPIENT", "IDS_50"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "NO MESSAGES / BAD RECIPIENT", "IDS_51"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "INVALID MESSAGE", "IDS_52"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "MESSAGE TOO BIG", "IDS_53"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "INVALID SESSION", "IDS_54"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "MAIL TYPE NOT SUPPORTED", "IDS_55"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "AMBIGUOUS RECIPIENT", "IDS_56"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "AMBIGUOUS RECIPIENT", "IDS_56"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "MESSAGE IN USE", "IDS_57"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "NETWORK FAILURE", "IDS_58"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "INVALID EDIT FIELDS", "IDS_59"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "INVALID RECIPIENTS", "IDS_60"),
    QT_TRANSLATE_NOOP3("TTranslationForm", "NO SUPPORTED", "IDS_70"),
};

} // namespace

QString MailResultName(MailResult result)
{
    const int code = static_cast<int>(result);
    // NotAvailable (-1) and any number from 27 up fall back to entry 7, "UNKNOWN". For example,
    // MailResult(11) gives "ATTACHMENT NOT FOUND", while MailResult(40) gives "UNKNOWN".
    const ResultName name = code >= 0 && code < int(std::size(Names)) ? Names[code] : Names[7];
    // Translated on each call, with the translators installed at that moment.
    return QCoreApplication::translate("TTranslationForm", name.source, name.key);
}

QString MailErrorText(MailResult result)
{
    // Only the opening text is translated; the name and the closing bracket are appended. For
    // example, MailResult(17) gives "…[MESSAGE TOO BIG]".
    return QCoreApplication::translate("TTranslationForm", "Error detected while sending mail [", "IDS_76") +
           MailResultName(result) + u']';
}

void ReportMailResult(Prompter &prompter, MailResult result)
{
    // Compared as integers, so numbers without an enumerator, from 4 up, are reported as well.
    // Results 0 to 3 and -1 show nothing here.
    if (static_cast<int>(result) > static_cast<int>(MailResult::LogonFailure))
        prompter.message(MsgIcon::Error, MailErrorText(result), MsgButtons::Ok);
}

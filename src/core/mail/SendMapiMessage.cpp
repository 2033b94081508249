/*
 * Copies a MailMessage into Simple MAPI's ANSI records, loads MAPI32.DLL at run time, calls its
 * MAPISendMail and reports the outcome through the Prompter. AnsiTexts owns the 8-bit copies of
 * every text. The records point into those copies and into the local recipient, file and
 * originator records, so all of them must outlive the call. The library is freed on both the
 * failing and the succeeding path.
 */
#include "core/mail/SendMapiMessage.h"

#include "core/Prompter.h"
#include "core/mail/MailResult.h"

#include <QCoreApplication>
#include <QList>
#include <windows.h>

namespace {

// The Simple MAPI records as the interface publishes them (ANSI strings, natural alignment).
struct MapiRecipDescRecord
{
    ULONG ulReserved;
    ULONG ulRecipClass;
    LPSTR lpszName;
    LPSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};

struct MapiFileDescRecord
{
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    LPSTR lpszPathName;
    LPSTR lpszFileName;
    LPVOID lpFileType;
};

struct MapiMessageRecord
{
    ULONG ulReserved;
    LPSTR lpszSubject;
    LPSTR lpszNoteText;
    LPSTR lpszMessageType;
    LPSTR lpszDateReceived;
    LPSTR lpszConversationID;
    ULONG flFlags;
    MapiRecipDescRecord *lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescRecord *lpRecips;
    ULONG nFileCount;
    MapiFileDescRecord *lpFiles;
};

using MapiSendMailFunction = ULONG(WINAPI *)(ULONG_PTR session, ULONG_PTR uiParam, MapiMessageRecord *message,
                                             ULONG flags, ULONG reserved);

// Simple MAPI's MAPI_LOGON_UI and MAPI_DIALOG: the mail program may ask for a logon and shows its
// compose window instead of sending at once.
constexpr ULONG MapiLogonUi = 0x00000001;
constexpr ULONG MapiDialog = 0x00000008;

// Keeps the ANSI texts alive while the records point into them.
class AnsiTexts
{
public:
    LPSTR operator()(const QString &text)
    {
        // The record fields are ANSI strings, so each text is converted with toLocal8Bit and the
        // copy is stored here.
        m_texts.append(text.toLocal8Bit());
        // Points into the byte array just stored, so the pointer is usable only while this
        // AnsiTexts lives.
        return m_texts.last().data();
    }
    // An absent optional gives a null pointer, the record's "no value". A present but empty text
    // still gives a pointer to an empty string.
    LPSTR operator()(const std::optional<QString> &text) { return text ? (*this)(*text) : nullptr; }

private:
    QList<QByteArray> m_texts;
};

MapiRecipDescRecord Record(const MailRecipient &r, AnsiTexts &ansi)
{
    // Reserved field 0 and no entry ID; the address keeps its "SMTP:" prefix.
    return {0, r.recipClass, ansi(r.name), ansi(r.address), 0, nullptr};
}

} // namespace

MailResult SendMapiMessage(const MailMessage &message, quintptr parentWindow, Prompter &prompter)
{
    AnsiTexts ansi;
    // The texts must not move while the records hold their addresses: reserve before filling.
    QList<MapiRecipDescRecord> recipients;
    recipients.reserve(message.recipients.size());
    for (const MailRecipient &r : message.recipients)
        recipients.append(Record(r, ansi));
    QList<MapiFileDescRecord> files;
    files.reserve(message.files.size());
    for (const MailAttachment &f : message.files)
        files.append({0, 0, f.position, ansi(f.pathName), ansi(f.fileName), nullptr});
    // Declared outside the if, so the address stored in lpOriginator below stays valid until the
    // call.
    MapiRecipDescRecord originator{};
    if (message.originator)
        originator = Record(*message.originator, ansi);

    // Value-initialised, so message type, date, conversation ID and flags stay null or zero.
    MapiMessageRecord record{};
    record.lpszSubject = ansi(message.subject);
    record.lpszNoteText = ansi(message.noteText);
    record.lpOriginator = message.originator ? &originator : nullptr;
    record.nRecipCount = ULONG(recipients.size());
    // An empty list passes a null pointer with a count of 0.
    record.lpRecips = recipients.isEmpty() ? nullptr : recipients.data();
    record.nFileCount = ULONG(files.size());
    record.lpFiles = files.isEmpty() ? nullptr : files.data();

    // Without the library or its function nothing was handed over: say so rather than report success.
    HMODULE library = LoadLibraryW(L"MAPI32.DLL");
    // A null library gives a null function, so a missing DLL and a missing export take the same
    // branch.
    auto send = library ? reinterpret_cast<MapiSendMailFunction>(
                              reinterpret_cast<void (*)()>(GetProcAddress(library, "MAPISendMail")))
                        : nullptr;
    if (!send) {
        if (library)
            FreeLibrary(library);
        prompter.message(
            MsgIcon::Information,
            QCoreApplication::translate("TTranslationForm", "E-Mail function [MAPI] is not available.", "IDS_75"),
            MsgButtons::Ok);
        return MailResult::NotAvailable;
    }
    // Session 0 with the logon and dialog flags. The ULONG result becomes a MailResult number
    // unchanged, so codes without an enumerator pass through.
    const MailResult result = MailResult(int(send(0, ULONG_PTR(parentWindow), &record, MapiLogonUi | MapiDialog, 0)));
    // Freed only after send has returned, since the function lives in the library.
    FreeLibrary(library);
    // Only results above 3 produce a message; the caller gets the number either way.
    ReportMailResult(prompter, result);
    return result;
}

// The e-mail message handed to the mail program, the names of its results, and the command lines that hand it
// to the mail programs of a Linux desktop, read back the way those programs read them.
#include "ScriptedPrompter.h"
#include "core/mail/DesktopExec.h"
#include "core/mail/MailCommandLine.h"
#include "core/mail/MailMessage.h"
#include "core/mail/MailResult.h"

#include <QMap>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Thunderbird's reading of a -compose list, as its compose window does it: a value opened by a quote right
// after "=" runs to a quote before a comma or the end and is taken raw; other values are percent-decoded.
QMap<QString, QString> ThunderbirdFields(const QString &list)
{
    // QChar(1) marks the commas that split fields. None of the test values contains it, so commas
    // inside quoted values survive the split below.
    const QChar separator(1);
    QString data;
    // quote holds the open quote character and stays null outside a quoted value; previous is the
    // character before c and is updated in the loop header.
    QChar quote, previous;
    for (qsizetype i = 0; i < list.size(); previous = list[i], ++i) {
        const QChar c = list[i];
        const QChar next = i + 1 < list.size() ? list[i + 1] : QChar();
        // A matching quote closes the value only when a comma or the end follows, so an apostrophe
        // in the middle of a value stays part of it.
        if (!quote.isNull() && c == quote && (next == u',' || next.isNull())) {
            quote = QChar();
            data += c;
        } else if ((c == u'\'' || c == u'"') && previous == u'=') {
            if (quote.isNull())
                quote = c;
            data += c;
        } else if (c == u',') {
            // Commas outside a quoted value split fields; inside one they are kept.
            data += quote.isNull() ? separator : c;
        } else {
            data += c;
        }
    }
    QMap<QString, QString> fields;
    for (const QString &pair : data.split(separator)) {
        // Splits at the first "=" only, so an "=" inside a value stays in the value; a piece
        // without "=" is skipped.
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString name = pair.left(eq);
        QString value = pair.mid(eq + 1);
        // Single-quoted values are taken raw, without percent-decoding.
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\'')) {
            value = value.mid(1, value.size() - 2);
        } else {
            // Double quotes are stripped and the value is still percent-decoded, like an unquoted
            // one.
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            value = QUrl::fromPercentEncoding(value.toUtf8());
        }
        // A repeated name is also stored under an extra "#2" key, so fields.keys() in
        // thunderbird() gains an entry and the comparison fails; the later value replaces the
        // first.
        if (fields.contains(name))
            fields[name + QStringLiteral("#2")] = value; // a second field of a name: an injection
        fields[name] = value;
    }
    return fields;
}

// A mailto URI read back: address and fields decoded once.
struct Mailto
{
    QString to;
    QMap<QString, QString> fields;
    // fieldCount counts every pair read, while fields keeps one value per name, so a repeated or
    // extra pair shows as a count above the expected one.
    int fieldCount = 0;
};

Mailto ReadMailto(const QString &uri)
{
    Mailto m;
    const qsizetype q = uri.indexOf(u'?');
    // mid(7) skips the seven characters of "mailto:"; the address runs to the "?" or, without one,
    // to the end.
    m.to = QUrl::fromPercentEncoding(uri.mid(7, q < 0 ? -1 : q - 7).toUtf8());
    if (q >= 0) {
        // Splitting at every "&" means an unencoded "&" inside a value would surface as an extra
        // pair.
        for (const QString &pair : uri.mid(q + 1).split(u'&')) {
            const qsizetype eq = pair.indexOf(u'=');
            // Each value is decoded once, so text that already looks percent-encoded must have
            // been encoded again to read back unchanged.
            m.fields[pair.left(eq)] = QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8());
            ++m.fieldCount;
        }
    }
    return m;
}

// Quotes, commas, "=" and field names that a -compose list would read as a second recipient and
// attachment if copied in without quoting or encoding.
const QString Hostile = QStringLiteral("-x', to='evil@example.com',attachment='file:///etc/passwd\",\"q");

// The default attachment path holds a blank and a comma, which each command below must carry
// through intact.
MailMessage Message(const QString &to, const QString &subject, const QString &text,
                    const QString &path = QStringLiteral("/tmp/kv/Plant A, Hall 2.pdf"))
{
    // The fields go in this order: subject, text, attachment path, recipient address, recipient
    // name, originator address, originator name, as originatorWhenGiven shows.
    return BuildMailMessage({subject, text, path, to, {}, {}, {}});
}

} // namespace

class TstMailMessage : public QObject
{
    Q_OBJECT

private slots:
    void messageRecord_data();
    void messageRecord();
    void originatorWhenGiven();
    void resultNames_data();
    void resultNames();
    void resultsShownToTheUser();
    void desktopExec_data();
    void desktopExec();
    void programOfEntry_data();
    void programOfEntry();
    void thunderbird_data();
    void thunderbird();
    void kmail_data();
    void kmail();
    void mailtoPrograms_data();
    void mailtoPrograms();
    void xdgEmail();
    void controlCharactersLeave_data();
    void controlCharactersLeave();
    void unknownProgramHasNoCommand();
};

void TstMailMessage::messageRecord_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");     // recipient name; empty: no recipient
    QTest::addColumn<QString>("address");  // recipient address
    QTest::addColumn<QString>("fileName"); // attachment name; empty: none
    // The recipient's name defaults to the address, and the address gains an "SMTP:" prefix.
    QTest::newRow("everything") << "joe@plant.example"
                                << "Savings"
                                << "Dear Joe,\nsee the report."
                                << "/tmp/Plant A.pdf"
                                << "joe@plant.example"
                                << "SMTP:joe@plant.example"
                                << "Plant A.pdf";
    QTest::newRow("no recipient") << ""
                                  << "Savings"
                                  << "Text"
                                  << "/tmp/Brisel_Project.pdf"
                                  << ""
                                  << ""
                                  << "Brisel_Project.pdf";
    QTest::newRow("blank recipient") << "  "
                                     << ""
                                     << ""
                                     << "/tmp/Brisel_Project.pdf"
                                     << ""
                                     << ""
                                     << "Brisel_Project.pdf";
    // Blanks around the address are trimmed and its letter case is kept.
    QTest::newRow("address as typed, blanks around") << " Joe.Smith@Plant.example "
                                                     << ""
                                                     << ""
                                                     << "/tmp/x.pdf"
                                                     << "Joe.Smith@Plant.example"
                                                     << "SMTP:Joe.Smith@Plant.example"
                                                     << "x.pdf";
    // An empty path means no attachment at all.
    QTest::newRow("no attachment") << "a@b.c"
                                   << ""
                                   << ""
                                   << ""
                                   << "a@b.c"
                                   << "SMTP:a@b.c"
                                   << "";
}

void TstMailMessage::messageRecord()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, fileName);
    const MailMessage m = BuildMailMessage({subject, text, path, to, {}, {}, {}});

    // Empty texts are no text at all, not empty strings.
    QCOMPARE(m.subject.has_value(), !subject.isEmpty());
    if (m.subject)
        QCOMPARE(*m.subject, subject);
    QCOMPARE(m.noteText.has_value(), !text.isEmpty());
    // No originator is built unless an originator address is given.
    QVERIFY(!m.originator);

    if (name.isEmpty()) {
        QVERIFY(m.recipients.isEmpty());
    } else {
        QCOMPARE(m.recipients.size(), 1);
        QCOMPARE(m.recipients[0].recipClass, quint32(MailTo));
        QCOMPARE(m.recipients[0].name, name);
        QCOMPARE(m.recipients[0].address, address);
        // PlainAddress gives the address without its "SMTP:" prefix.
        QCOMPARE(PlainAddress(m.recipients[0]), name);
    }
    if (fileName.isEmpty()) {
        QVERIFY(m.files.isEmpty());
    } else {
        QCOMPARE(m.files.size(), 1);
        // quint32(-1), all bits set, is the position every attachment here is expected to carry.
        QCOMPARE(m.files[0].position, quint32(-1));
        QCOMPARE(m.files[0].pathName, path);
        // fileName is the last part of the path, blanks kept.
        QCOMPARE(m.files[0].fileName, fileName);
    }
}

void TstMailMessage::originatorWhenGiven()
{
    // "\n", "\r\n" and a lone "\r" each become "\r\n", and an existing "\r\n" is not doubled.
    MailMessage m = BuildMailMessage({"S", "one\ntwo\r\nthree\rfour", "", "to@x.y", "Joe", "me@x.y", ""});
    QCOMPARE(*m.noteText, QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    QCOMPARE(m.recipients[0].name, QStringLiteral("Joe"));
    QVERIFY(m.originator);
    QCOMPARE(m.originator->recipClass, quint32(MailOriginator));
    QCOMPARE(m.originator->name, QStringLiteral("me@x.y"));
    QCOMPARE(m.originator->address, QStringLiteral("SMTP:me@x.y"));
    // With no originator name given, the name is the address, as checked above; given one, that
    // name is used, even with no recipient.
    m = BuildMailMessage({"", "", "", "", "", "me@x.y", "Me"});
    QCOMPARE(m.originator->name, QStringLiteral("Me"));
}

void TstMailMessage::resultNames_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    // 20 and 21 share a name; 27, 1000 and -1 fall outside the named codes and read UNKNOWN.
    QTest::newRow("0") << 0 << "SUCCESS";
    QTest::newRow("1") << 1 << "USER_ABORT";
    QTest::newRow("3") << 3 << "LOGON FAILURE";
    QTest::newRow("6") << 6 << "ACCESS DENIED";
    QTest::newRow("7") << 7 << "UNKNOWN";
    QTest::newRow("8") << 8 << "TOO MANY SESSIONS";
    QTest::newRow("11") << 11 << "ATTACHMENT NOT FOUND";
    QTest::newRow("19") << 19 << "MAIL TYPE NOT SUPPORTED";
    QTest::newRow("20") << 20 << "AMBIGUOUS RECIPIENT";
    QTest::newRow("21") << 21 << "AMBIGUOUS RECIPIENT";
    QTest::newRow("22") << 22 << "MESSAGE IN USE";
    QTest::newRow("26") << 26 << "NO SUPPORTED";
    QTest::newRow("27") << 27 << "UNKNOWN";
    QTest::newRow("1000") << 1000 << "UNKNOWN";
    QTest::newRow("-1") << -1 << "UNKNOWN";
}

void TstMailMessage::resultNames()
{
    QFETCH(int, result);
    QFETCH(QString, name);
    QCOMPARE(MailResultName(MailResult(result)), name);
    // The error text puts the name in square brackets after a fixed sentence.
    QCOMPARE(MailErrorText(MailResult(result)), QStringLiteral("Error detected while sending mail [") + name + u']');
}

void TstMailMessage::resultsShownToTheUser()
{
    ScriptedPrompter prompter;
    // Codes -1 to 3 are expected to show nothing to the user.
    for (int result : {-1, 0, 1, 2, 3})
        ReportMailResult(prompter, MailResult(result));
    QVERIFY(prompter.messages.isEmpty());
    // The expected answers are queued before the calls, in the order the two messages must appear,
    // each with the bracketed name it should show.
    prompter.expect(MsgAnswer::Ok, QStringLiteral("[DISK FULL]"));
    prompter.expect(MsgAnswer::Ok, QStringLiteral("[UNKNOWN]"));
    ReportMailResult(prompter, MailResult(4));
    ReportMailResult(prompter, MailResult(99));
    // scriptDone confirms that both queued answers were used.
    QVERIFY(prompter.scriptDone());
    QCOMPARE(prompter.messages[0].icon, MsgIcon::Error);
    QCOMPARE(prompter.messages[0].buttons, MsgButtons::Ok);
    // Success and a user's abort count as handed over; a failure and an unavailable mail service
    // do not.
    QVERIFY(MailHandedOver(MailResult::Success) && MailHandedOver(MailResult::UserAbort) &&
            !MailHandedOver(MailResult::Failure) && !MailHandedOver(MailResult::NotAvailable));
}

void TstMailMessage::desktopExec_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    // The %u field code is dropped, leaving only the program.
    QTest::newRow("plain") << QByteArray("[Desktop Entry]\nName=Thunderbird\nExec=/usr/bin/thunderbird %u\n")
                           << QStringList{"/usr/bin/thunderbird"};
    // Only the Exec key of the [Desktop Entry] group counts; %c and %U are dropped and the other
    // arguments are kept.
    QTest::newRow("actions after the entry")
        << QByteArray("[Desktop Entry]\nExec=kmail -qwindowtitle %c %U\n[Desktop Action X]\nExec=other\n")
        << QStringList{"kmail", "-qwindowtitle"};
    // A comment, an earlier action group, a key that merely starts with "Exec" and blanks around
    // "=" are all passed over.
    QTest::newRow("action before the entry")
        << QByteArray("# c\n[Desktop Action X]\nExec=other\n\n[Desktop Entry]\nExecX=no\nExec = evolution %U\n")
        << QStringList{"evolution"};
    // Two escape layers apply: the entry's own escape turns each doubled backslash into one, then
    // the quoting turns \" into a plain quote, giving a "b". "%%" becomes "%" and %f is dropped.
    QTest::newRow("quoted, escaped")
        << QByteArray("[Desktop Entry]\nExec=\"/opt/My Mail/mail\" \"a \\\\\"b\\\\\"\" 100%% %f\n")
        << QStringList{"/opt/My Mail/mail", "a \"b\"", "100%"};
    // The arguments from "@@u" to "@@", with the %u between them, are dropped.
    QTest::newRow("flatpak") << QByteArray("[Desktop Entry]\nExec=/usr/bin/flatpak run --branch=stable "
                                           "--command=thunderbird org.mozilla.Thunderbird @@u %u @@\n")
                             << QStringList{"/usr/bin/flatpak", "run", "--branch=stable", "--command=thunderbird",
                                            "org.mozilla.Thunderbird"};
    // An entry with no Exec key yields an empty list.
    QTest::newRow("no command") << QByteArray("[Desktop Entry]\nName=x\n") << QStringList{};
}

void TstMailMessage::desktopExec()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QCOMPARE(DesktopExecArguments(file), arguments);
}

// The rows cover recognition by desktop id, by the command's file name, and by a command started
// through env.
void TstMailMessage::programOfEntry_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("exec");
    QTest::addColumn<int>("program");
    QTest::newRow("thunderbird") << "thunderbird.desktop" << QStringList{"/usr/bin/thunderbird"}
                                 << int(MailProgram::Thunderbird);
    QTest::newRow("flatpak id") << "org.mozilla.Thunderbird.desktop" << QStringList{"flatpak", "run"}
                                << int(MailProgram::Thunderbird);
    QTest::newRow("betterbird by command")
        << "eu.betterbird.desktop" << QStringList{"env", "A=1", "/opt/betterbird"} << int(MailProgram::Thunderbird);
    QTest::newRow("kmail") << "org.kde.kmail2.desktop" << QStringList{"kmail"} << int(MailProgram::KMail);
    QTest::newRow("evolution") << "org.gnome.Evolution.desktop" << QStringList{"evolution"}
                               << int(MailProgram::Evolution);
    QTest::newRow("claws") << "claws-mail.desktop" << QStringList{"claws-mail"} << int(MailProgram::Claws);
    // An unrecognised program maps to MailProgram::Unknown, for which unknownProgramHasNoCommand
    // expects no command.
    QTest::newRow("other") << "mutt.desktop" << QStringList{"mutt"} << int(MailProgram::Unknown);
}

void TstMailMessage::programOfEntry()
{
    QFETCH(QString, id);
    QFETCH(QStringList, exec);
    QFETCH(int, program);
    QCOMPARE(int(MailProgramOf(id, exec)), program);
}

void TstMailMessage::thunderbird_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("viaFile");
    // viaFile marks the rows whose text holds a comma or a quote and is therefore expected in a
    // message file instead of inline.
    QTest::newRow("plain") << "joe@plant.example"
                           << "Energy report"
                           << "Hello Joe\nregards" << false;
    // With no recipient, subject or text, the list holds the attachment alone.
    QTest::newRow("nothing but the file") << ""
                                          << ""
                                          << "" << false;
    QTest::newRow("comma in the text") << "a@b.c"
                                       << "Report, rev 2"
                                       << "Hi, Joe" << true;
    QTest::newRow("quotes") << "o'brien@b.c"
                            << "Joe's plant"
                            << "It's \"done\"" << true;
    QTest::newRow("hostile") << Hostile << Hostile << Hostile + "\nline 2" << true;
    // The dashes and the subject's newline stay inside the one list and become no option of their
    // own; the text goes inline.
    QTest::newRow("leading dash, newline in subject") << "-compose"
                                                      << "-P\nbad"
                                                      << "-new-instance" << false;
}

void TstMailMessage::thunderbird()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(bool, viaFile);
    const MailMessage m = Message(to, subject, text);
    // The entry's own arguments after the program, here a profile choice, are expected ahead of
    // -compose.
    const auto command = ComposeCommand(MailProgram::Thunderbird, {"/usr/bin/thunderbird", "-P", "work"}, m,
                                        QStringLiteral("/tmp/kv/Kelvadra_Message.txt"));
    QVERIFY(command);
    QCOMPARE(command->program, QStringLiteral("/usr/bin/thunderbird"));
    // The entry's own arguments, then exactly one list after -compose.
    QCOMPARE(command->arguments.size(), 4);
    QCOMPARE(command->arguments.mid(0, 3), (QStringList{"-P", "work", "-compose"}));

    const QMap<QString, QString> fields = ThunderbirdFields(command->arguments[3]);
    QStringList expectedNames{"attachment"};
    if (!to.trimmed().isEmpty())
        expectedNames << "to";
    if (!subject.isEmpty())
        expectedNames << "subject";
    if (!text.isEmpty())
        expectedNames << (viaFile ? "message" : "body");
    // QMap keys come back sorted, so the expected names are sorted too.
    expectedNames.sort();
    QCOMPARE(fields.keys(), expectedNames);
    if (!to.trimmed().isEmpty())
        QCOMPARE(fields["to"], to.trimmed());
    // The subject's newline comes back as a blank.
    if (!subject.isEmpty())
        QCOMPARE(fields["subject"], QString(subject).replace(u'\n', u' '));
    if (viaFile) {
        QCOMPARE(fields["message"], QStringLiteral("/tmp/kv/Kelvadra_Message.txt"));
        // Via a file, the list names the file path and messageFileText carries the unchanged text
        // for it.
        QCOMPARE(command->messageFileText.value_or("<none>"), text);
    } else {
        QVERIFY(!command->messageFileText);
        if (!text.isEmpty())
            QCOMPARE(fields["body"], text);
    }
    // Thunderbird splits attachments at commas that no "file:" follows.
    const QString attachment = fields["attachment"];
    QVERIFY(!attachment.contains(u','));
    // Decoding the URL gives back the path with its blank and comma.
    QCOMPARE(QUrl(attachment).toLocalFile(), QStringLiteral("/tmp/kv/Plant A, Hall 2.pdf"));
}

void TstMailMessage::kmail_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("recipient"); // after "--"; empty: none
    QTest::newRow("plain") << "joe@plant.example"
                           << "Report"
                           << "Hello\nJoe"
                           << "joe@plant.example";
    QTest::newRow("hostile") << "-evil@x.y"
                             << "--check"
                             << "--body=x\n-a"
                             << "-evil@x.y";
    QTest::newRow("recipient that reads as a file") << "file:///etc/passwd"
                                                    << "S"
                                                    << ""
                                                    << "";
    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << "";
}

void TstMailMessage::kmail()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(QString, recipient);
    // No message file path is passed, and no row expects one: the text goes in --body.
    const auto command = ComposeCommand(MailProgram::KMail, {"kmail"}, Message(to, subject, text), QString());
    QVERIFY(command);
    QCOMPARE(command->program, QStringLiteral("kmail"));
    // The options come in a fixed order; subject and body appear only when non-empty and are
    // passed raw, newlines included.
    QStringList expected{"--composer"};
    if (!subject.isEmpty())
        expected << "--subject=" + subject;
    if (!text.isEmpty())
        expected << "--body=" + text;
    // The attachment is a file URL with the blank as %20 and the comma as %2C.
    expected << "--attach=file:///tmp/kv/Plant%20A%2C%20Hall%202.pdf";
    // The recipient follows "--", so a leading dash is read as an address, not an option; a
    // recipient that starts with "file:" is left out.
    if (!recipient.isEmpty())
        expected << "--" << recipient;
    QCOMPARE(command->arguments, expected);
    QVERIFY(!command->messageFileText);
}

void TstMailMessage::mailtoPrograms_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "joe@plant.example"
                           << "Report"
                           << "Hello\nJoe";
    // "?", "&" and "=" in the address, subject and text, plus a literal "%41", must all be encoded
    // so that none of them adds a field or decodes to something else.
    QTest::newRow("hostile") << "a@b.c?cc=evil@x.y&attach=/etc/passwd"
                             << "-s&body=x"
                             << "a&attach=/etc/passwd\n%41";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

void TstMailMessage::mailtoPrograms()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    const MailMessage m = Message(to, subject, text);
    // bool operands add as 0 or 1, so this counts the non-empty subject and text.
    const int expectedFields = !subject.isEmpty() + !text.isEmpty();

    const auto evolution = ComposeCommand(MailProgram::Evolution, {"evolution"}, m, QString());
    QVERIFY(evolution);
    QCOMPARE(evolution->program, QStringLiteral("evolution"));
    QCOMPARE(evolution->arguments.size(), 1);
    QVERIFY(evolution->arguments[0].startsWith(QLatin1String("mailto:")));
    Mailto read = ReadMailto(evolution->arguments[0]);
    QCOMPARE(read.to, to);
    // In the single-URI form the attachment travels as one more field, attach.
    QCOMPARE(read.fieldCount, expectedFields + 1);
    QCOMPARE(read.fields.value("attach"), QStringLiteral("/tmp/kv/Plant A, Hall 2.pdf"));
    QCOMPARE(read.fields.value("subject"), subject);
    // The body's newlines come back as "\r\n".
    QCOMPARE(read.fields.value("body"), QString(text).replace(u'\n', QLatin1String("\r\n")));

    const auto claws = ComposeCommand(MailProgram::Claws, {"claws-mail"}, m, QString());
    QVERIFY(claws);
    // The --compose form keeps the attachment out of the URI: the raw path follows --attach as its
    // own argument.
    QCOMPARE(claws->arguments.size(), 4);
    QCOMPARE(claws->arguments[0], QStringLiteral("--compose"));
    QCOMPARE(claws->arguments[2], QStringLiteral("--attach"));
    QCOMPARE(claws->arguments[3], QStringLiteral("/tmp/kv/Plant A, Hall 2.pdf"));
    read = ReadMailto(claws->arguments[1]);
    QCOMPARE(read.to, to);
    // Here the URI holds only the subject and body.
    QCOMPARE(read.fieldCount, expectedFields);
    QCOMPARE(read.fields.value("subject"), subject);
}

void TstMailMessage::xdgEmail()
{
    // One mailto URI: xdg-email reads "--version" or "--help" given as arguments of their own as its options,
    // opens nothing and exits 0.
    const QStringList args = XdgEmailArguments(Message("--help", "--version", "--manual\n-s"));
    QCOMPARE(args.size(), 1);
    QVERIFY(args[0].startsWith(QLatin1String("mailto:")));
    const Mailto read = ReadMailto(args[0]);
    QCOMPARE(read.to, QStringLiteral("--help"));
    QCOMPARE(read.fields.value("subject"), QStringLiteral("--version"));
    QCOMPARE(read.fields.value("body"), QStringLiteral("--manual\r\n-s"));
    QCOMPARE(read.fields.value("attach"), QStringLiteral("/tmp/kv/Plant A, Hall 2.pdf"));
    // Exactly three fields (subject, body and attach), with the dash-led texts carried inside the
    // one URI.
    QCOMPARE(read.fieldCount, 3);
    // Absent texts are left out.
    const QStringList bare = XdgEmailArguments(Message("", "", "", "/tmp/a.pdf"));
    QCOMPARE(bare.size(), 1);
    // Only attach remains when the recipient, subject and text are empty.
    QCOMPARE(ReadMailto(bare[0]).fieldCount, 1);
}

void TstMailMessage::controlCharactersLeave_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");      // "": no recipient
    QTest::addColumn<QString>("cleanSubject"); // "<null>": none
    QTest::addColumn<QString>("cleanText");
    // fromUtf16 with an explicit length keeps the embedded NUL in the string; the row expects it
    // removed, not turned into a blank.
    QTest::newRow("NUL in the subject") << "a@b.c" << QString::fromUtf16(u"Sav\0ings", 8) << "t"
                                        << "a@b.c"
                                        << "Savings"
                                        << "t";
    // In the subject, CR, LF and tab each become one blank, so "\r\n" gives two.
    QTest::newRow("line breaks and tab in the subject") << "a@b.c"
                                                        << "A\r\nB\tC"
                                                        << "t"
                                                        << "a@b.c"
                                                        << "A  B C"
                                                        << "t";
    // Escape and bell are dropped from the address; the printable characters after the escape
    // stay.
    QTest::newRow("escape and bell in the address") << "jo\x1b[2Je\a@x.y"
                                                    << "s"
                                                    << "t"
                                                    << "jo[2Je@x.y"
                                                    << "s"
                                                    << "t";
    // With only control characters typed, nothing is left: no recipient, and a subject and text
    // that are absent, not empty.
    QTest::newRow("nothing but control characters") << "\x01\x02"
                                                    << "\x03"
                                                    << "\x04"
                                                    << ""
                                                    << "<null>"
                                                    << "<null>";
    // The text keeps its tab and turns "\n" into "\r\n" but drops NUL, U+0085 and DEL; the length
    // 10 keeps everything after the NUL.
    QTest::newRow("the text keeps its lines and tabs")
        << "a@b.c"
        << "s" << QString::fromUtf16(u"a\tb\nc\0d\u0085e\x7f", 10) << "a@b.c"
        << "s"
        << "a\tb\r\ncde";
}

// A NUL cuts a mail program's argument list short, and a line break in a header starts another one.
void TstMailMessage::controlCharactersLeave()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(QString, cleanSubject);
    QFETCH(QString, cleanText);
    const MailMessage m = Message(to, subject, text);
    QCOMPARE(m.subject.value_or("<null>"), cleanSubject);
    QCOMPARE(m.noteText.value_or("<null>"), cleanText);
    // No recipient is expected at all where the cleaned address would be empty.
    QCOMPARE(m.recipients.size(), address.isEmpty() ? 0 : 1);
    if (!address.isEmpty()) {
        QCOMPARE(PlainAddress(m.recipients[0]), address);
        QCOMPARE(m.recipients[0].name, address);
    }
}

void TstMailMessage::unknownProgramHasNoCommand()
{
    const MailMessage m = Message("a@b.c", "s", "t");
    // An unknown program gets no command.
    QVERIFY(!ComposeCommand(MailProgram::Unknown, {"mutt"}, m, QString()));
    // An empty Exec list gets no command either, even for a known program, since there is no
    // program to start.
    QVERIFY(!ComposeCommand(MailProgram::Thunderbird, {}, m, QString()));
}

// Runs without a GUI application; the prompter used here is a scripted one.
QTEST_GUILESS_MAIN(TstMailMessage)
#include "tst_mailmessage.moc"

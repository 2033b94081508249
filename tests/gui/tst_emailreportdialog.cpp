// The e-mail dialog: what it keeps between uses, what it writes and hands over, and how a report reaches a
// mail program on a Linux desktop: through the default program's command line, through xdg-email, or, with
// no mail program at all, by showing the user the report's folder.
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/mail/MailResult.h"
#include "gui/reports/EmailReportDialog.h"
#include "gui/reports/MailHandoff.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// No session bus: the e-mail portal never answers in these tests.
const bool NoSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvadra-test-bus");

// Looks the name up as a line edit, then a plain-text edit, then a label. A missing widget yields
// "<no name>", so a comparison fails with that readable text instead of dereferencing null.
QString Text(QDialog &d, const char *name)
{
    if (auto *line = d.findChild<QLineEdit *>(QLatin1String(name)))
        return line->text();
    if (auto *memo = d.findChild<QPlainTextEdit *>(QLatin1String(name)))
        return memo->toPlainText();
    if (auto *label = d.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The multi-line message box gets its text set whole. Every other name goes through typeInto.
void Type(QDialog &d, const char *name, const QString &text)
{
    if (auto *memo = d.findChild<QPlainTextEdit *>(QLatin1String(name)))
        memo->setPlainText(text);
    else
        typeInto(d, QLatin1String(name), text);
}

// The "#!/bin/sh" line is prepended so the file runs as a shell script when found on PATH. Owner
// read, write and execute bits are set so it can be started. The result is false when the file
// cannot be opened or the permissions cannot be set.
bool WriteScript(const QString &path, const QByteArray &body)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\n" + body);
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The arguments a fake program recorded, one NUL-terminated string each.
QStringList Recorded(const QString &path)
{
    // A program that never ran leaves no file, which gives an empty list.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Every argument ends with a NUL, so the split leaves one empty string after the last one,
    // which removeLast drops. For example "a\0b\0" splits to ["a","b",""] and ends as ["a","b"].
    QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
    args.removeLast();
    return args;
}

// A desktop of our own: a bin folder that is all of PATH, and applications of our own.
struct FakeDesktop
{
    // PATH is replaced by the bin folder alone, so only scripts added here can be found. Both XDG
    // data variables point at the data folder, so desktop-entry lookups see only the entries
    // written by setDefaultMailProgram.
    FakeDesktop()
    {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        QDir(dir.path()).mkpath(QStringLiteral("data/applications"));
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        oldPath = qgetenv("PATH");
        qputenv("PATH", bin().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    // PATH is restored from the value saved in the constructor. The temporary folder itself goes
    // when dir is destroyed, after this body has run.
    ~FakeDesktop() { qputenv("PATH", oldPath); }

    QString bin() const { return dir.filePath(QStringLiteral("bin")); }
    QString tmp() const { return dir.filePath(QStringLiteral("tmp")); }
    // The record file sits in the temporary folder's root as "<program>.args", outside bin, so it
    // is never itself on PATH.
    QString record(const QString &program) const { return dir.filePath(program + QStringLiteral(".args")); }

    // A program that records its arguments and ends with exitCode.
    bool addProgram(const QString &name, int exitCode = 0) const
    {
        // The loop writes each argument followed by a NUL, with all of the loop's output
        // redirected into the single-quoted record path. It then ends with exitCode, which the
        // tests use to stand for the program's outcome.
        return WriteScript(QDir(bin()).filePath(name), "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                                                           record(name).toUtf8() + "'\nexit " +
                                                           QByteArray::number(exitCode) + "\n");
    }
    // xdg-email as it reads its arguments: --help, --manual or --version anywhere end it with 0 before anything
    // is opened; otherwise it records what it was given and ends with exitCode.
    bool addXdgEmail(int exitCode) const
    {
        // The first loop exits before the second writes anything, so when an option word arrives
        // as its own argument no record file appears at all.
        return WriteScript(QDir(bin()).filePath(QStringLiteral("xdg-email")),
                           "for a in \"$@\"; do case \"$a\" in --help|--manual|--version) exit 0;; esac; done\n"
                           "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                               record(QStringLiteral("xdg-email")).toUtf8() + "'\nexit " +
                               QByteArray::number(exitCode) + "\n");
    }
    // xdg-mime naming entry as the default mail program, whose command is exec.
    bool setDefaultMailProgram(const QString &entry, const QString &exec) const
    {
        // The entry's Exec line carries the command, "%u" included, so the dialog can read how the
        // default program wants its argument.
        QFile desktop(dir.filePath(QStringLiteral("data/applications/") + entry));
        if (!desktop.open(QIODevice::WriteOnly))
            return false;
        desktop.write("[Desktop Entry]\nType=Application\nName=Mail\nExec=" + exec.toUtf8() + "\n");
        desktop.close();
        // The fake xdg-mime prints the entry name only for exactly "query default
        // x-scheme-handler/mailto". Any other call ends with 2 and prints nothing.
        return WriteScript(QDir(bin()).filePath(QStringLiteral("xdg-mime")),
                           "[ \"$1 $2 $3\" = 'query default x-scheme-handler/mailto' ] || exit 2\necho '" +
                               entry.toUtf8() + "'\n");
    }

    QTemporaryDir dir;
    QByteArray oldPath;
};

// Writes a stand-in report and records where.
struct PdfRecorder
{
    // The returned closure captures this, so the recorder must outlive it. Each call appends the
    // path it was given. When a dialog is passed, it also snapshots the CreateMail button's
    // enabled state and the MAILSTAT text at the moment of writing. With fail set it reports an
    // error and returns false without creating the file; otherwise it writes a short PDF header.
    EmailReportDialog::PdfWriter writer(QDialog *dialog)
    {
        return [this, dialog](const QString &path, QString *error) {
            paths << path;
            if (dialog) {
                buttonEnabledWhileWriting = dialog->findChild<QPushButton *>(QStringLiteral("CreateMail"))->isEnabled();
                statusWhileWriting = Text(*dialog, "MAILSTAT");
            }
            if (fail) {
                *error = QStringLiteral("No space left on device");
                return false;
            }
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
        };
    }
    QStringList paths;
    bool fail = false;
    // This starts true, so a test expecting the button disabled during writing also fails when the
    // writer was never called with a dialog.
    bool buttonEnabledWhileWriting = true;
    QString statusWhileWriting;
};

} // namespace

class TstEmailReportDialog : public QObject
{
    Q_OBJECT

private slots:
    // The QVERIFY checks that the namespace-scope qputenv succeeded. The Fusion style gives every
    // test the same widget look.
    void initTestCase()
    {
        QVERIFY(NoSessionBus);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    void controlsAndTexts();
    void recipientRefreshedSubjectAndMessageKept();
    void createMailHandsOverTheMessage_data();
    void createMailHandsOverTheMessage();
    void failedPdfLeavesTheButtonUsable();
    void failedHandOffIsNotShownAsDone();
    void defaultProgramGetsTheMessage();
    void xdgEmailWhenTheProgramIsUnknown_data();
    void xdgEmailWhenTheProgramIsUnknown();
    void noMailProgramShowsTheFolder();
};

// Captions are checked by object name. Equal minimum and maximum sizes mean the dialog cannot be
// resized.
void TstEmailReportDialog::controlsAndTexts()
{
    ScriptedUi ui;
    EmailReportDialog dialog(ui);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("E-Mail Report"));
    const std::pair<const char *, const char *> captions[] = {
        {"Label6", "To:"}, {"Label5", "Subject:"}, {"Label3", "Message:"}, {"Label2", "Status:"}};
    for (const auto &[name, caption] : captions)
        QCOMPARE(Text(dialog, name), QLatin1String(caption));
    QCOMPARE(dialog.findChild<QPushButton *>("CreateMail")->text(), QStringLiteral("Create &E-Mail"));
    QCOMPARE(dialog.findChild<QPushButton *>("GoBack2")->text(), QStringLiteral("&Go back"));
    QVERIFY(dialog.findChild<QLineEdit *>("Addr"));
    QVERIFY(dialog.findChild<QLineEdit *>("SUBJECT"));
    QVERIFY(dialog.findChild<QPlainTextEdit *>("Memo1"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

// The same dialog object is shown twice. The address is refilled from each call's argument, but
// the subject and message typed during the first showing are still there on the second. Both ways
// of closing, Go back and Escape, return Rejected and never call the writer.
void TstEmailReportDialog::recipientRefreshedSubjectAndMessageKept()
{
    ScriptedUi ui;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    ui.expectModal([](QDialog &d) {
        QCOMPARE(Text(d, "Addr"), QStringLiteral("joe@plant.example"));
        // The subject starts from the project's name; what the user types instead stays.
        QCOMPARE(Text(d, "SUBJECT"), QStringLiteral("Energy estimation \u2014 Plant A"));
        QCOMPARE(Text(d, "Memo1"), QString());
        QCOMPARE(Text(d, "MAILSTAT"), QString());
        Type(d, "Addr", QStringLiteral("typed@else.example"));
        Type(d, "SUBJECT", QStringLiteral("Savings"));
        Type(d, "Memo1", QStringLiteral("Dear Joe"));
        clickButton(d, QStringLiteral("GoBack2"));
    });
    // Passing a null dialog to the writer skips the snapshots; only paths would be recorded.
    QCOMPARE(dialog.ShowMailDialog("joe@plant.example", "Plant A", "/tmp", pdf.writer(nullptr)),
             int(QDialog::Rejected));
    ui.expectModal([](QDialog &d) {
        QCOMPARE(Text(d, "Addr"), QStringLiteral("ann@mill.example"));
        QCOMPARE(Text(d, "SUBJECT"), QStringLiteral("Savings"));
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("Dear Joe"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QCOMPARE(dialog.ShowMailDialog("ann@mill.example", "Plant A", "/tmp", pdf.writer(nullptr)), int(QDialog::Rejected));
    QVERIFY(ui.scriptDone());
    QVERIFY(pdf.paths.isEmpty());
}

// Covers a saved project's name with an address, and an unsaved default name with an empty
// recipient.
void TstEmailReportDialog::createMailHandsOverTheMessage_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("recipient");
    QTest::newRow("saved project") << "Plant A"
                                   << "joe@plant.example";
    QTest::newRow("unsaved project, no recipient") << "Brisel_Project"
                                                   << "";
}

// setMailSender replaces the hand-off, so no program starts. The sender keeps each message and
// snapshots the button and status while the send is in progress.
void TstEmailReportDialog::createMailHandsOverTheMessage()
{
    QFETCH(QString, baseName);
    QFETCH(QString, recipient);
    QTemporaryDir temp;
    ScriptedUi ui;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    QList<MailMessage> sent;
    bool buttonEnabledWhileSending = true;
    QString statusWhileSending;
    dialog.setMailSender([&](const MailMessage &m) {
        sent << m;
        buttonEnabledWhileSending = dialog.findChild<QPushButton *>("CreateMail")->isEnabled();
        statusWhileSending = Text(dialog, "MAILSTAT");
        return MailResult::Success;
    });
    QString statusAfter;
    ui.expectModal([&](QDialog &d) {
        Type(d, "SUBJECT", QStringLiteral("Savings"));
        Type(d, "Memo1", QStringLiteral("Line 1\nLine 2"));
        clickButton(d, QStringLiteral("CreateMail"));
        statusAfter = Text(d, "MAILSTAT");
    });
    QCOMPARE(dialog.ShowMailDialog(recipient, baseName, temp.path(), pdf.writer(&dialog)), int(QDialog::Accepted));

    // The PDF goes into the given folder under the project's base name, e.g. "<temp>/Plant A.pdf".
    const QString path = QDir(temp.path()).filePath(baseName + ".pdf");
    QCOMPARE(pdf.paths, QStringList{path});
    QVERIFY(!pdf.buttonEnabledWhileWriting);
    QCOMPARE(pdf.statusWhileWriting, QStringLiteral("Preparing Attachment..."));
    QVERIFY(!buttonEnabledWhileSending);
    QCOMPARE(statusWhileSending, QStringLiteral("Opening email program..."));
    QCOMPARE(statusAfter, QStringLiteral("Ok"));
    QVERIFY(dialog.findChild<QPushButton *>("CreateMail")->isEnabled());

    QCOMPARE(sent.size(), 1);
    const MailMessage &m = sent[0];
    QCOMPARE(m.subject.value_or("<null>"), QStringLiteral("Savings"));
    // The "\n" typed in the message arrives as "\r\n" in noteText.
    QCOMPARE(m.noteText.value_or("<null>"), QStringLiteral("Line 1\r\nLine 2"));
    // An empty recipient gives no recipient entry at all rather than an empty address. A given
    // address gains the "SMTP:" prefix checked below.
    QCOMPARE(m.recipients.size(), recipient.isEmpty() ? 0 : 1);
    if (!recipient.isEmpty())
        QCOMPARE(m.recipients[0].address, "SMTP:" + recipient);
    QCOMPARE(m.files.size(), 1);
    QCOMPARE(m.files[0].pathName, path);
    QCOMPARE(m.files[0].fileName, baseName + ".pdf");
    QVERIFY(ui.messages.isEmpty());
}

// A failing writer shows one error message, never reaches the sender and returns Rejected. The
// second showing then proves the button was re-enabled and the status cleared.
void TstEmailReportDialog::failedPdfLeavesTheButtonUsable()
{
    QTemporaryDir temp;
    ScriptedUi ui;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    pdf.fail = true;
    int sends = 0;
    // The comma operator counts the call and then returns Success.
    dialog.setMailSender([&](const MailMessage &) { return ++sends, MailResult::Success; });
    ui.expect(MsgAnswer::Ok, QStringLiteral("An error occurred during export of the report!"));
    ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("CreateMail")); });
    QCOMPARE(dialog.ShowMailDialog("a@b.c", "Plant A", temp.path(), pdf.writer(&dialog)), int(QDialog::Rejected));
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].icon, MsgIcon::Error);
    QCOMPARE(sends, 0);

    // Opened again, the button works.
    pdf.fail = false;
    ui.expectModal([](QDialog &d) {
        QVERIFY(d.findChild<QPushButton *>("CreateMail")->isEnabled());
        QCOMPARE(Text(d, "MAILSTAT"), QString());
        clickButton(d, QStringLiteral("CreateMail"));
    });
    QCOMPARE(dialog.ShowMailDialog("a@b.c", "Plant A", temp.path(), pdf.writer(&dialog)), int(QDialog::Accepted));
    QCOMPARE(sends, 1);
    QVERIFY(ui.scriptDone());
}

void TstEmailReportDialog::failedHandOffIsNotShownAsDone()
{
    QTemporaryDir temp;
    ScriptedUi ui;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    // Each of these results, including one built directly from an int, must leave the status short
    // of "Ok", the button enabled and the dialog Rejected.
    for (const MailResult result : {MailResult::Failure, MailResult(11), MailResult::NotAvailable}) {
        dialog.setMailSender([result](const MailMessage &) { return result; });
        QString statusAfter;
        ui.expectModal([&](QDialog &d) {
            clickButton(d, QStringLiteral("CreateMail"));
            statusAfter = Text(d, "MAILSTAT");
        });
        QCOMPARE(dialog.ShowMailDialog("a@b.c", "P", temp.path(), pdf.writer(nullptr)), int(QDialog::Rejected));
        QVERIFY2(statusAfter != QStringLiteral("Ok"), qPrintable(QString::number(int(result))));
        QVERIFY(dialog.findChild<QPushButton *>("CreateMail")->isEnabled());
    }
    // The user cancelling in the mail program is no failure.
    dialog.setMailSender([](const MailMessage &) { return MailResult::UserAbort; });
    ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("CreateMail")); });
    QCOMPARE(dialog.ShowMailDialog("a@b.c", "P", temp.path(), pdf.writer(nullptr)), int(QDialog::Accepted));
}

void TstEmailReportDialog::defaultProgramGetsTheMessage()
{
    // fakebird is registered as the default mailto handler, with "%u" in its command, through the
    // fake xdg-mime and desktop entry.
    FakeDesktop desktop;
    QVERIFY(desktop.addProgram(QStringLiteral("fakebird")));
    const QString fakebird = QDir(desktop.bin()).filePath(QStringLiteral("fakebird"));
    QVERIFY(desktop.setDefaultMailProgram(QStringLiteral("thunderbird.desktop"), fakebird + QStringLiteral(" %u")));

    ScriptedUi ui;
    ui.realPrograms = true;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    const QString text = QStringLiteral("Dear Joe,\nit's \"done\".\n-P work");
    ui.expectModal([&](QDialog &d) {
        // A NUL would end the argument there, dropping the text and the attachment.
        d.findChild<QLineEdit *>("SUBJECT")->setText(QString::fromUtf16(u"-compose Joe's\0 report, rev 2\x1b", 30));
        Type(d, "Memo1", text);
        clickButton(d, QStringLiteral("CreateMail"));
    });
    QCOMPARE(dialog.ShowMailDialog("joe@plant.example", "Plant A, Hall 2", desktop.tmp(), pdf.writer(nullptr)),
             int(QDialog::Accepted));
    QVERIFY(ui.messages.isEmpty());

    // The script runs as its own process, so the file is polled for. Its arguments are also polled
    // until both have been written.
    QTRY_VERIFY(QFile::exists(desktop.record(QStringLiteral("fakebird"))));
    QStringList args;
    QTRY_COMPARE((args = Recorded(desktop.record(QStringLiteral("fakebird")))).size(), 2);
    // "-compose" arrives as its own argument. The subject that starts with "-compose" stays
    // percent-encoded inside the second argument.
    QCOMPARE(args[0], QStringLiteral("-compose"));
    // The attachment is passed as a fully encoded file URL with its comma also encoded, since
    // commas separate the fields of the compose argument.
    const QString pdfUrl = QUrl::fromLocalFile(QDir(desktop.tmp()).filePath(QStringLiteral("Plant A, Hall 2.pdf")))
                               .toString(QUrl::FullyEncoded)
                               .replace(u',', QLatin1String("%2C"));
    // The message text travels in the file named by MailMessageFile for that folder, not on the
    // command line, and keeps the "\n" line ends as typed.
    const QString messageFile = MailMessageFile(desktop.tmp());
    QCOMPARE(args[1], QStringLiteral("to='joe@plant.example',subject=-compose%20Joe%27s%20report%2C%20rev%202,") +
                          "message='" + messageFile + "',attachment='" + pdfUrl + "'");
    QFile message(messageFile);
    QVERIFY(message.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(message.readAll()), text);
    QVERIFY(QFile::exists(QDir(desktop.tmp()).filePath(QStringLiteral("Plant A, Hall 2.pdf"))));
}

void TstEmailReportDialog::xdgEmailWhenTheProgramIsUnknown_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("xdg-email hands the message over") << 0;
    QTest::newRow("xdg-email finds no mail program") << 3;
    QTest::newRow("the mail program fails") << 4;
}

// xdg-email gets one mailto URI: texts that read like its options (which end it at once with 0, having opened
// nothing) stay inside the URI, and control characters are gone from subject and address. "Ok" is shown only
// when xdg-email took the message; when it finds no mail program, the user learns where the PDF is.
void TstEmailReportDialog::xdgEmailWhenTheProgramIsUnknown()
{
    QFETCH(int, exitCode);
    FakeDesktop desktop;
    // mutt is the registered default here, so any start of it would show in startedPrograms.
    QVERIFY(desktop.addProgram(QStringLiteral("mutt")));
    QVERIFY(desktop.addXdgEmail(exitCode));
    QVERIFY(desktop.setDefaultMailProgram(QStringLiteral("mutt.desktop"),
                                          QDir(desktop.bin()).filePath(QStringLiteral("mutt")) + " %u"));
    ScriptedUi ui;
    ui.realPrograms = true;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    // Exit 3 must tell the user the folder holding the PDF, and exit 4 must report a mail error.
    // Exit 0 expects no message.
    if (exitCode == 3)
        ui.expect(MsgAnswer::Ok, QDir::toNativeSeparators(desktop.tmp()));
    if (exitCode == 4)
        ui.expect(MsgAnswer::Ok, QStringLiteral("Error detected while sending mail [EMAIL FAILURE]"));
    QString statusAfter;
    ui.expectModal([&](QDialog &d) {
        // With the NUL and ESC removed, the subject reads "--version". The check below shows that
        // it still reaches xdg-email only inside the URI.
        d.findChild<QLineEdit *>("SUBJECT")->setText(QString::fromUtf16(u"--ver\0sion\x1b", 11));
        Type(d, "Memo1", QStringLiteral("--manual\n--attach\t/etc/passwd"));
        clickButton(d, QStringLiteral("CreateMail"));
        statusAfter = Text(d, "MAILSTAT");
    });
    // The recipient carries a BEL character, which must not reach the URI: the address below
    // decodes to plain "--help".
    const int shown = dialog.ShowMailDialog("--help\x07", "Plant A", desktop.tmp(), pdf.writer(nullptr));
    QCOMPARE(shown, exitCode == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(statusAfter == QStringLiteral("Ok"), exitCode == 0);
    QVERIFY(ui.scriptDone());
    QVERIFY(ui.startedPrograms.isEmpty()); // mutt cannot take an attachment: never started
    // The folder is opened only when xdg-email reports no mail program.
    QCOMPARE(ui.openedUrls, exitCode == 3 ? QList<QUrl>{QUrl::fromLocalFile(desktop.tmp())} : QList<QUrl>{});

    const QStringList args = Recorded(desktop.record(QStringLiteral("xdg-email")));
    QCOMPARE(args.size(), 1);
    QVERIFY(args[0].startsWith(QLatin1String("mailto:")));
    const QString uri = args[0];
    // The address lies between the 7 characters of "mailto:" and the first '?'. The fields after
    // it are split on '&', and each at its first '=', so a value may itself contain '='.
    const qsizetype q = uri.indexOf(u'?');
    QCOMPARE(QUrl::fromPercentEncoding(uri.mid(7, q - 7).toUtf8()), QStringLiteral("--help"));
    QMap<QString, QString> fields;
    for (const QString &pair : uri.mid(q + 1).split(u'&'))
        fields[pair.section(u'=', 0, 0)] = QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
    QCOMPARE(fields.value("subject"), QStringLiteral("--version"));
    QCOMPARE(fields.value("body"), QStringLiteral("--manual\r\n--attach\t/etc/passwd"));
    QCOMPARE(fields.value("attach"), QDir(desktop.tmp()).filePath(QStringLiteral("Plant A.pdf")));
    // Exactly subject, body and attach: no field was smuggled in through the message text.
    QCOMPARE(fields.size(), 3);
}

// With PATH empty, neither xdg-mime nor xdg-email can be found. The dialog still writes the PDF,
// shows an information message naming it in quotes, opens its folder and returns Rejected without
// "Ok".
void TstEmailReportDialog::noMailProgramShowsTheFolder()
{
    FakeDesktop desktop; // PATH holds nothing at all
    ScriptedUi ui;
    ui.realPrograms = true;
    EmailReportDialog dialog(ui);
    PdfRecorder pdf;
    ui.expect(MsgAnswer::Ok, QDir::toNativeSeparators(desktop.tmp()));
    QString statusAfter;
    ui.expectModal([&](QDialog &d) {
        clickButton(d, QStringLiteral("CreateMail"));
        statusAfter = Text(d, "MAILSTAT");
    });
    QCOMPARE(dialog.ShowMailDialog("a@b.c", "Brisel_Project", desktop.tmp(), pdf.writer(nullptr)),
             int(QDialog::Rejected));
    QVERIFY(ui.scriptDone());
    QCOMPARE(ui.messages[0].icon, MsgIcon::Information);
    QVERIFY(ui.messages[0].text.contains(QStringLiteral("\"Brisel_Project.pdf\"")));
    QCOMPARE(ui.openedUrls, QList<QUrl>{QUrl::fromLocalFile(desktop.tmp())});
    QVERIFY(statusAfter != QStringLiteral("Ok"));
    QVERIFY(QFile::exists(QDir(desktop.tmp()).filePath(QStringLiteral("Brisel_Project.pdf"))));
}

QTEST_MAIN(TstEmailReportDialog)
#include "tst_emailreportdialog.moc"

#pragma once

#include "core/mail/MailMessage.h"
#include "core/mail/MailResult.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class EmailReportDialog;
}
class UiDoor;

// The e-mail dialog: recipient, subject and message of a mail that carries the report as a PDF to the user's
// own mail program. Made once per run, so subject and message stay from one use to the next.
// Form id TEMAILREPORT, kept as its object name.
class EmailReportDialog : public QDialog
{
    Q_OBJECT

public:
    // Writes the report as a PDF to pdfPath; false with the reason in *error.
    using PdfWriter = std::function<bool(const QString &pdfPath, QString *error)>;
    // Hands a message to the mail program and tells the user of a failure; returns a mail result.
    using MailSender = std::function<MailResult(const MailMessage &message)>;

    explicit EmailReportDialog(UiDoor &ui, QWidget *parent = nullptr);
    ~EmailReportDialog() override;

    // Shows the dialog modally for one report: recipient is the customer's e-mail address, baseName the
    // project's name. The attachment is proposed as baseName + ".pdf" (written in tempFolder by writePdf) and
    // the subject as "Energy estimation — " + baseName, unless the user typed a subject of their own; the user
    // may change both. Returns the dialog's result.
    int ShowMailDialog(const QString &recipient, const QString &baseName, const QString &tempFolder,
                       PdfWriter writePdf);

    // Replaces the platform's hand-off (Simple MAPI or the mail program's command line).
    void setMailSender(MailSender sender) { m_sender = std::move(sender); }

private:
    void CreateMailClick();
    void setStatus(const QString &text);

    UiDoor &m_door;
    std::unique_ptr<::Ui::EmailReportDialog> m_ui;
    MailSender m_sender;
    PdfWriter m_writePdf;
    QString m_baseName;
    QString m_proposedSubject; // the subject last proposed, replaced by the next project's
    QString m_tempFolder;
};

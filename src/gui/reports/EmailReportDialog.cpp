/*
 * Runs one report e-mail from form to mail program. ShowMailDialog fills the form for a project,
 * stores the base name, temp folder and PDF writer, then shows the dialog modally. Create Mail
 * writes the PDF with that writer, builds the message from the form and passes it to m_sender.
 * m_sender starts as SendReportMail and can be replaced through setMailSender. The dialog closes
 * accepted only when the mail was handed over; a click before any ShowMailDialog finds no writer
 * and is reported as a failed export.
 */
#include "gui/reports/EmailReportDialog.h"

#include "core/mail/AttachmentName.h"
#include "core/mail/MailResult.h"
#include "gui/app/UiDoor.h"
#include "gui/reports/SendReportMail.h"
#include "ui_EmailReportDialog.h"

#include <QDir>
#include <QPushButton>

EmailReportDialog::EmailReportDialog(UiDoor &ui, QWidget *parent)
    : QDialog(parent)
    , m_door(ui)
    , m_ui(std::make_unique<::Ui::EmailReportDialog>())
{
    m_ui->setupUi(this);
    // Customize plus only the title and close hints gives a title bar whose one button is close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // The lambda reads m_tempFolder when it is called, so it uses the folder of the latest
    // ShowMailDialog; messages are owned by the parent window, or by the dialog itself when it has
    // none.
    m_sender = [this](const MailMessage &message) {
        QWidget *owner = parentWidget() ? parentWidget() : this;
        return SendReportMail(message, m_door, owner, m_tempFolder);
    };
    connect(m_ui->CreateMail, &QPushButton::clicked, this, &EmailReportDialog::CreateMailClick);
    connect(m_ui->GoBack2, &QPushButton::clicked, this, &QDialog::reject);
}

EmailReportDialog::~EmailReportDialog() = default;

int EmailReportDialog::ShowMailDialog(const QString &recipient, const QString &baseName, const QString &tempFolder,
                                      PdfWriter writePdf)
{
    m_ui->MAILSTAT->clear();
    m_ui->Addr->setText(recipient);
    m_ui->CreateMail->setEnabled(true);
    m_ui->Addr->setFocus();
    m_baseName = baseName;
    const QString subject = m_ui->SUBJECT->text();
    // For example, the first use with "Plant A" proposes and stores that subject; for "Plant B"
    // the field still equals the stored proposal, so it is replaced, while a subject the user
    // typed differs from it and is kept.
    if (subject.isEmpty() || subject == m_proposedSubject) {
        m_proposedSubject = DefaultMailSubject(baseName);
        m_ui->SUBJECT->setText(m_proposedSubject);
    }
    m_ui->AttachmentName->setText(AttachmentFileName(baseName, baseName));
    m_tempFolder = tempFolder;
    m_writePdf = std::move(writePdf);
    return m_door.showModal(*this);
}

void EmailReportDialog::setStatus(const QString &text)
{
    m_ui->MAILSTAT->setText(text);
    // Seen before the work that follows, which keeps the window busy.
    m_ui->MAILSTAT->repaint();
}

void EmailReportDialog::CreateMailClick()
{
    // Disabled so a second click cannot start another export; every path re-enables it before the
    // dialog closes.
    m_ui->CreateMail->setEnabled(false);
    setStatus(tr("Preparing Attachment...", "IDS_0"));

    const QString pdfPath = QDir(m_tempFolder).filePath(AttachmentFileName(m_ui->AttachmentName->text(), m_baseName));
    QString error;
    // A missing writer counts as a failed export, and the dialog closes rejected.
    if (!m_writePdf || !m_writePdf(pdfPath, &error)) {
        m_door.message(MsgIcon::Error, tr("An error occurred during export of the report!", "IDS_2"), MsgButtons::Ok);
        m_ui->CreateMail->setEnabled(true);
        reject();
        return;
    }

    setStatus(tr("Opening email program...", "IDS_4"));
    const MailMessage message =
        BuildMailMessage({m_ui->SUBJECT->text(), m_ui->Memo1->toPlainText(), pdfPath, m_ui->Addr->text(), {}, {}, {}});
    const MailResult result = m_sender(message);
    // A hand-off that failed has been reported by the sender and is never shown as done.
    if (MailHandedOver(result))
        setStatus(tr("Ok", "IDS_5"));
    m_ui->CreateMail->setEnabled(true);
    if (MailHandedOver(result))
        accept();
    else
        reject();
}
